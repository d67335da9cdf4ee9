#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {
class Collider;
class MeshRenderer;
}  // namespace engine

namespace hoop {

// A gem on a ring: whatever enters its trigger takes it for the run's score (one point more than
// the level number), with a floating "+n", a sound and a medium haptic impact; then it bursts.
class Gem : public engine::Component {
  public:
    static constexpr float kSpinPeriod = 2.5f;
    static constexpr float kBobHeight = 0.5f;
    static constexpr float kBobDuration = 0.5f;
    static constexpr float kBurstDuration = 0.5f;
    static inline const glm::vec3 kPlusOffset{1.25f, 3.25f, 10.0f};  // from the camera

    // Settings, filled in by the gem template.
    std::string plusGemTemplate;
    std::string collectParticlesTemplate;
    engine::Collider* coll = nullptr;
    engine::MeshRenderer* mesh = nullptr;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Hit();
    void Explode();
};

}  // namespace hoop
