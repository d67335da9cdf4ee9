#pragma once
#include "engine/scene/Component.h"

namespace engine {
class InputReceiver;
}

namespace hoop {

// The screen switcher: shows and hides the full-screen overlays and turns their touch input on
// and off (off while a run is played, so touches go to the steering). Its first frame builds the
// first level.
class UI : public engine::Component {
  public:
    static inline UI* Instance = nullptr;

    // Settings: the overlay canvas's two input receivers, switched together (either may be
    // absent), and the overlay screens (objects activated and deactivated).
    engine::InputReceiver* raycaster = nullptr;
    engine::InputReceiver* crossraycaster = nullptr;
    engine::GameObject* menu = nullptr;
    engine::GameObject* skins = nullptr;
    engine::GameObject* challenges = nullptr;
    engine::GameObject* midGame = nullptr;
    engine::GameObject* endGame = nullptr;
    // The HUD and the boss bar, hidden while a full-screen screen (skins, challenges) is open.
    engine::GameObject* hud = nullptr;
    engine::GameObject* bossBar = nullptr;

    // The overlay canvas takes touches (true without receivers).
    bool inputEnabled() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Play();
    void PlayAction();
    void PlaySwipe();
    void ShowEnd();
    void ShowMenu();
    void ShowWin();
    void ShowSkins();
    void HideSkins();
    void ShowChallenges();
    void HideChallenges();
    void PlayChallenge();
    void BackToChallenge();

  private:
    static void Show(engine::GameObject* screen, bool visible);
    // Shows or hides a screen that covers the whole world, and the HUD under it the other way.
    void ShowFullScreen(engine::GameObject* screen, bool visible);
    void SetInput(bool on);
    void HidePlayScreens();
    bool hudCovered_ = false;
    bool bossBarWasActive_ = false;
};

}  // namespace hoop
