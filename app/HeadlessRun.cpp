/*
 * Plays a session frame by frame without a window, then prints its summary as one line of JSON on
 * standard output, while complaints go to standard error. The status is 2 when the session reports
 * a problem at the start, 1 when a replay parts from its recording or an output fails, and 0
 * otherwise. The session lives in an inner block, so it is destroyed before the store is asked for
 * its path and the summary is printed.
 */
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "app/FrameTimes.h"
#include "app/QuitSignals.h"
#include "app/Runs.h"
#include "app/Session.h"
#include "engine/storage/PreferenceStore.h"

namespace app {

namespace {
constexpr std::int64_t kDefaultFrames = 600;
// With --levels and no --frames a run ends with its attempts; a stuck one still ends, after ten
// game minutes an attempt.
constexpr std::int64_t kFramesPerAttemptCap = 36000;
}  // namespace

int ReplayStatus(const Session& session) {
    const Playback* playback = session.playback();
    if (!playback || !playback->partedAt()) return 0;
    std::fprintf(stderr, "hooprun: the replay parts from the recording at frame %lld\n",
                 static_cast<long long>(*playback->partedAt()));
    return 1;
}

int RunHeadless(const Options& options, std::uint64_t seed, bool temporaryStore,
                std::unique_ptr<Playback> playback) {
    const auto wallStart = std::chrono::steady_clock::now();
    RunSummary summary;
    int status = 0;
    {
        // Read before the move below, which leaves `playback` null.
        const std::int64_t recorded = playback ? playback->frames() : 0;
        Session session(options, seed, std::move(playback));
        if (!session.problem().empty()) {
            std::fprintf(stderr, "hooprun: %s\n", session.problem().c_str());
            return 2;
        }
        // An explicit --frames wins, then the recording's length, then the cap: --levels 3 allows
        // at most 3 * 36000 = 108000 frames.
        const std::int64_t frames =
            options.frames.value_or(session.playback() ? recorded
                                    : options.levels   ? std::int64_t{*options.levels} * kFramesPerAttemptCap
                                                       : kDefaultFrames);
        // A played back frame takes its length from the recording.
        FrameTimes frameTimes(options.variedFrames, seed);
        // A quit signal only ends the loop, so Finish and the summary still run.
        for (std::int64_t i = 0; i < frames && !session.done() && !QuitRequested(); ++i)
            session.Frame(frameTimes.Next());
        session.Finish();
        summary = session.Summary(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count());
        status = ReplayStatus(session);
        if (session.outputFailed()) status = std::max(status, 1);
    }
    const auto& store = engine::PreferenceStore::Instance();
    summary.store = temporaryStore ? "temporary" : store.isOpen() ? store.path() : "memory";
    std::printf("%s\n", summary.ToJson().c_str());
    if (!StdoutWritten()) return 1;
    return status;
}

}  // namespace app
