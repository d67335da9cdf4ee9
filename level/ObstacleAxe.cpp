/*
 * Starts the swing at a random phase and extends the common break to the haft, which has its own
 * renderer and particles.
 */
#include "level/ObstacleAxe.h"

#include "engine/random/Random.h"
#include "engine/render/MeshRenderer.h"
#include "level/AnimationPlayer.h"

namespace hoop {

void ObstacleAxe::Start() {
    // On the player's only (default) layer.
    const float phase = engine::Random::Shared().Range(0.0f, 1.0f);
    if (anim) anim->Play(kSwingState, phase);
}

void ObstacleAxe::Explode() {
    // Obstacle::Explode would also add to the challenge score.
    if (!Break()) return;
    if (mesh2) mesh2->SetEnabled(false);
    PlayBreakEffect(explodeParticles2, mesh2);
}

}  // namespace hoop
