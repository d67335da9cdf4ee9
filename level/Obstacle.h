#pragma once
#include <string>

#include "snake/Breakable.h"

namespace engine {
class Collider;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

namespace hoop {

// An obstacle's block: a ball that touches it bursts, unless fever is on, when the ball breaks it.
// The component sits on the object that carries `coll`, where the ball looks for it.
class Obstacle : public Breakable {
  public:
    static constexpr float kDestroyDelay = 1.0f;  // the break particles play meanwhile

    // Settings, filled in by the obstacle template.
    std::string plusTemplate;
    engine::Collider* coll = nullptr;  // the block's body; the node that moves or scales
    engine::MeshRenderer* mesh = nullptr;
    engine::ParticleSystem* explodeParticles = nullptr;
    // The template the obstacle was built from, reported when it breaks.
    std::string templateName;

    // Breaks the block: it vanishes at once and its object goes a second later.
    void Explode() override;
    // A floating "+n" over the obstacle with the points it adds.
    void ShowPlus();

    bool broken() const { return broken_; }

  protected:
    // The common break without the challenge count; false when the obstacle had already broken
    // (two balls may reach it in one physics step).
    bool Break();
    // Plays a break effect in the colour its block showed.
    static void PlayBreakEffect(engine::ParticleSystem* particles, const engine::MeshRenderer* shown);

  private:
    bool broken_ = false;
};

}  // namespace hoop
