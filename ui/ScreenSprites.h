#pragma once
#include <memory>

namespace engine {
class Texture;
}

namespace hoop {

// Pictures the screens draw, painted once in code: the swipe hint's hand and the lives heart.
// Each call returns the same shared texture.
class ScreenSprites {
  public:
    // A white pointing hand with a dark outline, finger up.
    static const std::shared_ptr<engine::Texture>& Hand();
    // A white heart on a transparent ground.
    static const std::shared_ptr<engine::Texture>& Heart();
};

}  // namespace hoop
