#pragma once
#include "engine/scene/Component.h"

namespace hoop {

// Marks the booster pick-up. A ball of the snake entering its trigger (layer 9, with no loose
// ball on it) gives the snake the booster; the pad itself does nothing.
class Booster : public engine::Component {};

}  // namespace hoop
