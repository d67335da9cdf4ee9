#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/Autopilot.h"
#include "app/CommandLine.h"
#include "app/Playback.h"
#include "app/Recorder.h"
#include "app/RunDriver.h"
#include "app/RunSummary.h"
#include "engine/scene/Scene.h"

namespace app {

// One run of the game, windowed or headless, from its seed (the shared and the sound generators):
// the scene with the game in it, the trace's clock, the bot and button presser when a bot plays,
// or a recording played back instead. With a trace or a recording file the run records itself.
class Session {
  public:
    Session(const Options& options, std::uint64_t seed, std::unique_ptr<Playback> playback = nullptr);
    ~Session();

    engine::Scene& scene() { return scene_; }
    // Presses and steers for the bot, if one plays, then runs one frame of `seconds`. A played
    // back frame takes its input and its length from the recording instead.
    void Frame(float seconds);
    // The window lost or got the focus, or its back key was pressed, before the coming frame (the
    // pause screen takes them); true once the player chose to quit.
    bool OnWindow(const WindowFlags& flags);
    // The bot's attempts are done, or the recording is played out or has parted from the run.
    bool done() const;
    // Writes the recording's end and, when playing back, compares the end with the recorded one.
    void Finish();
    const Playback* playback() const { return playback_.get(); }
    RunSummary Summary(double wallSeconds) const;
    // A command-line fault found once the scene was built (one line), or "".
    const std::string& problem() const { return problem_; }
    // The recording's file did not take it all (said on stderr when the run finished).
    bool outputFailed() const { return outputFailed_; }

  private:
    // Sums up the frame before and starts this one's accounting, once a frame: from the window's
    // events, or else from the frame itself.
    void BeginFrame();
    RecordingEnd End() const;

    engine::Scene scene_;
    std::unique_ptr<Playback> playback_;
    std::unique_ptr<Recorder> recorder_;
    std::unique_ptr<Autopilot> autopilot_;
    std::unique_ptr<RunDriver> driver_;
    std::int64_t frames_ = 0;
    bool frameBegun_ = false;
    Options options_;  // --show opens its screen once the first frame has shown the menu
    std::vector<std::pair<std::string, std::string>> tunings_;  // set after the first frame
    std::string problem_;
    bool outputFailed_ = false;
};

}  // namespace app
