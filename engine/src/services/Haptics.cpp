/*
 * Keeps one process-wide haptics backend behind a pointer that is never null: before Install, or
 * after Install(nullptr), calls reach a do-nothing object.
 */
#include "engine/services/Haptics.h"

namespace engine {

namespace {

class NullHaptics final : public Haptics {
  public:
    void Light() override {}
    void Medium() override {}
    void Vibrate() override {}
};

NullHaptics nullHaptics;
Haptics* installed = &nullHaptics;

}  // namespace

Haptics& Haptics::Current() {
    return *installed;
}

void Haptics::Install(Haptics* backend) {
    installed = backend != nullptr ? backend : &nullHaptics;
}

}  // namespace engine
