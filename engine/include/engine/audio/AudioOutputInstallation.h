#pragma once
#include <memory>
#include <utility>

#include "engine/audio/AudioOutput.h"

namespace engine {

// Makes `output` the process's audio output for the life of the guard (null keeps a fresh silent
// one) and puts the previous output back when it ends, on every path out.
class AudioOutputInstallation {
  public:
    explicit AudioOutputInstallation(std::unique_ptr<AudioOutput> output)
        : previous_(AudioOutput::Install(std::move(output))) {}
    ~AudioOutputInstallation() { AudioOutput::Install(std::move(previous_)); }
    AudioOutputInstallation(const AudioOutputInstallation&) = delete;
    AudioOutputInstallation& operator=(const AudioOutputInstallation&) = delete;

  private:
    std::unique_ptr<AudioOutput> previous_;
};

}  // namespace engine
