#pragma once
#include <memory>

namespace engine {
class Texture;
}

namespace hoop {

// The marks of the skins and challenges screens, painted once in code, white on a transparent
// ground so that an image's colour tints them. Each call returns the same shared texture.
class ChoiceSprites {
  public:
    // A closed padlock: shackle over a body with a keyhole cut out.
    static const std::shared_ptr<engine::Texture>& Padlock();
    // A cut gem, the mark of diamonds.
    static const std::shared_ptr<engine::Texture>& Diamond();
    // A tick, on a won challenge.
    static const std::shared_ptr<engine::Texture>& Tick();
    // A cup with two handles on a foot, the mark of the challenges.
    static const std::shared_ptr<engine::Texture>& Trophy();
    // A play triangle pointing right, on a video offer.
    static const std::shared_ptr<engine::Texture>& Video();
};

}  // namespace hoop
