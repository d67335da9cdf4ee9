#pragma once
// The builders of the single screens, each placing its widgets and wiring its buttons.

namespace engine {
class Camera;
class GameObject;
class Transform;
class UIButton;
class UIText;
}  // namespace engine

namespace hoop {

class BossBar;
class ChallengesUI;
class DailyRewards;
class EndGameUI;
class LivesBar;
class MenuUI;
class MidGameUI;
class PauseUI;
class ProgressBar;
class QuitQuestion;
class SkinsUI;
class SettingsBar;

ProgressBar* BuildHud(engine::Transform& canvas, engine::Camera& camera);
BossBar* BuildBossBar(engine::Transform& canvas, ProgressBar& hud);
// The menu; its "LivesButton" is wired to the lives pop-up by the caller.
MenuUI* BuildMenu(engine::Transform& canvas);
LivesBar* BuildLivesPanel(engine::Transform& canvas);
// The menu's diamond count, and the reward calendar that covers the menu when it is offered
// (built into the menu last, so it lies over the menu's buttons).
engine::UIText* BuildDiamondCount(engine::Transform& menu);
DailyRewards* BuildDailyRewards(engine::Transform& menu, engine::UIText* diamondCount);
// The settings pop-up over the menu, and the menu's corner button that opens it.
SettingsBar* BuildSettingsBar(engine::Transform& canvas);
engine::UIButton* BuildSettingsButton(engine::Transform& menu, SettingsBar& settings);
MidGameUI* BuildMidGame(engine::Transform& canvas);
EndGameUI* BuildEndGame(engine::Transform& canvas);
// The balls of the skins screen take their skins from the controller when the screen opens.
SkinsUI* BuildSkins(engine::Transform& canvas);
ChallengesUI* BuildChallenges(engine::Transform& canvas);
PauseUI* BuildPause(engine::Transform& canvas);
QuitQuestion* BuildQuitQuestion(engine::Transform& canvas);

// A screen object stretched over the canvas, inactive until the switcher shows it.
engine::GameObject* ScreenObject(engine::Transform& canvas, const char* name);

}  // namespace hoop
