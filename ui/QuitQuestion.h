#pragma once
#include "engine/scene/Component.h"

namespace hoop {

// The question the back key asks on the bare menu before the app closes: a panel over the
// shaded menu with a way to stay and a way out. The screen's object is inactive while hidden.
class QuitQuestion : public engine::Component {
  public:
    bool showing() const;
    // The player chose to leave; the app closes before its next frame.
    bool chosen() const { return chosen_; }

    void Ask();
    void Stay();
    void Quit();

  private:
    bool chosen_ = false;
};

}  // namespace hoop
