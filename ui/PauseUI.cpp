/*
 * Ties the pause screen's visibility to the scene clock: Pause() shows the screen and stops the
 * clock, while Resume() and ToMenu() reverse both. A lost focus tries Pause() first and otherwise
 * stops the clock alone, with a flag recording that the focus change did it.
 */
#include "ui/PauseUI.h"

#include "audio/SoundBase.h"
#include "core/GameStats.h"
#include "core/RunContext.h"
#include "engine/canvas/InputReceiver.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "ui/SponsorCard.h"
#include "ui/Tutorial.h"
#include "ui/UI.h"

namespace hoop {

namespace {

bool Visible(const engine::GameObject* screen) {
    return screen && screen->activeInHierarchy();
}

}  // namespace

void PauseUI::OnEnable() {
    if (raycaster) raycaster->SetEnabled(true);
}

void PauseUI::OnDisable() {
    if (raycaster) raycaster->SetEnabled(false);
}

bool PauseUI::showing() const {
    return gameObject().activeSelf();
}

// Without a UI instance the other screens cannot be checked, so the answer is no.
bool PauseUI::CanPause() const {
    if (GameStats::state != State::Starting && GameStats::state != State::Playing) return false;
    if (showing()) return false;
    if (SponsorCard::Instance && SponsorCard::Instance->showing() != SponsorCard::Kind::None) return false;
    const UI* ui = UI::Instance;
    return ui && !Visible(ui->midGame) && !Visible(ui->endGame) && !Visible(ui->menu);
}

bool PauseUI::Pause() {
    if (!CanPause()) return false;
    gameObject().SetActive(true);
    scene().time().SetPaused(true);
    return true;
}

void PauseUI::Resume() {
    if (!showing()) return;
    gameObject().SetActive(false);
    scene().time().SetPaused(false);
    clockStoppedByFocus_ = false;
}

// The clock restarts before the run is reset, and the reset comes before the menu is shown over
// it.
void PauseUI::ToMenu() {
    gameObject().SetActive(false);
    scene().time().SetPaused(false);
    clockStoppedByFocus_ = false;
    SoundBase::StopBackgroundMusic();
    // A challenge given up is over too: the menu plays the levels.
    GameStats::type = GameType::Normal;
    if (tutorial) tutorial->Hide();
    if (RunControl* run = RunContext::Of(scene()).control()) run->Reset();
    if (UI::Instance) UI::Instance->ShowMenu();
}

void PauseUI::OnFocusLost() {
    if (Pause()) return;
    // A clock already stopped by something else is left alone and the flag stays unset, so
    // regaining focus will not start it.
    if (showing() || scene().time().paused()) return;
    scene().time().SetPaused(true);
    clockStoppedByFocus_ = true;
}

void PauseUI::OnFocusGained() {
    // After a focus loss that opened the pause screen the flag is unset, so the run waits for the
    // player to resume.
    if (!clockStoppedByFocus_) return;
    clockStoppedByFocus_ = false;
    scene().time().SetPaused(false);
}

}  // namespace hoop
