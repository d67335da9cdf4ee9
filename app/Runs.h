#pragma once
#include <cstdint>
#include <string>

#include "app/CommandLine.h"

namespace app {

// No window, no GL, no audio device; a fixed 60 frames a second. Prints the summary line, which
// says whether the store was a temporary one.
int RunHeadless(const Options& options, std::uint64_t seed, bool temporaryStore);
// A window with the renderer and the sound device (or SDL's offscreen driver for screenshots).
int RunWindowed(const Options& options, std::uint64_t seed);
// One line on standard error, "hooprun: " first: how the app says what went wrong.
void SayOnStderr(const std::string& message);

}  // namespace app
