/*
 * Turns shake and punch settings into the pieces of a waypoint path: a segment count, a list of
 * segment durations and a list of offsets. Entry i of the durations belongs to entry i of the
 * offsets, so both have to be built with the same count. Each offset list ends in a zero vector,
 * which brings the path back to its start.
 */
#include "ShakePath.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace engine::detail {

int SegmentCount(int vibrato, float duration) {
    const float segments = std::floor(static_cast<float>(vibrato) * duration);
    // The negated test also sends a NaN product to 2. Vibrato 10 over 0.5 s gives 5 segments.
    if (!(segments > 2.0f)) return 2;
    return segments > 10000.0f ? 10000 : static_cast<int>(segments);
}

std::vector<float> SegmentDurations(float duration, int count, bool growing) {
    std::vector<float> durations(static_cast<std::size_t>(count));
    const float n = static_cast<float>(count);
    // The weights i + 1 sum to n(n + 1) / 2, so growing segments still fill the duration: 3 over
    // 1.2 s last 0.2, 0.4 and 0.6 s.
    for (int i = 0; i < count; ++i)
        durations[i] =
            growing ? duration * 2.0f * static_cast<float>(i + 1) / (n * (n + 1.0f)) : duration / n;
    return durations;
}

std::vector<glm::vec3> ShakeOffsets(Random& random, int count, const ShakeShape& shape) {
    std::vector<glm::vec3> offsets;
    offsets.reserve(static_cast<std::size_t>(count));
    const float r = shape.randomness;
    float magnitude = shape.perAxis ? glm::length(shape.strength) : shape.strength.x;
    const float decay = shape.fadeOut ? magnitude / static_cast<float>(count) : 0.0f;
    glm::vec3 limit = shape.strength;
    float angle = random.Range(0.0f, 360.0f);
    for (int i = 0; i < count - 1; ++i) {
        // The half turn throws each offset to roughly the opposite side. With r = 90, an angle of
        // 30 becomes -240 to -60, or -150 to -60 when harmonic.
        if (i > 0) angle = angle - 180.0f + (shape.harmonic ? random.Range(0.0f, r) : random.Range(-r, r));
        const float a = glm::radians(angle);
        glm::vec3 offset(magnitude * std::cos(a), magnitude * std::sin(a), 0.0f);
        if (shape.threeD) {
            const float yaw = glm::radians(random.Range(-r, r));
            offset = glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f)) * offset;
        }
        if (shape.perAxis) {
            offset = glm::clamp(offset, -glm::abs(limit), glm::abs(limit));
            const float length = glm::length(offset);
            offset = length > 0.0f ? offset * (magnitude / length) : glm::vec3(0.0f);
        }
        offsets.push_back(offset);
        magnitude -= decay;
        if (shape.perAxis) {
            const float length = glm::length(limit);
            if (length > magnitude) limit = magnitude > 0.0f ? limit * (magnitude / length) : glm::vec3(0.0f);
        }
    }
    offsets.emplace_back(0.0f);
    return offsets;
}

std::vector<glm::vec3> PunchOffsets(const glm::vec3& punch, int count, float elasticity) {
    std::vector<glm::vec3> offsets;
    offsets.reserve(static_cast<std::size_t>(count));
    const float strength = glm::length(punch);
    const glm::vec3 direction = strength > 0.0f ? punch / strength : glm::vec3(0.0f);
    const float decay = strength / static_cast<float>(count);
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    float size = strength;
    for (int i = 0; i < count - 1; ++i) {
        // A punch of length 4 with count 4 and elasticity 0.5 gives 4, -1.5, 2, 0 along its
        // direction.
        if (i == 0)
            offsets.push_back(punch);
        else if (i % 2 == 1)
            offsets.push_back(-direction * (size * elasticity));
        else
            offsets.push_back(direction * size);
        size -= decay;
    }
    offsets.emplace_back(0.0f);
    return offsets;
}

}  // namespace engine::detail
