#pragma once
// The ball layers' collision rules as the game scene sets them, for worlds that stand up only the
// folders below the game: balls never touch each other, a falling ball touches nothing solid.
#include "engine/physics/PhysicsWorld.h"
#include "snake/Layers.h"

namespace testing_support {

inline void ConfigureBallLayers(engine::PhysicsWorld& physics) {
    using namespace hoop::layers;
    for (int a : {kLeadBall, kFollowBall, kFalling})
        for (int b : {kLeadBall, kFollowBall, kFalling}) physics.SetLayerCollision(a, b, false);
    for (int solid : {kSurface, kJump, kObstacle, kGap}) physics.SetLayerCollision(kFalling, solid, false);
}

}  // namespace testing_support
