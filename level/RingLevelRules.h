#pragma once
#include <string>

namespace hoop {

// What the level number and the cohort change about the funnel and boss rings.
inline const std::string kSkipBossCohort = "Skip boss level";

// Every third level the funnel and boss rings swing sideways.
inline bool IsSwingLevel(int level) {
    return level % 3 == 0;
}
// From level 10 on their discs spin or sway, when the template lets them.
inline bool IsTurnLevel(int level) {
    return level >= 10;
}
// In the skip cohort the boss lids of every third level keep opening and closing.
inline bool LidsKeepMoving(const std::string& cohort, int level) {
    return cohort == kSkipBossCohort && level % 3 == 0;
}

}  // namespace hoop
