#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

namespace engine {

class Scene;
class Window;

// Draws a scene's DevPanel with Dear ImGui over the frame and turns clicks on it into the
// panel's control calls. Rules:
// - One per window; Create needs the window's GL context current. It attaches itself to the
//   window: from then on the window's events reach the panel first, and a press that lands on
//   the panel (ImGui wants the mouse) is not a finger for the game, for as long as it is held.
//   Keys typed into a panel field are not the game's either (Escape stays in the field).
// - Touch: a finger that lands on the panel's windows (as last drawn) is the panel's pointer,
//   pressed until it is lifted, and no finger for the game; a tap shorter than a frame still
//   presses for one frame. Fingers landing elsewhere are the game's.
// - Draw(scene, size) runs inside the renderer's overlay call (the frame bound, `size` its
//   pixels): nothing is drawn, and no ImGui frame is begun, when the scene has no DevPanel.
// - Coordinates: the panel lives in the game view; mouse points are mapped from the window
//   through the letterboxed view as the finger's are.
// - Nothing is written to disk (no ImGui settings file).
class DevOverlay {
  public:
    static std::unique_ptr<DevOverlay> Create(Window& window, std::string* error = nullptr);
    ~DevOverlay();
    DevOverlay(const DevOverlay&) = delete;
    DevOverlay& operator=(const DevOverlay&) = delete;

    void Draw(Scene& scene, glm::ivec2 size);
    // ImGui's own verdicts after the last Draw: the pointer or the keyboard is the panel's.
    bool wantsMouse() const;
    bool wantsKeyboard() const;

  private:
    struct Impl;
    explicit DevOverlay(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
