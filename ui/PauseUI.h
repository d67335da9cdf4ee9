#pragma once
#include "engine/scene/Component.h"

namespace engine {
class InputReceiver;
}

namespace hoop {

class Tutorial;

// The pause screen over a run in play: the run's clock stands still behind it until the player
// resumes or leaves for the menu. Losing the window's focus pauses a run this way too, so the
// player comes back to this screen; anywhere else a lost focus only stops the clock, and the
// clock starts again when the focus returns.
// The screen's object is inactive while hidden; BackNavigation::Instance->pause finds it.
class PauseUI : public engine::Component {
  public:
    // Settings.
    engine::InputReceiver* raycaster = nullptr;  // on while the screen is shown
    Tutorial* tutorial = nullptr;                // the swipe hint, put away with a given-up run

    void OnEnable() override;
    void OnDisable() override;

    // A run is being played with nothing over it: state Starting or Playing, no other screen
    // or advert showing.
    bool CanPause() const;
    bool showing() const;

    // Shows the screen and stops the clock when a run can be paused; true if it did.
    bool Pause();
    void Resume();
    // Gives up the run and shows the menu over a fresh first platform of the stored level.
    void ToMenu();

    void OnFocusLost();
    void OnFocusGained();

  private:
    bool clockStoppedByFocus_ = false;
};

}  // namespace hoop
