#pragma once
#include <chrono>
#include <memory>
#include <string>

#include <glm/glm.hpp>

namespace engine {

class Input;

struct WindowConfig {
    std::string title = "Hoop Run";
    // The desktop's name for the app (Wayland app id, X11 window class), matching its desktop
    // entry; empty leaves SDL's default. Variables the user set win.
    std::string appId;
    std::string iconPath;  // a PNG for the window's icon; missing or unreadable: no icon
    int width = 540;       // window size in screen points
    int height = 960;
    bool resizable = true;
    bool highDpi = true;
    bool vsync = true;
    bool fullscreen = false;
    float viewAspect = 9.0f / 16.0f;       // the widest game view (width / height); wider is letterboxed
    float narrowestAspect = 9.0f / 22.0f;  // the narrowest; a tall phone's 9:19.5 fills the window
};

// What happened during one PumpEvents.
struct WindowEvents {
    bool quit = false;         // window closed, or the app is being terminated: save and leave
    bool focusLost = false;    // focus or foreground lost: pause
    bool focusGained = false;  // back in front: resume
    bool resized = false;      // drawable size or view changed
    bool back = false;         // Escape on a desktop, the back button on a phone
    std::string keys;          // printable keys pressed, as typed ('.' for the right arrow too)
};

// The SDL window with its OpenGL 3.3 core context. Rules:
// - One window per process; Create makes the context current and leaves it so.
// - The game view fills the drawable when its shape lies between narrowestAspect and
//   viewAspect; otherwise it is the largest rectangle of the nearer of the two centred in the
//   drawable, and the rest is letterbox bars. viewport() is that rectangle in drawable pixels,
//   origin bottom left.
// - PumpEvents feeds the first finger (or the mouse, left button) into Input with positions in
//   game-view pixels, y up, clamped to the view, and sets Input's screen size to the view size.
//   Later fingers are ignored while multi-touch is off. F11 toggles fullscreen. A finger held
//   when the focus goes is lifted, so nothing stays pressed while the player is elsewhere.
// - An attached DevOverlay sees every event first; a press it wants is no finger (see there).
// - Works under SDL's offscreen video driver (SDL_VIDEODRIVER=offscreen, EGL) for tests.
class Window {
  public:
    // What could not be made when Create fails: SDL's video (no display to open), the window or
    // its GL context.
    enum class Failure { None, Video, Window, Context };
    // Null and a message in `error` (and what failed in `failure`) when SDL, the window or the GL
    // context cannot be made.
    static std::unique_ptr<Window> Create(const WindowConfig& config = {}, std::string* error = nullptr,
                                          Failure* failure = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    WindowEvents PumpEvents(Input& input);
    // Sleeps until an event is waiting or `timeout` has passed; the event stays for PumpEvents.
    void WaitForEvent(std::chrono::milliseconds timeout);
    void SwapBuffers();

    glm::ivec2 drawableSize() const;
    // x, y, width, height of the game view in drawable pixels.
    glm::ivec4 viewport() const;
    glm::ivec2 viewSize() const { return {viewport().z, viewport().w}; }
    bool focused() const;
    bool minimized() const;
    // Something of the window can be seen: it is neither minimised nor hidden.
    bool visible() const;
    // The swap waits for the display's refresh (some drivers, offscreen among them, cannot).
    bool vsync() const;
    bool hasIcon() const;
    bool fullscreen() const;
    void SetFullscreen(bool on);
    void SetTitle(const std::string& title);
    // "offscreen", "x11", "wayland", ...
    std::string videoDriver() const;

    // The largest `aspect` (width / height) rectangle centred in `drawable`: x, y, width, height
    // in pixels, origin bottom left.
    static glm::ivec4 FitView(glm::ivec2 drawable, float aspect);
    // The same for a range of shapes: the drawable's own when it lies within [narrowest, widest].
    static glm::ivec4 FitView(glm::ivec2 drawable, float widest, float narrowest);
    // A window point (screen points, y down) to game-view pixels (y up), clamped to the view.
    static glm::vec2 WindowToView(glm::vec2 point, glm::ivec2 windowSize, glm::ivec2 drawable,
                                  const glm::ivec4& view);

  private:
    friend struct WindowInternals;
    struct Impl;
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
