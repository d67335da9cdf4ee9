#pragma once
#include "engine/scene/Component.h"

namespace hoop {

// The HUD's counters as the balls and the level pieces update them: the score and the challenge
// counter. The HUD implements it; `Instance` is the same object as `ProgressBar::Instance`.
class HudCounters : public engine::Component {
  public:
    static inline HudCounters* Instance = nullptr;

    virtual void UpdateScore() = 0;
    virtual void UpdateChallenge() = 0;
};

}  // namespace hoop
