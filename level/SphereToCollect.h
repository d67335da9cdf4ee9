#pragma once
#include <string>

#include "engine/scene/Ref.h"
#include "snake/LooseBall.h"

namespace engine {
class Collider;
class MeshRenderer;
class SpriteRenderer;
class Camera;
}  // namespace engine

namespace hoop {

// A loose ball on the platform; a ball of the snake that touches its trigger takes it (the
// snake gains the ball, Sphere decides that). The pick-up spins, bobs and pulses its glow until
// it is taken, then bursts.
class SphereToCollect : public LooseBall {
  public:
    static constexpr float kSpinPeriod = 2.5f;  // one full turn
    static constexpr float kBobHeight = 0.5f;   // local y the ball bobs up to
    static constexpr float kBobDuration = 0.5f;
    static constexpr float kGlowPulseScale = 0.5f;
    static constexpr float kGlowPulseDuration = 0.25f;
    static constexpr float kBurstDuration = 0.5f;

    // Settings, filled in by the pick-up template.
    std::string collectParticlesTemplate;
    engine::Collider* coll = nullptr;
    engine::MeshRenderer* mesh = nullptr;
    engine::SpriteRenderer* glow = nullptr;
    engine::SpriteRenderer* outline = nullptr;  // on the mesh's node: it spins, bobs and shrinks with it
    int index = 0;                              // order on its platform, 0 nearest the start

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    // Leaves its place in the platform's list empty: the list must never point at a gone pick-up.
    void OnDestroy() override;
    void Explode();

  private:
    engine::Ref<engine::Camera> mainCamera;  // the camera may go before the pick-up
};

}  // namespace hoop
