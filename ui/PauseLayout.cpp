// The pause screen: a panel over the shaded run with a way back in and a way out to the menu; and
// the same panel over the menu asking whether to leave the game.
#include "engine/canvas/InputReceiver.h"
#include "engine/canvas/UIButton.h"
#include "engine/canvas/UIImage.h"
#include "engine/scene/GameObject.h"
#include "ui/PauseUI.h"
#include "ui/QuitQuestion.h"
#include "ui/ScreenKit.h"
#include "ui/ScreenLayouts.h"

namespace hoop {

using kit::Colors;

// Builds the pause screen hidden and hands back its component, whose settings are filled here
// except for the tutorial, which stays null until a caller sets it.
PauseUI* BuildPause(engine::Transform& canvas) {
    engine::GameObject* screen = ScreenObject(canvas, "Pause");
    auto* pause = screen->AddComponent<PauseUI>();
    pause->raycaster = screen->AddComponent<engine::InputReceiver>();
    // Starts off to match the hidden screen; PauseUI::OnEnable() and OnDisable() switch it from
    // then on.
    pause->raycaster->SetEnabled(false);
    engine::Transform& s = screen->transform();
    // Added before the panel so that the panel lies over the shade.
    kit::Shade(s, "Shade");

    engine::UIImage* panel =
        kit::Box(s, "Panel", kit::kCenter, {0.0f, 40.0f}, {800.0f, 760.0f}, Colors::panel, 56.0f);
    engine::Transform& p = panel->transform();
    kit::Phrase(p, "Title", kit::kTop, {0.0f, -70.0f}, {720.0f, 120.0f}, "Paused", 96.0f, Colors::ink, false);
    engine::UIButton* resume = kit::Button(p, "ResumeButton", kit::kCenter, {0.0f, -10.0f}, {620.0f, 170.0f},
                                           Colors::play, "Resume", 76.0f);
    // The handler keeps a bare pointer to the component, which sits on the same screen object that
    // this button hangs under.
    resume->AddOnClick([pause] {
        kit::ClickFeedback();
        pause->Resume();
    });
    engine::UIButton* menu = kit::Button(p, "MenuButton", kit::kBottom, {0.0f, 80.0f}, {460.0f, 140.0f},
                                         Colors::retry, "Menu", 64.0f);
    menu->AddOnClick([pause] {
        kit::ClickFeedback();
        pause->ToMenu();
    });
    return pause;
}

// Builds the question on the same panel size as the pause screen, with the staying choice as the
// larger button. Unlike the pause screen it sets up no input receiver of its own.
QuitQuestion* BuildQuitQuestion(engine::Transform& canvas) {
    engine::GameObject* screen = ScreenObject(canvas, "Quit Question");
    auto* quit = screen->AddComponent<QuitQuestion>();
    engine::Transform& s = screen->transform();
    kit::Shade(s, "Shade");

    engine::UIImage* panel =
        kit::Box(s, "Panel", kit::kCenter, {0.0f, 40.0f}, {800.0f, 760.0f}, Colors::panel, 56.0f);
    engine::Transform& p = panel->transform();
    // This title box is 80 units taller than the pause screen's, 200 against 120, and the button
    // below sits 30 units lower to make room.
    kit::Phrase(p, "Title", kit::kTop, {0.0f, -70.0f}, {720.0f, 200.0f}, "Quit the game?", 88.0f, Colors::ink,
                false);
    engine::UIButton* stay = kit::Button(p, "StayButton", kit::kCenter, {0.0f, -40.0f}, {620.0f, 170.0f},
                                         Colors::play, "Stay", 76.0f);
    stay->AddOnClick([quit] {
        kit::ClickFeedback();
        quit->Stay();
    });
    engine::UIButton* leave = kit::Button(p, "QuitButton", kit::kBottom, {0.0f, 80.0f}, {460.0f, 140.0f},
                                          Colors::lives, "Quit", 64.0f);
    leave->AddOnClick([quit] { quit->Quit(); });
    return quit;
}

}  // namespace hoop
