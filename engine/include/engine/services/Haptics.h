#pragma once

namespace engine {

// Haptic impacts in two strengths, and the device's own vibration (a long full buzz, as a phone
// vibrates for a call) for the big moments. The game asks Haptics::Current() and never learns which
// backend answers: until the platform layer installs one (SDL rumble), a null backend swallows
// every impact, so headless runs and tests need nothing.
class Haptics {
  public:
    virtual ~Haptics() = default;
    virtual void Light() = 0;
    virtual void Medium() = 0;
    virtual void Vibrate() = 0;

    static Haptics& Current();
    // `backend` is not owned and must outlive its installation; nullptr brings the null backend back.
    static void Install(Haptics* backend);
};

}  // namespace engine
