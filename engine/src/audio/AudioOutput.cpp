/*
 * Holds one process-wide audio output, silent until another is installed, so callers of Current
 * never meet a null.
 */
#include "engine/audio/AudioOutput.h"

#include <cmath>

#include "engine/audio/SilentAudioOutput.h"

namespace engine {

namespace {
std::unique_ptr<AudioOutput>& Installed() {
    static std::unique_ptr<AudioOutput> output = std::make_unique<SilentAudioOutput>();
    return output;
}
}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::Install(std::unique_ptr<AudioOutput> output) {
    if (!output) output = std::make_unique<SilentAudioOutput>();
    // After the swap the parameter holds the previous output, which the caller then owns.
    Installed().swap(output);
    return output;
}

AudioOutput& AudioOutput::Current() {
    return *Installed();
}

float SanitizeVolume(float volume) {
    return std::isfinite(volume) && volume > 0 ? volume : 0.0f;
}

}  // namespace engine
