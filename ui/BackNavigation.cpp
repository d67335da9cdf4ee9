/*
 * Handles a press of the back key as one chain of checks, where the first screen found showing
 * takes the key and ends the call. The order of the checks is therefore the order of the screens
 * from the top down, and moving one changes what a press reaches. Several branches act through the
 * screen's own button, so the key runs the same click handlers as a tap.
 */
#include "ui/BackNavigation.h"

#include <initializer_list>

#include "core/GameStats.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/UIButton.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "ui/PauseUI.h"
#include "ui/QuitQuestion.h"
#include "ui/SponsorCard.h"
#include "ui/UI.h"

namespace hoop {

namespace {

bool Visible(const engine::GameObject* screen) {
    return screen && screen->activeInHierarchy();
}

}  // namespace

void BackNavigation::Awake() {
    Instance = this;
}

void BackNavigation::OnDestroy() {
    // Only the registered instance clears the pointer, so another that has since taken over stays
    // reachable.
    if (Instance == this) Instance = nullptr;
}

bool BackNavigation::Press(engine::GameObject& screen, const char* button) {
    engine::UIButton* found = engine::Canvas::FindButton(screen, button);
    return found && found->gameObject().activeInHierarchy() && found->Click();
}

bool BackNavigation::quitChosen() const {
    return quit && quit->chosen();
}

void BackNavigation::Back() {
    if (SponsorCard* card = SponsorCard::Instance; card && card->showing() != SponsorCard::Kind::None) {
        // A video or advert that may not be closed yet keeps the key waiting, as its button does.
        const bool purchase = card->showing() == SponsorCard::Kind::Purchase;
        engine::UIButton* button =
            engine::Canvas::FindButton(scene(), purchase ? "SponsorCancel" : "SponsorClose");
        // The return that follows comes even when the button is hidden or missing, so the key
        // cannot reach a screen behind the card.
        if (button && button->gameObject().activeInHierarchy()) button->Click();
        return;
    }
    if (pause && pause->showing()) {
        pause->Resume();
        return;
    }
    if (quit && quit->showing()) {
        quit->Stay();
        return;
    }
    // The pop-ups over the menu close through their own close buttons.
    for (const char* close : {"SettingsClose", "DailyClose", "LivesClose"}) {
        engine::UIButton* button = engine::Canvas::FindButton(scene(), close);
        // A click that is refused does not use up the key; the loop tries the next pop-up.
        if (button && button->gameObject().activeInHierarchy() && button->Click()) return;
    }
    UI* ui = UI::Instance;
    if (!ui) return;
    // The skins and challenges screens go back through their own back button where they have one.
    if (Visible(ui->skins)) {
        if (!Press(*ui->skins, "BackButton")) ui->HideSkins();
        return;
    }
    if (Visible(ui->challenges)) {
        if (!Press(*ui->challenges, "BackButton")) ui->HideChallenges();
        return;
    }
    if (Visible(ui->midGame)) {
        // The result is not needed: the key stops here even if the press fails, so it cannot go on
        // to pause the game.
        Press(*ui->midGame, "ContinueButton");
        return;
    }
    if (Visible(ui->endGame)) {
        if (pause) pause->ToMenu();
        return;
    }
    if (pause && pause->Pause()) return;
    const bool betweenRuns = GameStats::state == State::Initial || GameStats::state == State::Won;
    if (Visible(ui->menu) && betweenRuns && quit) quit->Ask();
}

}  // namespace hoop
