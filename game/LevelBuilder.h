#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Ref.h"

namespace engine {
class Component;
}  // namespace engine

namespace hoop {

class Platform;
class Player;
class Rings;

// Builds the level one platform at a time along +z: the platform, the player's snake on it and
// the ring at its end (regular, then the funnel, then the boss), and throws them away again.
// It tells the trace what each platform holds once the platform has laid itself out.
class LevelBuilder {
  public:
    static constexpr float kPlatformSpacing = 48.0f;
    static inline const glm::vec3 kPlayerOffset{0.0f, 0.0f, 0.5f};
    static inline const glm::vec3 kRingOffset{0.0f, 2.7f, 47.0f};
    static constexpr float kRingTilt = -45.0f;  // degrees about x

    explicit LevelBuilder(engine::Component& owner) : owner_(owner) {}

    // Settings, given by the game scene.
    std::string platformTemplate = "Platform";
    std::string playerTemplate = "Player";
    std::vector<std::string> ringShapesTemplates = {"Ring0", "Ring1", "Ring2", "Ring3"};
    std::string ringBossTemplate = "RingBoss";
    std::string ringBossFunnelTemplate = "RingFunnel";

    engine::Ref<Platform> platform;
    engine::Ref<Rings> rings;

    // How far along the track the platform of this number (counted since the level's reset) lies.
    static float PlatformStart(int platformNumber);
    // The next platform, its player with the balls that went into the last ring (or one ball
    // placed at once) and its ring.
    void Build();
    // Removes the platform, the player, the ring and every ball made since.
    void DestroyAll();
    // The ring sinks: `isOnRing` when the snake had already reached the ramp.
    void LowerRing(bool isOnRing);
    // The player's snake is off the platform: whether it had reached the ramp.
    bool SnakeOnRamp() const;
    void TracePlatformBuilt();
    // Launches the chain's balls that a long frame carried past the launch trigger without the
    // physics step seeing them in it; on the climb they would ride on for ever.
    void LaunchCarriedPastEdge(Player& player);

  private:
    engine::Component& owner_;
    bool platformTracePending_ = false;
    std::string ringKind_;
    int ringShape_ = -1;
    int ballsBuilt_ = 0;
};

}  // namespace hoop
