#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/RunControl.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Material;
class ParticleSystem;
class SpriteRenderer;
class Texture;
}  // namespace engine

namespace hoop {

class Platform;
class Rings;
class Tutorial;

// The game controller: builds the level one platform at a time along +z (platform, player,
// ring), colours it, turns the finger into steering, moves from platform to platform and
// decides how a run ends. GamePlayChallenge is the same controller under another name. The
// camera, the materials, the player and the balls, which the code below also reads, and the calls
// that code makes upward are RunControl's.
class GamePlay : public RunControl {
  public:
    static inline GamePlay* Instance = nullptr;

    static constexpr float kPlatformSpacing = 48.0f;
    static constexpr float kSteeringDepth = 5.5f;  // world point under the finger, in front of the camera
    static constexpr float kSteeringGain = 1.5f;
    static constexpr float kLimitOneSnake = 1.75f;
    static constexpr float kLimitTwoSnakes = 1.45f;
    static constexpr float kSteeringSmoothing = 45.0f;
    static inline const glm::vec3 kRingOffset{0.0f, 2.7f, 47.0f};
    static constexpr float kRingTilt = -45.0f;  // degrees about x
    static inline const glm::vec3 kCameraStart{0.0f, 2.5f, -5.5f};
    // Where the camera watches the flight from, from the ring's root: high and back, so the
    // ring and the balls' arc sit in the middle of the screen with the ramp's top at the bottom.
    static inline const glm::vec3 kRingViewFromRing{0.0f, 3.9f, -14.3f};
    static constexpr float kRingViewSeconds = 0.8f;

    // Settings, given by the game scene.
    std::string plusFeverTemplate = "PlusFever";
    std::string platformTemplate = "Platform";
    std::string playerTemplate = "Player";
    std::vector<std::string> ringShapesTemplates = {"Ring0", "Ring1", "Ring2", "Ring3"};
    std::string ringBossTemplate = "RingBoss";
    std::string ringBossFunnelTemplate = "RingFunnel";
    Tutorial* tutorial = nullptr;
    engine::ParticleSystem* speedParticles = nullptr;
    engine::SpriteRenderer* background = nullptr;
    glm::vec4 feverColor{1.0f, 0.45f, 0.1f, 1.0f};
    glm::vec4 obstacleNormalColor{1.0f};
    bool isPaused = false;
    float followSpeed = 40.0f;

    // Run-time state.
    glm::vec4 normalColor{1.0f};
    glm::vec4 normalColorOrigin{1.0f};
    glm::vec4 feverColorOrigin{1.0f};
    engine::Ref<Platform> platform;
    engine::Ref<Rings> rings;
    glm::vec3 touchPosition{1.0f};
    glm::vec3 touchPositionOrigin{0.0f};
    glm::vec3 playerPositionOrigin{0.0f};
    bool isTouchDown = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Set-up and level assembly.
    void Reset() override;
    void ResetWin();  // for a screen control: the game's own flow never calls it
    void DestroyAll();
    void CreateBulk();
    void UpdateSkin() override;
    void UpdateBackground() override;
    void GetColor();
    void UpdateABTest() {}
    void Play() override;
    void PlayChallenge() override;
    // Whether the challenge attempt under way (or just ended) was won.
    bool challengeWonThisAttempt() const { return challengeWonThisAttempt_; }

    // Steering and platform advance.
    void CheckEnd() override;
    void MoveToNextPlatform();
    void SetFever();
    void UnsetFever();

    // Run outcomes.
    void EndGame() override;
    void ChallengeLose();
    void ChallengeWon() override;
    void WinGame() override;
    void Revive() override;
    void ShowFSAd();
    void ContinuePlaying() override;
    void ContinuePlayingAdd5Balls() override;

  private:
    void Steer();
    void FollowWithCamera();
    // Once the snake is on the ramp: lift the camera to watch the flight. The move to the next
    // platform takes the lift back during its swoop.
    void ShowRingView();
    void DropRingView();
    void TracePlatformBuilt();
    void ResetColours();
    void ResetObstacleColour();
    void LowerRing();
    void BackToChallengesSoon();
    void ExplodeAllSpheres();
    bool platformTracePending_ = false;
    bool feverTraced_ = false;              // the trace has fever on
    bool challengeWonThisAttempt_ = false;  // reported once a challenge attempt, to the trace and the bots
    engine::Tween ringView_;
    glm::vec3 ringViewOffset_{0.0f};  // the lift now applied to the camera
    std::uint32_t ringViewFor_ = 0;   // the player whose flight it watches
    std::string ringKind_;
    int ringShape_ = -1;
    int ballsBuilt_ = 0;
};

class GamePlayChallenge final : public GamePlay {};

}  // namespace hoop
