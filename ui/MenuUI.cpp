/*
 * Prepares the menu on each opening, undoing what an earlier one left, then decides from the run's
 * state, the player's cohort and the level whether a banner is due. A banner takes the play
 * button's place, and the end of its slide brings the button back together with the run summary.
 * While the menu is open the lives count is polled; closing returns the score cover, input and
 * cross promo.
 */
#include "ui/MenuUI.h"

#include <algorithm>
#include <string>

#include "core/GameStats.h"
#include "core/Main.h"
#include "core/RunContext.h"
#include "engine/canvas/InputReceiver.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIBall.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/services/Leaderboards.h"
#include "engine/text/Localization.h"
#include "engine/tween/TweenEngine.h"
#include "services/PublisherServices.h"
#include "services/PublisherSettings.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"
#include "ui/ScreenKit.h"
#include "ui/StringExtension.h"
#include "ui/UI.h"
#include "ui/UnlockTable.h"

namespace hoop {

namespace {
void Show(engine::GameObject* object, bool visible) {
    if (object) object->SetActive(visible);
}
}  // namespace

void MenuUI::Start() {
    Show(leaderboardsButton, false);
}

void MenuUI::OnEnable() {
    if (ProgressBar::Instance) ProgressBar::Instance->CoverScore(true);
    if (raycaster) raycaster->SetEnabled(true);
    if (scoreBestLabel) scoreBestLabel->SetText(StringExtension::ToCurrency(Main::scoreBest()));
    // Shown before the banner is decided: an earlier banner may have left the button hidden, and
    // ShowBanner() hides it again when one is due.
    Show(playButton, true);
    Show(swipeToStart, false);
    ShowChosenSkin();
    Show(runSummary, false);

    const bool countdown = PublisherServices::GetPlayerCohort() == Cohort::levelsCountdown;
    if (GameStats::state != State::Won) {
        Show(levelComplete, false);
    } else if (!countdown) {
        ShowBanner();
    } else if (Main::level() % 100 != 0) {
        Show(levelComplete, false);
    } else {
        // Level 200 leaves no remainder and gets the banner; moving on to 201 keeps a second
        // opening in the same Won state from repeating it.
        Main::SetLevel(Main::level() + 1);
        // ShowBanner() activates the label, and an enabled translation would then write its own
        // phrase over this text.
        if (levelCompletePhrase) levelCompletePhrase->SetEnabled(false);
        if (levelCompleteText) levelCompleteText->SetText(engine::Localization::Instance().Get("YOU WON!"));
        ShowBanner();
    }

    // The promo can arrive after OnDisable() has run, so the callback finds the menu again by id
    // and hides a late one.
    const std::uint32_t id = gameObject().id();
    engine::Scene* world = &scene();
    PublisherServices::ShowCrossPromo([id, world](const engine::CrossPromoAsset&) {
        const engine::GameObject* menu = world->FindById(id);
        if (!menu || !menu->activeInHierarchy()) PublisherServices::HideCrossPromo();
    });
}

// Lives come and go under the open menu (bought, or refilled by the clock).
void MenuUI::Update() {
    const std::string lives = std::to_string(Main::lives());
    if (livesCount && livesCount->text() != lives) livesCount->SetText(lives);
}

void MenuUI::ShowChosenSkin() {
    const auto& skins = RunContext::Of(scene()).skins;
    // std::clamp needs an upper bound of at least 0, so an empty list leaves here. With 8 skins, a
    // stored 12 becomes 7 and -1 becomes 0.
    if (!skinsIcon || skins.empty()) return;
    const int last = static_cast<int>(skins.size()) - 1;
    skinsIcon->SetMaterial(skins[static_cast<std::size_t>(std::clamp(Main::skin(), 0, last))]);
}

void MenuUI::OnDisable() {
    if (ProgressBar::Instance) ProgressBar::Instance->CoverScore(false);
    if (raycaster) raycaster->SetEnabled(false);
    PublisherServices::HideCrossPromo();
}

float MenuUI::bannerY() const {
    const auto* rect = levelComplete ? levelComplete->GetComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->anchoredPosition().y / kBannerUnit : 0.0f;
}

void MenuUI::SetBannerY(float y) {
    if (auto* rect = levelComplete ? levelComplete->GetComponent<engine::RectTransform>() : nullptr)
        rect->SetAnchoredPosition({rect->anchoredPosition().x, y * kBannerUnit});
}

void MenuUI::ShowBanner() {
    // The slide's end is what brings the play button back, so without a banner the button must not
    // be hidden.
    if (!levelComplete) return;
    levelComplete->SetActive(true);
    engine::Transform& banner = levelComplete->transform();
    engine::TweenEngine& tweens = scene().tweens();
    tweens.Kill(&banner, true);
    banner.SetLocalScale(glm::vec3(0.0f));
    tweens.Scale(banner, 1.0f, kBannerSeconds).SetDelay(kBannerDelay).SetEase(engine::Ease::OutBack);
    Show(playButton, false);
    SetBannerY(kBannerStartY);
    engine::GameObject* play = playButton;
    // After a 0.5 s delay the banner rises for 1 s from -0.1 to 1.5 units, or -17 to 255 canvas
    // units.
    tweens
        .To([this] { return bannerY(); }, [this](const float& y) { SetBannerY(y); }, kBannerEndY,
            kBannerSeconds, &banner)
        .SetDelay(kBannerDelay)
        .OnComplete([this, play] {
            Show(play, true);
            ShowRunSummary();
        });
}

void MenuUI::ShowRunSummary() {
    if (runScoreLabel) runScoreLabel->SetText(StringExtension::ToCurrency(GameStats::score));
    const auto& skins = SkinUnlocks();
    // Needs an exact match: at level 12 a skin unlocked at 12 is announced, one unlocked at 10 is
    // not.
    const bool unlocked = std::any_of(skins.begin(), skins.end(),
                                      [](const Unlock& skin) { return skin.levelUnlocked == Main::level(); });
    Show(newSkin, unlocked);
    Show(runSummary, true);
}

void MenuUI::Leaderboards() {
    engine::Leaderboards::Instance().ShowLeaderboards();
    kit::ClickFeedback();
}

void MenuUI::Skins() {
    if (UI::Instance) UI::Instance->ShowSkins();
    kit::ClickFeedback();
}

void MenuUI::Challenges() {
    if (UI::Instance) UI::Instance->ShowChallenges();
    kit::ClickFeedback();
}

}  // namespace hoop
