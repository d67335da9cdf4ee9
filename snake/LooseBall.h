#pragma once
#include "engine/scene/Component.h"

namespace hoop {

// Marks a loose ball lying on the platform: a ball of the chain that touches it takes it in
// (anything else on that layer is a booster). The level's pick-up balls carry it.
class LooseBall : public engine::Component {};

}  // namespace hoop
