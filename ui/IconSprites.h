#pragma once
#include <memory>

namespace engine {
class Texture;
}

namespace hoop {

// The icons of the menu, the settings pop-up and the reward calendar, painted once in code.
// Each call returns the same shared texture.
class IconSprites {
  public:
    // A cut gem in blues, for diamond counts (inline sprite 0 of a diamond label).
    static const std::shared_ptr<engine::Texture>& Diamond();
    // A white cog on a transparent ground.
    static const std::shared_ptr<engine::Texture>& Gear();
    // A white no-entry ring with its bar, over the word the remove-adverts button writes.
    static const std::shared_ptr<engine::Texture>& NoEntry();

    // The settings switches: a raised disc with a white symbol; "on" is green, "off" grey
    // with the symbol struck through.
    static const std::shared_ptr<engine::Texture>& SoundOn();
    static const std::shared_ptr<engine::Texture>& SoundOff();
    static const std::shared_ptr<engine::Texture>& MusicOn();
    static const std::shared_ptr<engine::Texture>& MusicOff();
    static const std::shared_ptr<engine::Texture>& VibrateOn();
    static const std::shared_ptr<engine::Texture>& VibrateOff();
};

}  // namespace hoop
