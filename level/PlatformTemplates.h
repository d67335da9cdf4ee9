#pragma once
#include <string>
#include <vector>

namespace engine {
class Templates;
}

namespace hoop {

// The level's templates, registered under these names. Each template's scene values live in
// its own builder; the platform's shape is also given here for whoever lines things up with it.
namespace level_templates {
inline const std::string kPlatform = "Platform";
// 0 the standard block, 1 a low log, 2 a strip of spikes, 3 the moving block, 4 the popping group.
inline const std::vector<std::string> kObstacles = {"Obstacle0", "Obstacle1", "Obstacle2", "Obstacle3",
                                                    "Obstacle4"};
inline const std::vector<std::string> kChessObstacles = {"ObstacleChess0", "ObstacleChess1"};
inline const std::string kLabyrinthWall = "ObstacleLabyrinth";
inline const std::string kAxe = "ObstacleAxe";
inline const std::string kGap = "ObstacleGap";
inline const std::string kDiamond = "Diamond";  // the pick-up ball
inline const std::string kBooster = "Booster";
inline const std::string kGem = "Gem";
inline const std::string kCollectParticles = "CollectParticles";
inline const std::string kGemParticles = "GemParticles";
inline const std::string kPlusObstacle = "PlusObstacle";
inline const std::string kPlusGem = "PlusGem";
}  // namespace level_templates

// The platform's shape, in its local space (the floor's top face is y = 0).
namespace platform_shape {
constexpr float kHalfWidth = 2.25f;
constexpr float kFloorStart = -6.0f;  // reaches under the camera at the start of a platform
constexpr float kFloorThickness = 0.5f;
constexpr float kRailWidth = 0.2f;
constexpr float kRailHeight = 0.3f;
// The jump ramp: a 45 degree wedge from kRampStart up to kRampHeight at kRampEnd, where the
// floor ends; the launch trigger stands on its top edge, kLaunchDepth deep.
constexpr float kRampStart = 38.0f;
constexpr float kRampHeight = 2.0f;
constexpr float kRampEnd = kRampStart + kRampHeight;
constexpr float kLaunchDepth = 0.5f;
constexpr float kFloorEnd = kRampEnd;
}  // namespace platform_shape

// Registers the platform, its obstacles, pick-ups, gem and their effects and labels.
void RegisterPlatformTemplates(engine::Templates& templates);

}  // namespace hoop
