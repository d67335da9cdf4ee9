#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace hoop {

// The developers' tuning switches and the platform colours picked by hand: what gameplay code in
// every folder reads of the tuning panel. The switches are off by default and off whenever no
// panel is in the scene (Instance is null): only a developer run (--dev) puts one there. The panel
// itself, its controls and what they drive, is TESTINGPanel (game/), which derives from this.
class TESTING : public engine::Component {
  public:
    static constexpr int kPlatformColorCount = 10;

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

    // Per platform colour: true while the level rule draws it, else platformColors' pick holds.
    std::vector<bool> randomColors = std::vector<bool>(kPlatformColorCount, true);
    std::vector<glm::vec4> platformColors;

    static bool present() { return Instance != nullptr; }
    // Back to the state without a panel (tests and the run driver).
    static void ResetSwitches() {
        removePlus = removeSnakeCounter = removeFever = cheat = trackingPoint = false;
        removeShadow = removeTrail = sameColor = removePartsShadow = removePartsAnim = false;
    }

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace hoop
