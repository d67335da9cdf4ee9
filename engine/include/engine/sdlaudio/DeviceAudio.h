#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioOutput.h"

namespace engine {

// The sound device as an AudioOutput (SDL underneath, which this header keeps to itself). Only
// the app opens it, and only when it has a window: headless runs open no device. Null, with the
// reason in `error`, when there is no device to open.
std::unique_ptr<AudioOutput> OpenDeviceAudio(int bufferFrames = 1024, std::string* error = nullptr);

}  // namespace engine
