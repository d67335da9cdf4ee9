#include "ui/PicturesAhead.h"

#include "engine/platform/HelperThreads.h"
#include "engine/render/Texture.h"
#include "ui/ChoiceSprites.h"
#include "ui/IconSprites.h"
#include "ui/ScreenSprites.h"

namespace hoop {

// Latest needed first: the screens, built meanwhile, ask for them from the other end, so that
// the two threads meet in the middle rather than wait on the same picture.
PicturesAhead::PicturesAhead()
    : painter_(std::async(engine::HelperLaunch(), [] {
          ScreenSprites::Hand()->EnsurePainted();
          IconSprites::Diamond()->EnsurePainted();
          IconSprites::Gear()->EnsurePainted();
          IconSprites::NoEntry()->EnsurePainted();
          IconSprites::VibrateOff()->EnsurePainted();
          IconSprites::VibrateOn()->EnsurePainted();
          IconSprites::MusicOff()->EnsurePainted();
          IconSprites::MusicOn()->EnsurePainted();
          IconSprites::SoundOff()->EnsurePainted();
          IconSprites::SoundOn()->EnsurePainted();
          ScreenSprites::Video()->EnsurePainted();
          ScreenSprites::Ball()->EnsurePainted();
          ScreenSprites::Heart()->EnsurePainted();
          ChoiceSprites::Trophy()->EnsurePainted();
          ChoiceSprites::Tick()->EnsurePainted();
          ChoiceSprites::Padlock()->EnsurePainted();
          ChoiceSprites::Diamond()->EnsurePainted();
      })) {}

PicturesAhead::~PicturesAhead() {
    // A deferred painter never runs: the pictures are painted as they are first drawn.
    if (engine::kHelperThreads) painter_.wait();
}

}  // namespace hoop
