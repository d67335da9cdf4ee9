#pragma once

namespace hoop {

// Haptic impacts and the device's vibration, given only while the player's vibration switch is on.
void LightImpact();
void MediumImpact();
void Vibrate();

}  // namespace hoop
