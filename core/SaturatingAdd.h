#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>

namespace hoop {

// a + b held to the range of a stored count: the store's numbers can be anything a file held, and
// a reward added to the largest of them stays the largest instead of wrapping round.
inline std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    const std::int64_t sum = std::int64_t{a} + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace hoop
