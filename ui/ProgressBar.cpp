/*
 * Keeps the HUD's state in plain fields and mirrors it to the widgets: the private setters store a
 * value first, then write it to its widget if there is one, so the fields stay right without a
 * canvas. Levels, scores and spawn counts are read from Main and GameStats at the moment of a
 * call, so those must be updated before it. Reset rebuilds the display for a new attempt, and
 * PrepareForChallenge runs it and then overwrites the parts a challenge shows differently.
 * Animated changes are tweens that read and write through the same fields and setters.
 */
#include "ui/ProgressBar.h"

#include <algorithm>

#include "core/GameStats.h"
#include "core/Main.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/text/Localization.h"
#include "engine/tween/TweenEngine.h"
#include "services/PublisherServices.h"
#include "services/PublisherSettings.h"
#include "ui/BossBar.h"
#include "ui/StringExtension.h"

namespace hoop {

namespace {

// UpdateScore appends the mark last, so no text follows that could take on the size and colour of
// its open tags.
constexpr const char* kFeverMarkLarge = " <size=30><color=#36C5FFFF>x2";
constexpr const char* kFeverMarkSmall = " <size=20><color=#36C5FFFF>x2";

void SetText(engine::UIText* label, const std::string& text) {
    if (label) label->SetText(text);
}

void ShowObject(engine::Component* widget, bool visible) {
    if (widget) widget->gameObject().SetActive(visible);
}

// From 1.5 times its size back to its size, bouncing.
engine::Tween BannerScale(engine::UIText& label, float duration) {
    engine::Transform& t = label.transform();
    // The start scale is set before the tween is made, because Scale is given only the end value
    // and the duration.
    t.SetLocalScale(glm::vec3(ProgressBar::kBannerStartScale));
    return label.scene().tweens().Scale(t, 1.0f, duration).SetEase(engine::Ease::OutBounce);
}

}  // namespace

void ProgressBar::Awake() {
    Instance = this;
}

void ProgressBar::OnDestroy() {
    // If a newer bar has already taken Instance in its Awake, the late end of the old one must not
    // clear it.
    if (Instance == this) Instance = nullptr;
}

void ProgressBar::Start() {
    Reset();
    UpdateSeparators();
    UpdatePosition();
}

// Blends each channel in a straight line: p = 0.5 gives (0.65, 0.815, 0.425). The clamp keeps
// shares outside 0 to 1 at the end colours.
glm::vec4 ProgressBar::Gradient(float p) {
    // From a fresh mint at the start to a warm gold at the boss.
    const glm::vec4 start(0.30f, 0.85f, 0.65f, 1.0f);
    const glm::vec4 end(1.00f, 0.78f, 0.20f, 1.0f);
    return start + (end - start) * std::clamp(p, 0.0f, 1.0f);
}

void ProgressBar::SetScoreTexts(std::string score, std::string scoreAB) {
    scoreLabel = std::move(score);
    scoreABLabel = std::move(scoreAB);
    SetText(view.scoreLabel, scoreLabel);
    SetText(view.scoreABLabel, scoreABLabel);
}

// Both fields are set before the widget check, because the tweens of UpdateProgress read them back
// as their current values even when there is no fill image.
void ProgressBar::SetFill(float amount, const glm::vec4& color) {
    fillAmount = amount;
    fillColor = color;
    if (!view.fill) return;
    view.fill->SetFillAmount(amount);
    view.fill->SetColor(color);
}

void ProgressBar::SetOpacity(float alpha) {
    opacity = alpha;
    if (view.canvasGroup) view.canvasGroup->SetAlpha(alpha);
}

void ProgressBar::SetLevelTitleEnabled(bool enabled) {
    levelTitleEnabled = enabled;
    if (view.levelTitle) view.levelTitle->SetEnabled(enabled);
}

void ProgressBar::ShowDeadFlag() {
    ShowObject(view.deadFlag, deadFlagShown);
    if (view.deadFlag) view.deadFlag->SetAnchoredPosition(deadFlagPosition);
}

// The opacity is left alone while isFinish is set. showFever must be cleared before UpdateScore,
// which reads it to decide on the mark. The flag returns at the place PlaceDeadFlag last gave it,
// unless spawnDead is 0, which means there is no flag to show.
void ProgressBar::Reset() {
    if (!GameStats::isFinish) SetOpacity(1.0f);
    showFever = false;
    UpdateScore();
    UpdateSeparators();
    WriteLevelPair();
    SetLevelTitleEnabled(true);
    UpdateProgress(0.0f, false);
    deadFlagShown = GameStats::spawnDead != 0;
    ShowDeadFlag();
}

void ProgressBar::WriteLevelPair() {
    const int level = Main::level();
    // The countdown falls by one per level and starts over every hundred: level 1 shows 100 and
    // 99, level 37 shows 64 and 63.
    if (PublisherServices::GetPlayerCohort() == Cohort::levelsCountdown) {
        const int r = level % 100;
        levelFromLabel = std::to_string(101 - r);
        levelToLabel = std::to_string(100 - r);
    } else {
        levelFromLabel = std::to_string(level);
        levelToLabel = std::to_string(level + 1);
    }
    SetText(view.levelFromLabel, levelFromLabel);
    SetText(view.levelToLabel, levelToLabel);
}

// Puts a marker at the end of each of n equal segments. With n = 6 a segment is 30 units, so the
// markers stand at -60, -30, 0, 30, 60 and 90. If n is larger than the marker count, the spacing
// still follows n and only the first markers appear.
void ProgressBar::UpdateSeparators() {
    const int n = GameStats::spawnCounterMax;
    float x = -kBarHalfLength;
    for (std::size_t j = 0; j < separatorActive.size(); ++j) {
        const bool active = static_cast<int>(j) < n;
        separatorActive[j] = active;
        // The scene may give fewer widgets than there are markers; the fields are filled in all
        // the same.
        engine::RectTransform* marker = j < view.separators.size() ? view.separators[j] : nullptr;
        ShowObject(marker, active);
        // An active marker means n is at least 1, so the division below never meets zero.
        if (!active) continue;
        x += 2.0f * kBarHalfLength / static_cast<float>(n);
        separatorPosition[j] = {x, 0.0f};
        if (marker) marker->SetAnchoredPosition(separatorPosition[j]);
    }
}

void ProgressBar::UpdatePosition() {
    transform().SetPosition(originPos);
    diamondsABLabel.clear();
    ShowObject(view.diamondsABLabel, false);
}

void ProgressBar::UpdateProgress(float percentage, bool animated) {
    const float p = std::clamp(percentage, 0.0f, 1.0f);
    const glm::vec4 c = Gradient(p);
    if (!animated) {
        SetFill(p, c);
        return;
    }
    auto& tweens = scene().tweens();
    // Two tweens share SetFill: each changes its own half and passes the other half back as it
    // currently stands, so neither undoes the other. Both start from what is shown now, not from
    // the last target.
    tweens.To([this] { return fillAmount; }, [this](const float& v) { SetFill(v, fillColor); }, p, 0.5f,
              this);
    tweens.To([this] { return fillColor; }, [this](const glm::vec4& v) { SetFill(fillAmount, v); }, c, 0.5f,
              this);
}

void ProgressBar::UpdateScore() {
    const std::string t = StringExtension::ToCurrency(GameStats::score);
    SetScoreTexts(showFever ? t + kFeverMarkLarge : t, showFever ? t + kFeverMarkSmall : t);
}

// The flag is kept in every game type, but the text is rewritten only in a Normal game. Elsewhere
// the score label may hold the challenge counter, which UpdateScore would overwrite.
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
    SetText(view.diamondsABLabel, diamondsABLabel);
}

