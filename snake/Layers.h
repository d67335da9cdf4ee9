#pragma once
#include <cstdint>

namespace hoop {

// The physics layers the game sets and tests. Layer 0 is the platforms' and rings' surfaces.
namespace layers {
constexpr int kSurface = 0;
constexpr int kRingChecker = 2;  // a ring's volumes that steer balls: the hole's layer changer, the attractor
constexpr int kRingJudge = 3;    // a ring's volumes that judge each ball, in or missed
constexpr int kJump = 8;         // the ramp's surface and its launch trigger
constexpr int kObstacle = 9;     // obstacles, pick-ups, boosters, gems and ring hazards
constexpr int kLeadBall = 10;    // the lead ball, a ball on the ramp and a launched ball
constexpr int kFollowBall = 11;  // a following ball of a chain
// The moving and popping obstacles' triggers: the balls take no action on it, and unlike the
// surfaces a chained ball does not leave it out of its contacts.
constexpr int kObstacleSensor = 12;
constexpr int kGap = 14;      // a gap in the platform
constexpr int kFalling = 15;  // a ball falling into a gap or through a ring's hole
}  // namespace layers

}  // namespace hoop
