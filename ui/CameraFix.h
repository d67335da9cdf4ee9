#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace hoop {

// On screens narrower than 9:16 it widens the camera's view, lets the screen canvas scale by
// height almost fully, lowers the HUD's score label and tilts the camera less, so that the run
// ahead fills the taller picture (not the floor under the snake) and the ring stands clear of the
// score. It fits on its first frame and again whenever the view changes shape (a resized window),
// back to the scene's own values when it is 9:16 or wider again.
class CameraFix : public engine::Component {
  public:
    static constexpr float kReferenceAspect = 0.5625f;  // 9:16
    static constexpr float kNarrowFieldOfView = 69.0f;
    static constexpr float kNarrowCanvasBlend = 0.9f;
    static constexpr float kNarrowScoreLabelY = -98.0f;
    static constexpr float kNarrowTiltLess = 2.5f;  // degrees less down towards the track

    engine::Camera* main = nullptr;
    engine::Canvas* canvasScaler = nullptr;  // its width (0) to height (1) blend is re-weighted

    void Start() override;
    void Update() override;

  private:
    struct Look {
        float fieldOfView = 60.0f;
        float canvasBlend = 0.5f;
        float scoreLabelY = 0.0f;
        bool hasScoreLabel = false;
    };

    void Fit(bool narrow);

    Look scene_;  // the scene's values, for 9:16 and wider
    bool fitted_ = false;
    bool narrow_ = false;
};

}  // namespace hoop
