#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/random/Random.h"

namespace engine::detail {

// max(2, floor(vibrato x duration)) segments.
int SegmentCount(int vibrato, float duration);
// Segment lengths: equal, or growing in proportion to 1, 2, ..., N (shakes fading out, punches).
std::vector<float> SegmentDurations(float duration, int count, bool growing);

struct ShakeShape {
    glm::vec3 strength{1.0f};  // per axis when `perAxis`, else strength.x for every direction
    bool perAxis = false;
    float randomness = 90.0f;  // degrees
    bool fadeOut = true;
    bool threeD = true;     // turn each offset about the vertical axis as well
    bool harmonic = false;  // later directions turn by U(0, r) rather than U(-r, r)
};

// Offsets from the start value, one per segment; the last is always zero.
std::vector<glm::vec3> ShakeOffsets(Random& random, int count, const ShakeShape& shape);
std::vector<glm::vec3> PunchOffsets(const glm::vec3& punch, int count, float elasticity);

}  // namespace engine::detail
