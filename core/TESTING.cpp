#include "core/TESTING.h"

#include "engine/render/Color.h"

namespace hoop {

void TESTING::Awake() {
    Instance = this;
    // A panel starts with the HUD and the balls as they are; the fever label and the single
    // colour keep what was set before.
    removePlus = removeSnakeCounter = cheat = trackingPoint = false;
    removeShadow = removeTrail = removePartsShadow = removePartsAnim = false;
    platformColors.assign(kPlatformColorCount, engine::Color::kBlack);
}

void TESTING::OnDestroy() {
    if (Instance != this) return;
    Instance = nullptr;
    ResetSwitches();
}

}  // namespace hoop
