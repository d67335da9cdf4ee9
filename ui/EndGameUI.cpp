/*
 * Runs the end-of-run screen: it fills in the scores, picks the buttons that suit the run, stacks
 * what is visible and carries out revive, retry or skip. Visibility has to be settled before
 * Arrange, which measures active parts only. The score cover on ProgressBar is paired, on in
 * OnEnable and off in OnDisable, so hiding the screen also releases it. The video and interstitial
 * callbacks do not capture this component, as they may run after it is gone.
 */
#include "ui/EndGameUI.h"

#include "core/GameStats.h"
#include "core/Main.h"
#include "core/RunContext.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "services/PublisherServices.h"
#include "services/PublisherSettings.h"
#include "ui/ProgressBar.h"
#include "ui/ReviveButton.h"
#include "ui/ScreenKit.h"
#include "ui/StringExtension.h"
#include "ui/UI.h"

namespace hoop {

void EndGameUI::OnEnable() {
    if (ProgressBar::Instance) ProgressBar::Instance->CoverScore(true);
    if (scoreBestLabel) scoreBestLabel->SetText(StringExtension::ToCurrency(Main::scoreBest()));
    if (runScoreLabel) runScoreLabel->SetText(StringExtension::ToCurrency(GameStats::score));
    showRevive = PublisherServices::IsRewardedVideoAvailable() && !GameStats::revived;
    if (reviveButton) reviveButton->gameObject().SetActive(showRevive);
    // Skip and retry exclude each other here: in the skipBossLevel cohort a finished run on level
    // 6 offers skip, on level 7 retry.
    const bool skip = PublisherServices::GetPlayerCohort() == Cohort::skipBossLevel &&
                      Main::level() % 3 == 0 && GameStats::isFinish;
    if (skipButton) skipButton->SetActive(skip);
    if (retryButton) retryButton->SetActive(!skip);
    Arrange();
}

void EndGameUI::Arrange() {
    constexpr float kGap = 40.0f;
    constexpr float kPadding = 56.0f;
    constexpr float kMiddle = -40.0f;  // a little under the screen's middle, clear of the HUD's row
    std::vector<engine::RectTransform*> shown;
    float height = 0.0f;
    // Two parts 100 and 150 high give a height of 290 with the gap. The top is then -40 + 145 =
    // 105, the centres fall at 55 and -110, and the card becomes 402 high with its padding.
    for (engine::RectTransform* part : column) {
        // A part whose parent is inactive is left out too, so this needs the screen itself to be
        // active.
        if (!part || !part->gameObject().activeInHierarchy()) continue;
        height += (shown.empty() ? 0.0f : kGap) + part->sizeDelta().y;
        shown.push_back(part);
    }
    float top = kMiddle + height * 0.5f;
    for (engine::RectTransform* part : shown) {
        const float h = part->sizeDelta().y;
        part->SetAnchoredPosition({0.0f, top - h * 0.5f});
        top -= h + kGap;
    }
    if (card) {
        card->SetAnchoredPosition({0.0f, kMiddle});
        card->SetSizeDelta({card->sizeDelta().x, height + 2.0f * kPadding});
    }
}

void EndGameUI::OnDisable() {
    if (ProgressBar::Instance) ProgressBar::Instance->CoverScore(false);
}

void EndGameUI::ReviveSucceed() {
    gameObject().SetActive(false);
    if (RunControl* run = RunContext::Of(scene()).control()) run->Revive();
}

void EndGameUI::Retry() {
    // The menu is shown before the run is reset, and both wait for the callback; the click
    // feedback below does not depend on it.
    PublisherServices::ShowInterstitial([world = &scene()] {
        if (UI::Instance) UI::Instance->ShowMenu();
        if (RunControl* run = RunContext::Of(*world).control()) run->Reset();
    });
    kit::ClickFeedback();
}

void EndGameUI::Skip() {
    // The screen is remembered by id because it may be destroyed while the video plays; the lookup
    // result is therefore checked for null before use.
    const std::uint32_t id = gameObject().id();
    engine::Scene* world = &scene();
    PublisherServices::ShowRewardedVideo([id, world](bool success) {
        engine::GameObject* screen = world->FindById(id);
        if (!success) {
            // Without a video (always, offline) the skip can never pay: retry is the way on.
            if (auto* end = screen ? screen->GetComponent<EndGameUI>() : nullptr; end && end->retryButton) {
                end->retryButton->SetActive(true);
                // Retry was hidden when the column was last laid out, so it has no place until the
                // stack is measured again.
                end->Arrange();
            }
            return;
        }
        // Hidden before the win is reported, so this screen is already down when WinGame runs.
        if (screen) screen->SetActive(false);
        if (RunControl* run = RunContext::Of(*world).control()) run->WinGame();
    });
}

}  // namespace hoop
