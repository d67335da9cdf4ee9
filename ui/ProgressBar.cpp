#include "ui/ProgressBar.h"

#include <algorithm>

#include "core/GamePlay.h"
#include "core/GameStats.h"
#include "core/Main.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenEngine.h"
#include "services/PublisherServices.h"
#include "services/PublisherSettings.h"
#include "ui/StringExtension.h"

namespace hoop {

namespace {
constexpr const char* kFeverMarkLarge = " <size=30><color=#36C5FFFF>x2";
constexpr const char* kFeverMarkSmall = " <size=20><color=#36C5FFFF>x2";
}  // namespace

void ProgressBar::Awake() {
    Instance = this;
}

void ProgressBar::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void ProgressBar::Start() {
    Reset();
    UpdateSeparators();
    UpdatePosition();
}

glm::vec4 ProgressBar::Gradient(float p) {
    // From a fresh mint at the start to a warm gold at the boss.
    const glm::vec4 start(0.30f, 0.85f, 0.65f, 1.0f);
    const glm::vec4 end(1.00f, 0.78f, 0.20f, 1.0f);
    return start + (end - start) * std::clamp(p, 0.0f, 1.0f);
}

void ProgressBar::Reset() {
    if (!GameStats::isFinish) opacity = 1.0f;
    showFever = false;
    UpdateScore();
    UpdateSeparators();
    WriteLevelPair();
    levelTitleEnabled = true;
    UpdateProgress(0.0f, false);
    deadFlagShown = GameStats::spawnDead != 0;
}

void ProgressBar::WriteLevelPair() {
    const int level = Main::level();
    if (PublisherServices::GetPlayerCohort() == Cohort::levelsCountdown) {
        const int r = level % 100;
        levelFromLabel = std::to_string(101 - r);
        levelToLabel = std::to_string(100 - r);
    } else {
        levelFromLabel = std::to_string(level);
        levelToLabel = std::to_string(level + 1);
    }
}

void ProgressBar::UpdateSeparators() {
    const int n = GameStats::spawnCounterMax;
    float x = -kBarHalfLength;
    for (std::size_t j = 0; j < separatorActive.size(); ++j) {
        const bool active = static_cast<int>(j) < n;
        separatorActive[j] = active;
        if (!active) continue;
        x += 2.0f * kBarHalfLength / static_cast<float>(n);
        separatorPosition[j] = {x, 0.0f};
    }
}

void ProgressBar::UpdatePosition() {
    transform().SetPosition(originPos);
    diamondsABLabel.clear();
}

void ProgressBar::UpdateProgress(float percentage, bool animated) {
    const float p = std::clamp(percentage, 0.0f, 1.0f);
    const glm::vec4 c = Gradient(p);
    if (!animated) {
        fillAmount = p;
        fillColor = c;
        return;
    }
    auto& tweens = scene().tweens();
    tweens.To([this] { return fillAmount; }, [this](const float& v) { fillAmount = v; }, p, 0.5f, this);
    tweens.To([this] { return fillColor; }, [this](const glm::vec4& v) { fillColor = v; }, c, 0.5f, this);
}

void ProgressBar::UpdateScore() {
    const std::string t = StringExtension::ToCurrency(GameStats::score);
    scoreLabel = showFever ? t + kFeverMarkLarge : t;
    scoreABLabel = showFever ? t + kFeverMarkSmall : t;
}

void ProgressBar::ShowFever() {
    showFever = true;
    if (GameStats::type == GameType::Normal) UpdateScore();
}

void ProgressBar::HideFever() {
    showFever = false;
    if (GameStats::type == GameType::Normal) UpdateScore();
}

void ProgressBar::UpdateDiamonds() {
    diamondsABLabel = StringExtension::ToCurrency(Main::diamonds()) + " <sprite=0>";
}

void ProgressBar::PlaceDeadFlag() {
    GameStats::spawnDead = GameStats::spawnCounter - 1;
    deadFlagShown = GameStats::spawnDead != 0;
    const float step = 2.0f * kBarHalfLength / static_cast<float>(std::max(1, GameStats::spawnCounterMax));
    deadFlagPosition = {step * static_cast<float>(GameStats::spawnDead) - kBarHalfLength, 0.0f};
}

void ProgressBar::Win() {
    WriteLevelPair();
    UpdateProgress(0.0f, true);
}

void ProgressBar::ShowWinAnimation() {}

void ProgressBar::PrepareForChallenge() {
    Reset();
    levelTitleEnabled = false;
    levelFromLabel = " ";
    levelToLabel = " ";
    scoreLabel = "0 / " + std::to_string(GameStats::challengeToScore);
    deadFlagShown = false;
}

void ProgressBar::UpdateChallenge() {
    scoreLabel = std::to_string(GameStats::score) + " / " + std::to_string(GameStats::challengeToScore);
    if (GameStats::score >= GameStats::challengeToScore && GamePlay::Instance)
        GamePlay::Instance->ChallengeWon();
}

void ProgressBar::ShowChallengeFail() {
    challengeLabel = "Failed";
    challengeLabelShown = true;
}

void ProgressBar::ShowChallengeWin() {
    challengeLabel = "Complete";
    challengeLabelShown = true;
}

void ProgressBar::Hide() {
    scene().tweens().To([this] { return opacity; }, [this](const float& v) { opacity = v; }, 0.0f, 0.5f,
                        this);
}

}  // namespace hoop
