#include "ui/UI.h"

#include "audio/SoundBase.h"
#include "core/GameStats.h"
#include "core/HapticFeedback.h"
#include "core/RunContext.h"
#include "engine/canvas/InputReceiver.h"
#include "engine/scene/GameObject.h"
#include "services/PublisherServices.h"

namespace hoop {

void UI::Awake() {
    Instance = this;
}

void UI::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void UI::Show(engine::GameObject* screen, bool visible) {
    if (screen) screen->SetActive(visible);
}

void UI::SetInput(bool on) {
    if (raycaster) raycaster->SetEnabled(on);
    if (crossraycaster) crossraycaster->SetEnabled(on);
}

bool UI::inputEnabled() const {
    return (!raycaster || raycaster->enabled()) && (!crossraycaster || crossraycaster->enabled());
}

void UI::Start() {
    SetInput(true);
    Show(menu, true);
    Show(endGame, false);
    if (RunControl* run = RunContext::Of(scene()).control()) run->Reset();
    PublisherServices::ShowBanner();
}

void UI::Play() {
    if (GameStats::state != State::Won) {
        PlayAction();
        return;
    }
    PublisherServices::ShowInterstitial([this] { PlayAction(); });
}

void UI::HidePlayScreens() {
    SetInput(false);
    Show(menu, false);
    Show(endGame, false);
    if (RunControl* run = RunContext::Of(scene()).control()) run->Play();
}

void UI::PlayAction() {
    HidePlayScreens();
    SoundBase::PlayOneShot(SoundBase::Instance().click);
    LightImpact();
}

void UI::PlaySwipe() {
    HidePlayScreens();
}

void UI::ShowEnd() {
    SetInput(true);
    Show(endGame, true);
}

void UI::ShowMenu() {
    SetInput(true);
    Show(menu, true);
    Show(endGame, false);
}

void UI::ShowWin() {
    SetInput(true);
    Show(menu, true);
}

void UI::ShowSkins() {
    Show(skins, true);
    Show(menu, false);
}

void UI::HideSkins() {
    Show(skins, false);
    Show(menu, true);
}

void UI::ShowChallenges() {
    Show(challenges, true);
    Show(menu, false);
}

void UI::HideChallenges() {
    Show(challenges, false);
    Show(menu, true);
}

void UI::PlayChallenge() {
    SetInput(false);
    Show(challenges, false);
}

void UI::BackToChallenge() {
    SetInput(true);
    Show(challenges, true);
}

}  // namespace hoop
