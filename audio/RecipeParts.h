#pragma once
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SynthBuffer.h"

namespace hoop::recipes {

// A struck note: a sine with two quieter overtones that die away sooner, like a small bell or a
// marimba bar. `length` is how long the fundamental rings.
void Bell(engine::SynthBuffer& buffer, float start, float hz, float gain, float length, float pan = 0);

// A glassy chime: a sine with the inharmonic partials of a small metal bar.
void Chime(engine::SynthBuffer& buffer, float start, float hz, float gain, float length);

// Cleans a one-shot (no DC, loudest sample at `peak`, silent ends) and names it.
engine::AudioClip Finish(engine::SynthBuffer& buffer, float peak, std::string name);

}  // namespace hoop::recipes
