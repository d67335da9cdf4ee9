#pragma once
#include <functional>
#include <optional>

#include "core/DateTime.h"

namespace hoop {

// The device's local date and time as the game reads it. A run may start it at a chosen local
// moment instead (tests, bots and screenshots need a known day); it then runs on with the
// seconds the given source counts, the game's own time, so a headless run stays repeatable.
class LocalClock {
  public:
    static DateTime Now();
    // From now on Now() is `localStart` plus what `seconds` has counted since this call.
    static void StartAt(const DateTime& localStart, std::function<double()> seconds);
    // Back to the device's clock.
    static void UseDevice();

  private:
    static inline std::optional<DateTime> start_;
    static inline std::function<double()> seconds_;
    static inline double secondsAtStart_ = 0.0;
};

}  // namespace hoop
