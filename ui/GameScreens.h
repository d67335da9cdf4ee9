#pragma once

namespace engine {
class Camera;
class Canvas;
class GameObject;
class InputReceiver;
class Scene;
}  // namespace engine

namespace hoop {

class BackNavigation;
class BossBar;
class CameraFix;
class DailyRewards;
class EndGameUI;
class LivesBar;
class MenuUI;
class MidGameUI;
class PauseUI;
class ProgressBar;
class QuitQuestion;
class SettingsBar;
class SponsorCard;
class Tutorial;
class UI;

// Everything the player sees over the world: one screen canvas with the HUD, the boss bar and
// the overlays (menu, skins, challenges, mid-game offer, end screen, lives panel, pause screen),
// the sponsor card's own canvas,
// the swipe hint in the world, and the camera fit.
struct GameScreens {
    engine::Canvas* canvas = nullptr;
    engine::InputReceiver* raycaster = nullptr;       // the canvas's own
    engine::InputReceiver* crossraycaster = nullptr;  // the lives pop-up's
    engine::GameObject* skins = nullptr;
    engine::GameObject* challenges = nullptr;
    ProgressBar* hud = nullptr;
    BossBar* bossBar = nullptr;
    MenuUI* menu = nullptr;
    MidGameUI* midGame = nullptr;
    EndGameUI* endGame = nullptr;
    LivesBar* lives = nullptr;
    DailyRewards* dailyRewards = nullptr;
    SettingsBar* settings = nullptr;
    SponsorCard* sponsorCard = nullptr;
    PauseUI* pause = nullptr;
    QuitQuestion* quit = nullptr;    // asked on the bare menu before the app closes
    BackNavigation* back = nullptr;  // what the back key does
    Tutorial* tutorial = nullptr;
    CameraFix* cameraFix = nullptr;
};

// Builds the screens. Build them before the controller, so that the HUD is set up first.
GameScreens BuildScreens(engine::Scene& scene, engine::Camera& camera);
// Hands the screens and the input receivers to the screen switcher.
void WireScreens(UI& ui, const GameScreens& screens);

}  // namespace hoop
