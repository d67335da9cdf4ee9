#pragma once

namespace engine {

// How a rotation to Euler angles travels.
enum class RotateMode {
    Fast,           // each axis the shortest way (the change wrapped into [-180, 180])
    FastBeyond360,  // the raw difference: a rotation to 720 spins twice
    WorldAxisAdd,   // always relative: the given angles turned about the world axes
    LocalAxisAdd,   // always relative: the given angles turned about the object's own axes
};

struct ShakeOptions {
    bool ignoreZ = false;   // a flat x-y shake (cameras); otherwise each offset also turns about y
    bool harmonic = false;  // each direction turns back by U(0, r) rather than U(-r, r)
};

}  // namespace engine
