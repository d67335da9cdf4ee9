#include "ui/EndGameUI.h"

#include "core/GameStats.h"
#include "core/Main.h"
#include "core/RunContext.h"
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
    showRevive = PublisherServices::IsRewardedVideoAvailable() && !GameStats::revived;
    if (reviveButton) reviveButton->gameObject().SetActive(showRevive);
    const bool skip = PublisherServices::GetPlayerCohort() == Cohort::skipBossLevel &&
                      Main::level() % 3 == 0 && GameStats::isFinish;
    if (skipButton) skipButton->SetActive(skip);
    if (retryButton) retryButton->SetActive(!skip);
}

void EndGameUI::OnDisable() {
    if (ProgressBar::Instance) ProgressBar::Instance->CoverScore(false);
}

void EndGameUI::ReviveSucceed() {
    gameObject().SetActive(false);
    if (RunControl* run = RunContext::Of(scene()).control()) run->Revive();
}

void EndGameUI::Retry() {
    PublisherServices::ShowInterstitial([world = &scene()] {
        if (UI::Instance) UI::Instance->ShowMenu();
        if (RunControl* run = RunContext::Of(*world).control()) run->Reset();
    });
    kit::ClickFeedback();
}

void EndGameUI::Skip() {
    const std::uint32_t id = gameObject().id();
    engine::Scene* world = &scene();
    PublisherServices::ShowRewardedVideo([id, world](bool success) {
        engine::GameObject* screen = world->FindById(id);
        if (!success) {
            // Without a video (always, offline) the skip can never pay: retry is the way on.
            if (auto* end = screen ? screen->GetComponent<EndGameUI>() : nullptr; end && end->retryButton)
                end->retryButton->SetActive(true);
            return;
        }
        if (screen) screen->SetActive(false);
        if (RunControl* run = RunContext::Of(*world).control()) run->WinGame();
    });
}

}  // namespace hoop
