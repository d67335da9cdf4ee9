#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/Playback.h"

namespace app {

class Session;

// No window, no GL, no audio device; a fixed 60 frames a second (a played back run: as fast as
// it goes, with the recorded frame times). Prints the summary line, which says whether the store
// was a temporary one.
int RunHeadless(const Options& options, std::uint64_t seed, bool temporaryStore,
                std::unique_ptr<Playback> playback = nullptr);
// A window with the renderer and the sound device (or SDL's offscreen driver for screenshots),
// driven a frame at a time by engine::RunFrames: in the browser this never returns, and the
// status goes to the page. `storesReady`, if given, is called once the window is made and before
// anything reads the stores; `closing`, if given, once the game is over: it takes the game's
// status and gives the one to end with.
int RunWindowed(const Options& options, std::uint64_t seed, std::unique_ptr<Playback> playback = nullptr,
                const std::function<void()>& storesReady = {}, const std::function<int(int)>& closing = {});
// A recording read and the process made ready to play it: its seed drawn, its services and
// cohort chosen and a copy of its store loaded in memory. No playback, and a reason, when refused.
struct PreparedReplay {
    Options options;
    std::uint64_t seed = 0;
    std::unique_ptr<Playback> playback;
    std::string error;
};
PreparedReplay PrepareReplay(const Options& given, const std::string& path);
// Plays the recording of --replay back (exit 2 when it is refused, 1 when the run parts from it).
int RunReplay(const Options& options);
// Says where a played back run parted from its recording: 1 if it did, else 0.
int ReplayStatus(const Session& session);
// One line on standard error, "hooprun: " first: how the app says what went wrong.
void SayOnStderr(const std::string& message);
// Flushes standard output; false, once said on standard error, when what was written there was
// lost (a full disk, a closed pipe's reader gone).
bool StdoutWritten();

}  // namespace app
