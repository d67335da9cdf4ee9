/*
 * Picks the funnel's motion from the level number and reuses the base ring's steps for both exits.
 */
#include "level/RingsFunnel.h"

#include "core/Main.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenEngine.h"
#include "level/RingLevelRules.h"

namespace hoop {

void RingsFunnel::Start() {
    const int level = Main::level();
    if (IsSwingLevel(level)) AddRandomSideSwing();
    if (IsTurnLevel(level)) AddRingRotation();
}

void RingsFunnel::MoveOnNext() {
    StopAndStraighten();
    // Uses a fixed offset in place of `centerOffset`; it follows the straightening, which would
    // otherwise kill this move.
    ShiftRotator({0.0f, 0.0f, 0.5f});
    LeaveBehind();
}

void RingsFunnel::Explode() {
    DropOut(90.0f, 1.0f, -5.0f, 0.5f, engine::Ease::InBack);
}

void RingsFunnel::AddRingRotationSlow() {
    const float d = engine::Random::Shared().Range(5.0f, 10.0f);
    Spin(d, engine::Random::Shared().Range(0, 2));
}

}  // namespace hoop
