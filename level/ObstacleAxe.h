#pragma once
#include <string>

#include "level/Obstacle.h"

namespace hoop {

class AnimationPlayer;

// A swinging axe. It sits on the swinging blade (where its body is); `anim` plays the swing from
// a random phase, so that axes swing out of step with each other. A broken axe takes blade and
// haft with it and never counts towards a challenge.
class ObstacleAxe : public Obstacle {
  public:
    static inline const std::string kSwingState = "Anim_GreatAxeTrap_Play";

    // Settings, filled in by the axe template.
    AnimationPlayer* anim = nullptr;
    engine::MeshRenderer* mesh2 = nullptr;
    engine::ParticleSystem* explodeParticles2 = nullptr;

    void Start() override;
    void Explode() override;
};

}  // namespace hoop
