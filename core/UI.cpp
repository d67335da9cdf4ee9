/*
 * Switches the menu, end, skins and challenges screens, and turns inputEnabled off when play
 * begins and on when a screen returns. Play and PlaySwipe both end in HidePlayScreens, which hides
 * the menu and end screen before it starts GamePlay. Screens left null are skipped.
 */
#include "core/UI.h"

#include "audio/SoundBase.h"
#include "core/GamePlay.h"
#include "core/GameStats.h"
#include "core/HapticFeedback.h"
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

void UI::Start() {
    inputEnabled = true;
    Show(menu, true);
    Show(endGame, false);
    if (GamePlay::Instance) GamePlay::Instance->Reset();
    PublisherServices::ShowBanner();
}

void UI::Play() {
    if (GameStats::state != State::Won) {
        PlayAction();
        return;
    }
    // After a win the round starts from the callback, so the menu stays up until that runs.
    PublisherServices::ShowInterstitial([this] { PlayAction(); });
}

void UI::HidePlayScreens() {
    inputEnabled = false;
    Show(menu, false);
    Show(endGame, false);
    if (GamePlay::Instance) GamePlay::Instance->Play();
}

void UI::PlayAction() {
    HidePlayScreens();
    SoundBase::PlayOneShot(SoundBase::Instance().click);
    LightImpact();
}

// Starts a round without PlayAction's click and haptic, and without Play's interstitial after a
// win.
void UI::PlaySwipe() {
    HidePlayScreens();
}

void UI::ShowEnd() {
    inputEnabled = true;
    Show(endGame, true);
}

void UI::ShowMenu() {
    inputEnabled = true;
    Show(menu, true);
    Show(endGame, false);
}

// Leaves endGame as it was, unlike ShowMenu.
void UI::ShowWin() {
    inputEnabled = true;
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

// Doesn't call GamePlay::Play, unlike HidePlayScreens.
void UI::PlayChallenge() {
    inputEnabled = false;
    Show(challenges, false);
}

void UI::BackToChallenge() {
    inputEnabled = true;
    Show(challenges, true);
}

}  // namespace hoop
