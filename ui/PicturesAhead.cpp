#include "ui/PicturesAhead.h"

#include "ui/ChoiceSprites.h"
#include "ui/IconSprites.h"
#include "ui/ScreenSprites.h"

namespace hoop {

// Latest needed first: the screens, built meanwhile, ask for them from the other end, so that
// the two threads meet in the middle rather than wait on the same picture.
PicturesAhead::PicturesAhead()
    : painter_([] {
          ScreenSprites::Hand();
          IconSprites::Diamond();
          IconSprites::Gear();
          IconSprites::NoEntry();
          IconSprites::VibrateOff();
          IconSprites::VibrateOn();
          IconSprites::MusicOff();
          IconSprites::MusicOn();
          IconSprites::SoundOff();
          IconSprites::SoundOn();
          ScreenSprites::Video();
          ScreenSprites::Ball();
          ScreenSprites::Heart();
          ChoiceSprites::Trophy();
          ChoiceSprites::Tick();
          ChoiceSprites::Padlock();
          ChoiceSprites::Diamond();
      }) {}

}  // namespace hoop
