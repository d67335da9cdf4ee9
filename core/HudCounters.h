#pragma once
#include "engine/scene/Component.h"

namespace hoop {

// The HUD's score as the balls and the level pieces update it. The HUD implements it; callers
// find it in the scene's RunContext.
class HudCounters : public engine::Component {
  public:
    virtual void UpdateScore() = 0;
};

}  // namespace hoop
