/*
 * Gives out one frame length per call, drawing from the generator only when lengths vary.
 */
#include "app/FrameTimes.h"

#include "engine/time/Time.h"

namespace app {

FrameTimes::FrameTimes(bool varied, std::uint64_t seed) : varied_(varied), random_(seed ^ 0x5EEDF4A3Eull) {}

float FrameTimes::Next() {
    return varied_ ? random_.Range(kShortest, kLongest) : engine::Time::kDefaultStep;
}

}  // namespace app
