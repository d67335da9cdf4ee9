#pragma once
// The builders of the single screens, each placing its widgets and wiring its buttons.

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace hoop {

class BossBar;
class EndGameUI;
class LivesBar;
class MenuUI;
class MidGameUI;
class PauseUI;
class ProgressBar;

ProgressBar* BuildHud(engine::Transform& canvas, engine::Camera& camera);
BossBar* BuildBossBar(engine::Transform& canvas, ProgressBar& hud);
// The menu; its "LivesButton" is wired to the lives pop-up by the caller.
MenuUI* BuildMenu(engine::Transform& canvas);
LivesBar* BuildLivesPanel(engine::Transform& canvas);
MidGameUI* BuildMidGame(engine::Transform& canvas);
EndGameUI* BuildEndGame(engine::Transform& canvas);
PauseUI* BuildPause(engine::Transform& canvas);

// A screen object stretched over the canvas, inactive until the switcher shows it.
engine::GameObject* ScreenObject(engine::Transform& canvas, const char* name);

}  // namespace hoop
