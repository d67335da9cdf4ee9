#pragma once
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace hoop {

// The developers' finger marker: while the first finger is held it shows where the camera's
// screen-to-world point of the finger lies, `zpos` in front of the camera and `ypos` higher.
// The tuning panel switches it on and off.
class TESTING_ThumbTracking : public engine::Component {
  public:
    static inline TESTING_ThumbTracking* Instance = nullptr;

    // Settings, given by the scene.
    engine::SpriteRenderer* image = nullptr;
    engine::Camera* camera = nullptr;
    float zpos = 4.0f;
    float ypos = 0.0f;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace hoop
