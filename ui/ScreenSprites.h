#pragma once
#include <memory>

namespace engine {
class Texture;
}

namespace hoop {

// Pictures the screens draw, painted once in code: the swipe hint's hand, the lives heart, the
// video mark of the offers paid by watching and a glossy ball.
// Each call returns the same shared texture.
class ScreenSprites {
  public:
    // A white pointing hand with a dark outline, finger up.
    static const std::shared_ptr<engine::Texture>& Hand();
    // A white heart on a transparent ground.
    static const std::shared_ptr<engine::Texture>& Heart();
    // A white screen with a play triangle cut out of it, on a transparent ground.
    static const std::shared_ptr<engine::Texture>& Video();
    // A white ball lit from the top left with a highlight and a darker rim: tinted, a ball of
    // that colour.
    static const std::shared_ptr<engine::Texture>& Ball();
};

}  // namespace hoop
