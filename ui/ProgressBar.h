#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/HudCounters.h"

namespace engine {
class CanvasGroup;
class ParticleSystem;
class RectTransform;
class UIImage;
class UIText;
}  // namespace engine

namespace hoop {

// The HUD while a level is played: the progress bar cut into one segment per platform, the level
// pair (or countdown), the score with its fever mark, the lost-attempt marker and, in challenges,
// the counter and result banner. It only displays the run: the controller decides when a
// challenge is won. The plain fields below are what the HUD shows; every change is written at
// once to the canvas widgets of `view` that the scene gives.
class ProgressBar : public HudCounters {
  public:
    static inline ProgressBar* Instance = nullptr;
    static constexpr float kBarHalfLength = 90.0f;  // bar x runs from -90 (progress 0) to +90
    static constexpr int kSeparatorCount = 9;
    static constexpr float kBannerStartScale = 1.5f;

    // Settings: the canvas widgets (any may be absent).
    struct View {
        engine::RectTransform* deadFlag = nullptr;
        engine::UIText* scoreABLabel = nullptr;
        engine::UIText* diamondsABLabel = nullptr;
        engine::UIText* scoreLabel = nullptr;
        engine::UIText* levelFromLabel = nullptr;
        engine::UIText* levelToLabel = nullptr;
        engine::UIText* levelTitle = nullptr;
        engine::UIText* levelWinLabel = nullptr;
        engine::UIText* challengeLabel = nullptr;
        engine::ParticleSystem* challengeWinParticles = nullptr;
        std::vector<engine::RectTransform*> separators;
        engine::CanvasGroup* canvasGroup = nullptr;
        engine::UIImage* fill = nullptr;
    };
    View view;

    // What the HUD shows.
    std::string scoreLabel;
    std::string scoreABLabel;
    std::string diamondsABLabel;
    std::string levelFromLabel;
    std::string levelToLabel;
    std::string challengeLabel;
    bool levelTitleEnabled = true;
    bool challengeLabelShown = false;
    bool levelWinLabelShown = false;
    bool deadFlagShown = false;
    glm::vec2 deadFlagPosition{0.0f};
    std::vector<bool> separatorActive = std::vector<bool>(kSeparatorCount, false);
    std::vector<glm::vec2> separatorPosition = std::vector<glm::vec2>(kSeparatorCount, glm::vec2(0.0f));
    float fillAmount = 0.0f;
    glm::vec4 fillColor{1.0f};
    float opacity = 1.0f;

    bool showFever = false;
    glm::vec3 originPos{0.0f, 4.5f, 100.0f};

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Reset();
    void UpdateSeparators();
    void UpdatePosition();
    void UpdateProgress(float percentage, bool animated);
    void UpdateScore() override;
    void ShowFever();
    void HideFever();
    void UpdateDiamonds();  // for the scene to call: the game's own flow never does
    void PlaceDeadFlag();
    void Win();
    void ShowWinAnimation();  // likewise never called by the game's own flow
    void PrepareForChallenge();
    void UpdateChallenge();
    void ShowChallengeFail();
    void ShowChallengeWin();
    void Hide();
    // A screen that shows the best score over the world (the menu, the end screen) covers the
    // score while it is open, so the two never stack over the ring.
    void CoverScore(bool covered);

    // The fill colour at a share of the level done.
    static glm::vec4 Gradient(float p);

  private:
    void WriteLevelPair();
    void SetScoreTexts(std::string score, std::string scoreAB);
    void SetFill(float amount, const glm::vec4& color);
    void SetOpacity(float alpha);
    void SetLevelTitleEnabled(bool enabled);
    void ShowDeadFlag();
    int scoreCovers_ = 0;
    void ShowChallengeBanner(const char* phrase);
};

}  // namespace hoop
