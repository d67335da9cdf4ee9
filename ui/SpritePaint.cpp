/*
 * Builds small pictures in code from distance formulas. A shade function given to Paint combines
 * the shape distances, turns them into soft-edged opacity with Cover and returns a colour for each
 * pixel. Everything works in the same 0..1 units with y up, so a shape keeps its proportions at
 * whatever texture size is asked for.
 */
#include "ui/SpritePaint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"

namespace hoop::paint {

float Capsule(glm::vec2 p, glm::vec2 a, glm::vec2 b, float r) {
    const glm::vec2 pa = p - a, ba = b - a;
    // The clamp keeps the nearest point on the segment, which rounds the ends. `a` and `b` must
    // differ, or this divides zero by zero.
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - r;
}

float RoundBox(glm::vec2 p, glm::vec2 center, glm::vec2 half, float r) {
    const glm::vec2 q = glm::abs(p - center) - half + glm::vec2(r);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

float Disc(glm::vec2 p, glm::vec2 center, float r) {
    return glm::length(p - center) - r;
}

float Convex(glm::vec2 p, std::initializer_list<glm::vec2> corners) {
    float d = -1e9f;
    const glm::vec2* points = corners.begin();
    const std::size_t n = corners.size();
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 a = points[i], b = points[(i + 1) % n];
        const glm::vec2 edge = glm::normalize(b - a);
        // Turning the edge clockwise points outward only for counter-clockwise corners; the other
        // order would swap inside and outside.
        const glm::vec2 outward(edge.y, -edge.x);
        d = std::max(d, glm::dot(p - a, outward));
    }
    return d;
}

float Arc(glm::vec2 p, glm::vec2 center, float r, float half, float spread) {
    const glm::vec2 q = p - center;
    const float angle = std::atan2(q.y, q.x);
    if (std::abs(angle) <= spread) return std::abs(glm::length(q) - r) - half;
    // Past the ends: the distance to the nearer rounded end.
    const glm::vec2 end =
        r * glm::vec2(std::cos(spread), angle > 0.0f ? std::sin(spread) : -std::sin(spread));
    return glm::length(q - end) - half;
}

float Cover(float d, float pixel) {
    // With a pixel of 0.01, d = -0.005 gives 1, d = 0 gives 0.5 and d = 0.005 gives 0.
    return std::clamp(0.5f - d / pixel, 0.0f, 1.0f);
}

std::shared_ptr<engine::Texture> Paint(const char* name, int size,
                                       std::function<glm::vec4(glm::vec2, float)> shade) {
    return engine::Texture::Painted(size, size, name, [size, shade = std::move(shade)] {
        std::vector<std::uint8_t> rgba;
        rgba.reserve(static_cast<std::size_t>(size) * size * 4);
        const float pixel = 1.0f / static_cast<float>(size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // Rows run from the top down while y points up, hence the flip: at size 4 the
                // first row has y = 0.875.
                const glm::vec4 c = shade({(x + 0.5f) * pixel, 1.0f - (y + 0.5f) * pixel}, pixel);
                for (int channel = 0; channel < 4; ++channel)
                    rgba.push_back(
                        static_cast<std::uint8_t>(std::lround(std::clamp(c[channel], 0.0f, 1.0f) * 255.0f)));
            }
        return rgba;
    });
}

}  // namespace hoop::paint
