#pragma once
#include <string>

#include "engine/scene/Templates.h"

namespace hoop {

inline const std::string kSoundTemplate = "SoundBase";

// Registers the sound template: a "SoundBase" object with an effects source and a music source
// as children and a SoundBase holding every clip (synthesised on first use, then shared; the
// music when it is first played).
void RegisterSoundTemplate(engine::Templates& templates);

}  // namespace hoop
