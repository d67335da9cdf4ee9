#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace hoop {

// The developers' tuning switches. They are class-level, all off by default, and off whenever
// the tuning panel is absent (Instance is null).
class TESTING : public engine::Component {
  public:
    static inline TESTING* Instance = nullptr;

    static inline bool removePlus = false;          // no floating "+n" labels
    static inline bool removeSnakeCounter = false;  // no ball count over the snake
    static inline bool removeFever = false;         // no "FEVER!" label
    static inline bool cheat = false;          // hazards count balls in, obstacles only stop the last ball
    static inline bool trackingPoint = false;  // a marker sprite instead of the balls
    static inline bool removeShadow = false;   // balls cast no shadows
    static inline bool removeTrail = false;    // balls draw no trail
    static inline bool sameColor = false;
    static inline bool removePartsShadow = false;  // pick-ups cast no shadows
    static inline bool removePartsAnim = false;    // pick-ups do not animate

    // Per-platform colours the panel may impose (used where randomColors[i] is false).
    std::vector<glm::vec4> platformColors;
    std::vector<bool> randomColors;

    static bool present() { return Instance != nullptr; }
    // Back to the state without a panel (tests and the run driver).
    static void ResetSwitches() {
        removePlus = removeSnakeCounter = removeFever = cheat = trackingPoint = false;
        removeShadow = removeTrail = sameColor = removePartsShadow = removePartsAnim = false;
    }
};

}  // namespace hoop
