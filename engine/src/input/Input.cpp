/*
 * Turns successive finger states into a held flag, press and release edges and a position.
 */
#include "engine/input/Input.h"

namespace engine {

void Input::SetFinger(bool down, glm::vec2 position) {
    if (down && !down_) pressed_ = true;
    if (!down && down_) released_ = true;
    down_ = down;
    if (down || released_) position_ = position;
}

}  // namespace engine
