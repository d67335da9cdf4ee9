#pragma once
#include <cstdint>

namespace hoop {

// The run's state. OMC is declared for completeness; nothing enters it.
enum class State : std::int32_t { Initial = 0, Starting = 1, Playing = 2, Ended = 3, Won = 4, OMC = 5 };

const char* ToString(State state);

}  // namespace hoop
