#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/SceneSystem.h"

namespace engine {

class Canvas;
class Scene;
class UIButton;

// The canvases of one scene and the state of the touch they route (rules in Canvas.h).
// Canvases add themselves while enabled; game code reads, the canvases write.
class CanvasSystem : public SceneSystem {
  public:
    explicit CanvasSystem(Scene& scene) : scene_(&scene) {}
    static CanvasSystem& Of(Scene& scene);
    // Null when the scene has no canvas yet.
    static CanvasSystem* Find(const Scene& scene);

    void Add(Canvas* canvas);
    void Remove(Canvas* canvas);
    // Enabled canvases, bottom first (sortOrder, then creation).
    std::vector<Canvas*> DrawOrder() const;

    // Routes this frame's touch, once a frame; later calls in the same frame do nothing.
    void Route();
    bool fingerConsumed();
    // The button held by the finger, or null.
    UIButton* heldButton();

    // What a press at `pixel` would land on: the topmost raycast target under an enabled receiver.
    struct Hit {
        bool target = false;         // something took the touch
        UIButton* button = nullptr;  // the interactable button it holds, if any
    };
    Hit HitTest(glm::vec2 pixel) const;
    // One number for everything the canvases would draw on a screen of `screen` pixels now:
    // where each element sits, its colours and its text, image or ball. Equal numbers draw the
    // same picture (as far as a 64-bit hash tells), so an idle window can show its last frame.
    std::uint64_t Fingerprint(glm::vec2 screen) const;

    void OnObjectDestroyed(GameObject& object) override;

  private:
    void Release(bool click, std::vector<UIButton*>& clicked);

    Scene* scene_;
    std::vector<Canvas*> canvases_;
    UIButton* held_ = nullptr;
    std::uint64_t routedFrame_ = 0;
    bool routedOnce_ = false;
    bool captured_ = false;
    bool captureEnds_ = false;  // the release was seen; the capture ends with the next frame
};

}  // namespace engine
