/*
 * Builds the whole screen layer and hands it to the screen switcher. BuildScreens creates one
 * canvas, hangs the layouts under it, links those that work together and returns plain pointers to
 * them in a GameScreens; WireScreens then copies into the UI the ones it switches between. The
 * order inside BuildScreens matters, because later parts take references to earlier ones.
 */
#include "ui/GameScreens.h"

#include <utility>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/InputReceiver.h"
#include "engine/canvas/UIButton.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "ui/BackNavigation.h"
#include "ui/BossBar.h"
#include "ui/CameraFix.h"
#include "ui/ChallengesUI.h"
#include "ui/DailyRewards.h"
#include "ui/EndGameUI.h"
#include "ui/LivesBar.h"
#include "ui/MenuUI.h"
#include "ui/MidGameUI.h"
#include "ui/PauseUI.h"
#include "ui/ProgressBar.h"
#include "ui/ScreenLayouts.h"
#include "ui/ScreenSprites.h"
#include "ui/ScreenTrace.h"
#include "ui/SettingsBar.h"
#include "ui/SkinsUI.h"
#include "ui/SponsorCard.h"
#include "ui/Tutorial.h"
#include "ui/UI.h"

namespace hoop {

namespace {

constexpr glm::vec3 kHandPlace{0.0f, -0.55f, 6.0f};  // in front of the camera, over the track
constexpr float kHandSize = 0.9f;                    // world units

// The swipe hint rides with the camera, so it stays over the track while the run sets off.
Tutorial* BuildTutorial(engine::Scene& scene, engine::Camera& camera) {
    // The object stays inactive until the gesture fields are set, so the Tutorial is first active
    // with both in place.
    engine::GameObject* object = scene.CreateObject("Tutorial", &camera.transform());
    object->SetActive(false);
    auto* tutorial = object->AddComponent<Tutorial>();
    engine::GameObject* hand = scene.CreateObject("Gesture", &object->transform());
    hand->transform().SetLocalPosition(kHandPlace);
    auto* sprite = hand->AddComponent<engine::SpriteRenderer>(ScreenSprites::Hand());
    sprite->SetSize(glm::vec2(kHandSize));
    // Alpha starts at zero, so the hand is invisible until its colour is changed through
    // gestureSprite.
    sprite->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    // Without the depth test, track or obstacles nearer than the hand's 6 units cannot cover it.
    sprite->SetDepthTest(false);
    sprite->SetSortingOrder(100);
    tutorial->gesture = hand;
    tutorial->gestureSprite = sprite;
    object->SetActive(true);
    return tutorial;
}

}  // namespace

GameScreens BuildScreens(engine::Scene& scene, engine::Camera& camera) {
    GameScreens screens;
    screens.canvas = engine::Canvas::Create(scene, "Canvas");
    // Scaled by height on screens of 9:16 and wider; the camera fit re-weights narrower ones.
    screens.canvas->SetMatchWidthOrHeight(1.0f);
    screens.raycaster = screens.canvas->gameObject().AddComponent<engine::InputReceiver>();
    engine::Transform& root = screens.canvas->transform();

    screens.hud = BuildHud(root, camera);
    // Needs the finished HUD: BuildBossBar creates the second score label under the boss bar and
    // stores it in the HUD's view.
    screens.bossBar = BuildBossBar(root, *screens.hud);
    screens.skins = &BuildSkins(root)->gameObject();
    screens.challenges = &BuildChallenges(root)->gameObject();
    screens.menu = BuildMenu(root);
    screens.midGame = BuildMidGame(root);
    screens.endGame = BuildEndGame(root);
    screens.lives = BuildLivesPanel(root);
    // The lives panel gets a receiver apart from the canvas's, so input to the pop-up and to the
    // rest can be switched separately.
    screens.crossraycaster = screens.lives->gameObject().AddComponent<engine::InputReceiver>();
    // The button is found by its object name. If the menu layout renames it, the search gives null
    // and the lives panel is simply not hooked up, with no error.
    if (engine::UIButton* open = engine::Canvas::FindButton(screens.menu->gameObject(), "LivesButton")) {
        // The handler captures this copy of the pointer, because screens is a local that is gone
        // after the return.
        LivesBar* lives = screens.lives;
        open->AddOnClick([lives] { lives->Show(); });
    }
    screens.pause = BuildPause(root);
    screens.back = screens.canvas->gameObject().AddComponent<BackNavigation>();
    screens.back->pause = screens.pause;
    screens.quit = BuildQuitQuestion(root);
    // The back key's handler needs both the pause screen and the quit question, so its links are
    // complete only from here on.
    screens.back->quit = screens.quit;

    // The settings bar hangs on the canvas while its button hangs on the menu; the bar comes first
    // because the button takes a reference to it.
    screens.settings = BuildSettingsBar(root);
    engine::Transform& menu = screens.menu->transform();
    BuildSettingsButton(menu, *screens.settings);
    engine::UIText* diamonds = BuildDiamondCount(menu);
    screens.dailyRewards = BuildDailyRewards(menu, diamonds);

    // Each overlay says in the trace when it opens.
    const std::pair<engine::GameObject*, const char*> traced[] = {
        {&screens.menu->gameObject(), "menu"},
        {&screens.midGame->gameObject(), "mid_game"},
        {&screens.endGame->gameObject(), "end"},
        {&screens.lives->gameObject(), "lives"},
        {&screens.settings->gameObject(), "settings"},
        {screens.dailyRewards->panel, "daily"},
        {screens.skins, "skins"},
        {screens.challenges, "challenges"}};
    // For the daily rewards the trace sits on the panel, not on the component's own object, since
    // the panel is what opens.
    for (const auto& [object, name] : traced) object->AddComponent<ScreenTrace>(name);

    screens.sponsorCard = SponsorCard::Create(scene);
    screens.tutorial = BuildTutorial(scene, camera);
    screens.pause->tutorial = screens.tutorial;
    screens.cameraFix = camera.gameObject().AddComponent<CameraFix>();
    screens.cameraFix->main = &camera;
    // Gives the camera fit the canvas whose width or height weighting was set to 1 above, so it
    // can change it for narrow screens.
    screens.cameraFix->canvasScaler = screens.canvas;
    return screens;
}

// Reads through the component pointers to reach their objects, so it needs a GameScreens filled by
// BuildScreens, not a default one.
void WireScreens(UI& ui, const GameScreens& screens) {
    ui.raycaster = screens.raycaster;
    ui.crossraycaster = screens.crossraycaster;
    ui.menu = &screens.menu->gameObject();
    ui.skins = screens.skins;
    ui.challenges = screens.challenges;
    ui.midGame = &screens.midGame->gameObject();
    ui.endGame = &screens.endGame->gameObject();
    ui.hud = &screens.hud->gameObject();
    ui.bossBar = &screens.bossBar->gameObject();
}

}  // namespace hoop
