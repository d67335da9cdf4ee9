#pragma once
#include <SDL.h>

namespace engine {

class Window;

// What the window asks, event by event, of the developer overlay attached to it.
class WindowEventHook {
  public:
    virtual ~WindowEventHook() = default;
    virtual void Process(const SDL_Event& event) = 0;
    virtual bool wantsMouse() const = 0;
    // The finger of the event just processed is the overlay's (it landed on the overlay).
    virtual bool wantsTouch() const = 0;
    virtual bool wantsKeyboard() const = 0;
};

// The engine's own reach into a Window: its SDL handles and the hook slot (null detaches).
struct WindowInternals {
    static SDL_Window* Handle(Window& window);
    static SDL_GLContext Context(Window& window);
    static void SetEventHook(Window& window, WindowEventHook* hook);
};

}  // namespace engine
