#include "ui/ReviveButton.h"

#include "core/Main.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/canvas/UITween.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "services/PublisherServices.h"
#include "ui/EndGameUI.h"
#include "ui/InApp.h"
#include "ui/ScreenKit.h"

namespace hoop {

void ReviveButton::OnEnable() {
    UpdateLives();
    if (watchButton) watchButton->SetActive(true);
    if (parent) parent->Arrange();
    // A countdown left from an earlier showing must not take the new watch button away.
    toReviveTween.Kill(false);
    if (!radial) return;
    radial->SetFillAmount(1.0f);
    toReviveTween = engine::UITween::FillTo(*radial, 0.0f, kWatchSeconds)
                        .SetEase(engine::Ease::Linear)
                        .OnComplete([this] { ReviveWatchInvalidate(); });
}

void ReviveButton::UpdateLives() {
    const int lives = Main::lives();
    if (livesTitle) livesTitle->SetText("-1");
    if (livesCount) livesCount->SetText(std::to_string(lives));
    if (costBadge) costBadge->SetActive(lives != 0);
    if (buyButton) buyButton->SetActive(lives == 0);
}

void ReviveButton::ReviveWatchInvalidate() {
    toReviveTween.Kill(false);
    if (watchButton) watchButton->SetActive(false);
    if (parent) parent->Arrange();
}

void ReviveButton::ReviveWatch() {
    toReviveTween.Kill(false);
    PublisherServices::ShowRewardedVideo([this, self = engine::Ref<ReviveButton>(this)](bool success) {
        if (!self) return;
        if (!success) {
            if (watchButton) watchButton->SetActive(false);
            if (parent) parent->Arrange();
            return;
        }
        if (parent) parent->ReviveSucceed();
    });
}

void ReviveButton::ReviveBuy() {
    // A stored count below zero holds no life to spend.
    if (Main::lives() > 0) {
        Main::SetLives(Main::lives() - 1);
        if (parent) parent->ReviveSucceed();
    } else {
        // The purchase brings lives, not the revive: the player taps again to spend one.
        if (InApp::Instance) InApp::Instance->BuyLives();
    }
    kit::ClickFeedback();
}

}  // namespace hoop
