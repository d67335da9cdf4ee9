#pragma once

namespace hoop {

// Haptic impacts, given only while the player's vibration switch is on.
void LightImpact();
void MediumImpact();

}  // namespace hoop
