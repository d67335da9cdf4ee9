#pragma once
#include <string>
#include <vector>

namespace hoop {

// The A/B cohorts the game changes for, compared exactly; any other name is the default group.
struct Cohort {
    static inline const std::string levelsCountdown = "Levels countdown";
    static inline const std::string newObstacles = "New obstacles";
    static inline const std::string skipBossLevel = "Skip boss level";
};

// The publisher's settings record; the tuning panel reads the names of the running A/B tests.
struct PublisherSettings {
    std::vector<std::string> abTests = {Cohort::levelsCountdown, Cohort::newObstacles, Cohort::skipBossLevel};
};

}  // namespace hoop
