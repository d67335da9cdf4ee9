/*
 * Moves the collider's node with two independent tweens, the sweep on local x and the sinking on
 * local y, so neither has to stop for the other.
 */
#include "level/ObstacleMoving.h"

#include "engine/physics/Collider.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenEngine.h"

namespace hoop {

void ObstacleMoving::Start() {
    engine::Random& random = engine::Random::Shared();
    // Time for one crossing of 3 units, so the speed lies between 1.5 and 6 units a second.
    const float duration = random.Range(0.5f, 2.0f);
    const float delay = random.Range(0.0f, 1.0f);
    if (!coll) return;
    engine::Transform& node = coll->transform();
    glm::vec3 p = node.localPosition();
    // The tween is given only its far end; the near end is set here.
    p.x = -kSweepHalfWidth;
    node.SetLocalPosition(p);
    scene()
        .tweens()
        .LocalMoveX(node, kSweepHalfWidth, duration)
        .SetDelay(delay)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::Linear);
}

void ObstacleMoving::Deactivate() {
    if (!coll) return;
    scene().tweens().LocalMoveY(coll->transform(), kSinkDepth, kSinkDuration);
}

}  // namespace hoop
