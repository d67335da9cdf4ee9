#pragma once
#include "engine/scene/Component.h"

namespace engine {

// The switch that lets a canvas take touches: the buttons and raycast targets on this object
// and below receive touches only while an InputReceiver on them or above is active and
// enabled. With every receiver off the canvas takes no touch, and all touches go to the game
// (the steering). Put one on the canvas root, or one on each screen that switches its own.
class InputReceiver : public Component {};

}  // namespace engine
