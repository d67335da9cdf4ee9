#pragma once
#include "engine/scene/Component.h"

namespace hoop {

// The swipe hint of the first level, shown when the first run starts and hidden by the first
// touch.
class Tutorial : public engine::Component {
  public:
    bool shown = false;

    void Show();
    void Hide();
};

}  // namespace hoop
