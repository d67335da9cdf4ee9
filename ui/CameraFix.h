#pragma once
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace hoop {

// On screens narrower than 9:16 it widens the camera's view, lets the screen canvas scale by
// height almost fully and lowers the HUD's score label, once, on its first frame.
class CameraFix : public engine::Component {
  public:
    static constexpr float kReferenceAspect = 0.5625f;  // 9:16
    static constexpr float kNarrowFieldOfView = 69.0f;
    static constexpr float kNarrowCanvasBlend = 0.9f;
    static constexpr float kNarrowScoreLabelY = -98.0f;

    engine::Camera* main = nullptr;
    engine::Canvas* canvasScaler = nullptr;  // its width (0) to height (1) blend is re-weighted

    void Start() override;
};

}  // namespace hoop
