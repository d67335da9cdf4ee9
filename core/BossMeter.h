#pragma once
#include "engine/scene/Component.h"

namespace hoop {

// The boss bar as the boss ring counts its hits: one step down per hit, and how far it has come.
// The boss bar implements it; the boss ring finds it in the scene's RunContext.
class BossMeter : public engine::Component {
  public:
    int currentAmount = 0;
    int maxAmount = 0;

    bool isDone() const { return currentAmount >= maxAmount; }
    virtual void UpdateProgress(bool animated) = 0;
};

}  // namespace hoop
