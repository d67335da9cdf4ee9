/*
 * Passes on the device's time until StartAt stores a moment, then adds the seconds counted since
 * to that moment, until UseDevice clears it.
 */
#include "core/LocalClock.h"

#include <cmath>
#include <cstdint>

namespace hoop {

DateTime LocalClock::Now() {
    if (!start_) return DateTime::Now();
    // Without a source the clock stands still at the start moment.
    const double elapsed = seconds_ ? seconds_() - secondsAtStart_ : 0.0;
    const auto ticks = static_cast<std::int64_t>(std::llround(elapsed * DateTime::kTicksPerSecond));
    return {start_->ticks + ticks, DateTime::Kind::Local};
}

void LocalClock::StartAt(const DateTime& localStart, std::function<double()> seconds) {
    start_ = DateTime{localStart.ticks, DateTime::Kind::Local};
    seconds_ = std::move(seconds);
    secondsAtStart_ = seconds_ ? seconds_() : 0.0;
}

void LocalClock::UseDevice() {
    start_.reset();
    seconds_ = {};
    secondsAtStart_ = 0.0;
}

}  // namespace hoop