// Stores the last finished segment in GameStats, where Reset finds it on the next attempt. With 6
// segments and spawnCounter 4, spawnDead is 3 and the flag stands at 3 * 30 - 90 = 0, on the third
// separator. With spawnCounter 1 it is 0 and the flag stays hidden.
void ProgressBar::PlaceDeadFlag() {
    GameStats::spawnDead = GameStats::spawnCounter - 1;
    deadFlagShown = GameStats::spawnDead != 0;
    // The lower limit of 1 keeps a zero segment count from dividing by zero.
    const float step = 2.0f * kBarHalfLength / static_cast<float>(std::max(1, GameStats::spawnCounterMax));
    deadFlagPosition = {step * static_cast<float>(GameStats::spawnDead) - kBarHalfLength, 0.0f};
    ShowDeadFlag();
}

void ProgressBar::Win() {
    // The pair is read from Main::level(), so the level to be shown must be set before Win is
    // called.
    WriteLevelPair();
    UpdateProgress(0.0f, true);
    // The menu over the won level shows the next level's bar, not the emptied boss bar.
    scene().tweens().To([this] { return opacity; }, [this](const float& v) { SetOpacity(v); }, 1.0f, 0.5f,
                        this);
    if (BossBar::Instance) BossBar::Instance->Hide();
}

