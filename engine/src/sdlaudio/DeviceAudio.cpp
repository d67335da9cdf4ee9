/*
 * Opens the SDL output behind the AudioOutput interface, so callers need no SDL types.
 */
#include "engine/sdlaudio/DeviceAudio.h"

#include "sdlaudio/SdlAudioOutput.h"

namespace engine {

std::unique_ptr<AudioOutput> OpenDeviceAudio(int bufferFrames, std::string* error) {
    return SdlAudioOutput::Open(bufferFrames, error);
}

}  // namespace engine
