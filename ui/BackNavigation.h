#pragma once
#include "engine/scene/Component.h"

namespace hoop {

class PauseUI;
class QuitQuestion;

// What the back key (Escape on a desktop, the back button on a phone) does, by what is showing,
// the topmost first: an advert or store card is closed once it may be, the pause screen resumes,
// the settings, daily reward or lives pop-up closes, the skins and challenges screens go back to the menu,
// the mid-level screen goes on without its offer, the end screen gives up the run for the menu, a run in play
// pauses, and the menu with nothing over it asks whether to quit (the key again stays). Anything else
// ignores the key.
class BackNavigation : public engine::Component {
  public:
    static inline BackNavigation* Instance = nullptr;

    // Settings.
    PauseUI* pause = nullptr;
    QuitQuestion* quit = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void Back();
    // The player answered the quit question with quit.
    bool quitChosen() const;

  private:
    // Presses the named button on the visible screen the way a finger would; false if it cannot.
    bool Press(engine::GameObject& screen, const char* button);
};

}  // namespace hoop
