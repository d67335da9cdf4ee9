#pragma once
#include <cstdint>
#include <memory>
#include <string>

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

  private:
    engine::Scene scene_;
    std::unique_ptr<Autopilot> autopilot_;
    std::unique_ptr<RunDriver> driver_;
    std::int64_t frames_ = 0;
    Options options_;  // --show opens its screen once the first frame has shown the menu
};

}  // namespace app
