#pragma once
#include <string>

#include "engine/services/Haptics.h"

namespace testing_support {

// Writes each impact as a letter: "L" light, "M" medium, "V" the device's vibration.
class RecordingHaptics final : public engine::Haptics {
  public:
    void Light() override { impacts += 'L'; }
    void Medium() override { impacts += 'M'; }
    void Vibrate() override { impacts += 'V'; }
    std::string impacts;
};

}  // namespace testing_support
