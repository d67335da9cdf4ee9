#pragma once
#include <cstdint>
#include <string>

namespace app {

// What a headless run prints as its last line.
struct RunSummary {
    int attempts = 0;
    int wins = 0;
    int losses = 0;
    std::int64_t frames = 0;
    double gameSeconds = 0;
    double wallSeconds = 0;
    std::string store;  // the store file, "temporary" (removed after the run) or "memory"

    std::string ToJson() const;
};

}  // namespace app
