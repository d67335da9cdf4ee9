#pragma once
#include <memory>

#include "engine/services/Haptics.h"

namespace engine {

// Haptics through SDL on the first device that can rumble (a phone's vibrator, a game pad).
// Null when there is none: the game then keeps the silent backend.
std::unique_ptr<Haptics> OpenDeviceHaptics();

}  // namespace engine
