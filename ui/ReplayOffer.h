#pragma once

namespace hoop {

// The app's offer to play the last run again, behind the menu's "Replay last run" button. Runs
// that cannot show a replay (headless ones, or a replay itself) have none, and the button does
// nothing there; it is shown all the same, so that every run's menu looks and takes taps alike.
class ReplayOffer {
  public:
    static inline ReplayOffer* Instance = nullptr;
    // What the player is told on the menu when the offer has nothing to show.
    static constexpr const char* kCannotPlay = "The last run can't be replayed";
    static constexpr const char* kNothingYet = "No run to replay yet";

    virtual ~ReplayOffer() = default;
    virtual void ReplayLastRun() = 0;
};

}  // namespace hoop
