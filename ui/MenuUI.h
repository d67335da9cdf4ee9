#pragma once
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class InputReceiver;
class UIBall;
class UIText;
}  // namespace engine

namespace hoop {

class LocalizedText;

// The screen between runs: best score, play button, the level-won banner after a won level, and
// in the "Levels countdown" cohort the "YOU WON!" banner that closes a block of 100 levels. Its
// steps run each time the screen switcher shows it. The challenges button stays shown on every
// opening: hidden, it would leave the sixteen challenges out of every player's reach.
class MenuUI : public engine::Component {
  public:
    static constexpr float kBannerDelay = 0.5f;
    static constexpr float kBannerSeconds = 1.0f;
    static constexpr float kBannerStartY = -0.1f;  // banner heights, in banner units
    static constexpr float kBannerEndY = 1.5f;
    static constexpr float kBannerUnit = 170.0f;  // canvas units of one banner unit, up from the middle

    // Settings (any may be absent).
    engine::UIText* scoreBestLabel = nullptr;
    engine::UIText* livesCount = nullptr;         // in the lives button's heart
    engine::GameObject* levelComplete = nullptr;  // the banner: a text label and its translation
    engine::UIText* levelCompleteText = nullptr;
    LocalizedText* levelCompletePhrase = nullptr;
    engine::GameObject* runSummary = nullptr;  // after a won level, under the banner
    engine::UIText* runScoreLabel = nullptr;
    engine::GameObject* newSkin = nullptr;  // in the summary, when the level reached unlocks a skin
    engine::GameObject* playButton = nullptr;
    engine::GameObject* skinsButton = nullptr;
    engine::UIBall* skinsIcon = nullptr;  // the chosen skin, on the skins button
    engine::GameObject* challengesButton = nullptr;
    engine::GameObject* leaderboardsButton = nullptr;
    engine::GameObject* swipeToStart = nullptr;
    engine::InputReceiver* raycaster = nullptr;

    // The banner's height in banner units (its place over the middle of the screen).
    float bannerY() const;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void Update() override;

    void Leaderboards();
    void Skins();
    void Challenges();

  private:
    void ShowBanner();
    void ShowRunSummary();
    void ShowChosenSkin();
    void SetBannerY(float y);
};

}  // namespace hoop
