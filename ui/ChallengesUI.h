#pragma once

namespace hoop {

// The challenges screen. Its class-level flag asks it to play the win animation on the won
// challenge's button when it next opens.
class ChallengesUI {
  public:
    static inline bool showWinAnimation = false;
};

}  // namespace hoop
