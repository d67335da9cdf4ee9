/*
 * Reads the stored vibration switch anew before each haptic call, so a change of the setting holds
 * from the next impact on.
 */
#include "core/HapticFeedback.h"

#include "core/Main.h"
#include "engine/services/Haptics.h"

namespace hoop {

void LightImpact() {
    if (Main::vibrate()) engine::Haptics::Current().Light();
}

void MediumImpact() {
    if (Main::vibrate()) engine::Haptics::Current().Medium();
}

void Vibrate() {
    if (Main::vibrate()) engine::Haptics::Current().Vibrate();
}

}  // namespace hoop
