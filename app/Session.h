#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/Autopilot.h"
#include "app/CommandLine.h"
#include "app/RunDriver.h"
#include "app/RunSummary.h"
#include "engine/scene/Scene.h"

namespace app {

// One run of the game, windowed or headless: the scene with the game in it, the trace's clock,
// and the bot and button presser when a bot plays.
class Session {
  public:
    Session(const Options& options, std::uint64_t seed);
    ~Session();

    engine::Scene& scene() { return scene_; }
    // Presses and steers for the bot, if one plays, then runs one frame.
    void Frame(float seconds);
    bool done() const { return driver_ && driver_->done(); }
    RunSummary Summary(double wallSeconds) const;
    // A command-line fault found once the scene was built (one line), or "".
    const std::string& problem() const { return problem_; }

  private:
    engine::Scene scene_;
    std::unique_ptr<Autopilot> autopilot_;
    std::unique_ptr<RunDriver> driver_;
    std::int64_t frames_ = 0;
    Options options_;  // --show opens its screen once the first frame has shown the menu
    std::vector<std::pair<std::string, std::string>> tunings_;  // set after the first frame
    std::string problem_;
};

}  // namespace app