void ProgressBar::CoverScore(bool covered) {
    // Counts the open covers, since two screens can overlap: after two covers and one release the
    // score is still hidden. The floor at zero stops an extra release from cancelling the next
    // cover.
    scoreCovers_ = std::max(0, scoreCovers_ + (covered ? 1 : -1));
    for (engine::UIText* label : {view.scoreLabel, view.scoreABLabel})
        if (label) label->gameObject().SetActive(scoreCovers_ == 0);
}

void ProgressBar::ShowWinAnimation() {
    engine::UIText* label = view.levelWinLabel;
    levelWinLabelShown = true;
    if (!label) return;
    // The fade is keyed to the label and the scale to its transform, so both are killed before a
    // repeated call starts new ones on the same values.
    scene().tweens().Kill(label);
    scene().tweens().Kill(&label->transform());
    label->gameObject().SetActive(true);
    // The previous fade ended at alpha 0, so the label must be made opaque again.
    label->SetAlpha(1.0f);
    BannerScale(*label, 1.5f);
    scene()
        .tweens()
        .Fade([label] { return label->color(); }, [label](const glm::vec4& c) { label->SetColor(c); }, 0.0f,
              2.5f, label)
        .OnComplete([this, label] {
            levelWinLabelShown = false;
            label->gameObject().SetActive(false);
        });
}

void ProgressBar::PrepareForChallenge() {
    // Reset has to come first: it writes the level pair, the title, the score and the flag, which
    // the lines below then replace.
    Reset();
    SetLevelTitleEnabled(false);
    levelFromLabel = " ";
    levelToLabel = " ";
    SetText(view.levelFromLabel, levelFromLabel);
    SetText(view.levelToLabel, levelToLabel);
    scoreLabel = "0 / " + std::to_string(GameStats::challengeToScore);
    SetText(view.scoreLabel, scoreLabel);
    deadFlagShown = false;
    ShowDeadFlag();
}

void ProgressBar::UpdateChallenge() {
    scoreLabel = std::to_string(GameStats::score) + " / " + std::to_string(GameStats::challengeToScore);
    SetText(view.scoreLabel, scoreLabel);
}

void ProgressBar::ShowChallengeBanner(const char* phrase) {
    // The field keeps the phrase itself; the label shows it in the player's language.
    challengeLabel = phrase;
    challengeLabelShown = true;
    engine::UIText* label = view.challengeLabel;
    if (!label) return;
    label->SetText(engine::Localization::Instance().Get(phrase));
    label->gameObject().SetActive(true);
    scene().tweens().Kill(&label->transform());
    // This banner has no fade; it disappears as soon as its two-second bounce ends.
    BannerScale(*label, 2.0f).OnComplete([this, label] {
        challengeLabelShown = false;
        label->gameObject().SetActive(false);
    });
}

void ProgressBar::ShowChallengeFail() {
    ShowChallengeBanner("Failed");
}

void ProgressBar::ShowChallengeWin() {
    if (view.challengeWinParticles) view.challengeWinParticles->Play();
    ShowChallengeBanner("Complete");
}

// Only the opacity changes and the objects stay active; Win fades the HUD back in, and Reset
// restores it at once unless isFinish is set.
void ProgressBar::Hide() {
    scene().tweens().To([this] { return opacity; }, [this](const float& v) { SetOpacity(v); }, 0.0f, 0.5f,
                        this);
}

}  // namespace hoop
