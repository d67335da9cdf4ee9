#pragma once

namespace engine {

// Attack-decay-sustain-release loudness shape, times in seconds. The level rises from 0 to 1
// over `attack` (an S-curve, so there is no click), falls towards `sustain` over `decay`, stays
// there for `hold` and falls to 0 over `release`. Decay and release bend like a struck or
// plucked sound: fast at first, then slower. The level is exactly 0 at both ends.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0;  // 0..1
    float hold = 0;
    float release = 0.05f;

    float Length() const;
    float Level(float seconds) const;
};

}  // namespace engine
