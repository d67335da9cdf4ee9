/*
 * Switches the menu, end, skins and challenges screens and the touch input over them. Starting a
 * run turns input off and hides the menu and end screens before telling the run control to play;
 * the calls that bring a screen back after a run turn input on again. Skins and challenges also
 * cover the HUD, whose state is restored when they close.
 */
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

void UI::ShowFullScreen(engine::GameObject* screen, bool visible) {
    Show(screen, visible);
    // A repeated call must stop here: a second open would record the already hidden boss bar as
    // inactive, and closing would not bring it back.
    if (visible == hudCovered_) return;
    hudCovered_ = visible;
    // The HUD's score and level row would show through between the screen's own parts.
    Show(hud, !visible);
    if (visible) bossBarWasActive_ = bossBar && bossBar->activeSelf();
    Show(bossBar, visible ? false : bossBarWasActive_);
}

void UI::SetInput(bool on) {
    if (raycaster) raycaster->SetEnabled(on);
    if (crossraycaster) crossraycaster->SetEnabled(on);
}

bool UI::inputEnabled() const {
    // A missing receiver counts as enabled, so only a present, disabled one gives false.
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
    // After a win the run starts from the advert's callback, so nothing is hidden until it
    // answers.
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

// Unlike Play, a swipe starts the run without an advert, click sound or haptic, even after a win.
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
    ShowFullScreen(skins, true);
    Show(menu, false);
}

void UI::HideSkins() {
    ShowFullScreen(skins, false);
    Show(menu, true);
}

void UI::ShowChallenges() {
    ShowFullScreen(challenges, true);
    Show(menu, false);
}

void UI::HideChallenges() {
    ShowFullScreen(challenges, false);
    Show(menu, true);
}

// The menu stays hidden, as ShowChallenges left it; the run control is not called here.
void UI::PlayChallenge() {
    SetInput(false);
    ShowFullScreen(challenges, false);
}

void UI::BackToChallenge() {
    SetInput(true);
    ShowFullScreen(challenges, true);
}

}  // namespace hoop
