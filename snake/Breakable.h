#pragma once
#include "engine/scene/Component.h"

namespace hoop {

// What a ball in fever breaks when it runs into it. The level's obstacles implement it.
class Breakable : public engine::Component {
  public:
    virtual void Explode() = 0;
};

}  // namespace hoop
