#include "level/RingCollider.h"

#include <glm/glm.hpp>

#include "core/RunContext.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "level/Rings.h"
#include "snake/Player.h"
#include "snake/Sphere.h"

namespace hoop {

namespace {

// The controller's player when there is a controller; without one (a bare scene), the player
// the ball belongs to.
Player* JudgingPlayer(Sphere& ball) {
    if (const RunContext& run = RunContext::Of(ball.scene()); run.control()) return run.player;
    return ball.player.get();
}

}  // namespace

void RingCollider::OnTriggerEnter(engine::Collider& other) {
    Sphere* ball = other.gameObject().GetComponent<Sphere>();
    if (!ball || ball->exploded || !ringBase || !ringBase->ring) return;
    const glm::vec3 at = ball->transform().position();
    Player* player = JudgingPlayer(*ball);
    if (glm::distance(at, ringBase->ring->position()) < Rings::kHitRadius) {
        // The ring takes its hit before the player counts the ball, because counting the last
        // ball decides the platform: the boss bar must already hold this ball's hit.
        ringBase->Hit(at);
        if (player) player->HitRingIn();
        ball->ExplodeIn(false);
        return;
    }
    if (player) player->MissRingIn();
    ball->ExplodeIn(true);
}

}  // namespace hoop
