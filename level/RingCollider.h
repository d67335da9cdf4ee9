#pragma once
#include "engine/scene/Component.h"

namespace hoop {

class Rings;

// The trigger volume under a ring's hole. Every ball that enters is judged once, by its
// distance from the disc's centre alone: in the ring, or missed. Its life in play ends there.
class RingCollider : public engine::Component {
  public:
    Rings* ringBase = nullptr;  // setting: the ring this volume belongs to

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace hoop
