#include "ui/ChoiceSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace hoop {

namespace {

constexpr int kSize = 128;

// Signed distances in picture units (0..1, y up): negative inside.
float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float r) {
    const glm::vec2 pa = p - a, ba = b - a;
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - r;
}

float RoundBox(glm::vec2 p, glm::vec2 center, glm::vec2 half, float r) {
    const glm::vec2 q = glm::abs(p - center) - half + glm::vec2(r);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

// Inside a convex polygon given counter-clockwise: the largest distance past an edge.
float Convex(glm::vec2 p, std::initializer_list<glm::vec2> corners) {
    float d = -1e9f;
    const glm::vec2* c = corners.begin();
    const std::size_t n = corners.size();
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 a = c[i], b = c[(i + 1) % n];
        const glm::vec2 edge = glm::normalize(b - a);
        d = std::max(d, glm::dot(p - a, glm::vec2(edge.y, -edge.x)));
    }
    return d;
}

float Cover(float d, float pixel) {
    return std::clamp(0.5f - d / pixel, 0.0f, 1.0f);
}

// White where the shape is (distance below 0), with `shade` (0..1) darkening parts of it.
std::shared_ptr<engine::Texture> Paint(const char* name, const std::function<float(glm::vec2)>& shape,
                                       const std::function<float(glm::vec2)>& shade = {}) {
    auto texture = engine::Texture::Create(kSize, kSize, name);
    const float pixel = 1.0f / kSize;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const glm::vec2 p{(x + 0.5f) * pixel, 1.0f - (y + 0.5f) * pixel};
            const float tone = shade ? 1.0f - shade(p) : 1.0f;
            texture->SetPixel(x, y, glm::vec4(glm::vec3(tone), Cover(shape(p), pixel)));
        }
    return texture;
}

}  // namespace

const std::shared_ptr<engine::Texture>& ChoiceSprites::Padlock() {
    static const auto padlock = Paint("padlock", [](glm::vec2 p) {
        const float body = RoundBox(p, {0.5f, 0.33f}, {0.32f, 0.25f}, 0.07f);
        // The shackle: a thick arch over the body.
        const glm::vec2 q = p - glm::vec2(0.5f, 0.58f);
        const float arch = q.y > 0.0f ? std::abs(glm::length(q) - 0.19f) - 0.06f
                                      : std::max(std::abs(std::abs(q.x) - 0.19f) - 0.06f, -q.y - 0.05f);
        const float keyhole = std::min(glm::length(p - glm::vec2(0.5f, 0.37f)) - 0.06f,
                                       Segment(p, {0.5f, 0.37f}, {0.5f, 0.22f}, 0.028f));
        return std::max(std::min(body, arch), -keyhole);
    });
    return padlock;
}

const std::shared_ptr<engine::Texture>& ChoiceSprites::Diamond() {
    static const auto diamond = Paint(
        "diamond",
        [](glm::vec2 p) {
            return Convex(p, {{0.5f, 0.08f}, {0.94f, 0.58f}, {0.76f, 0.84f}, {0.24f, 0.84f}, {0.06f, 0.58f}});
        },
        [](glm::vec2 p) {
            // Facets: the crown a little darker than the table, the left of the pavilion darker still.
            if (p.y > 0.58f) return std::abs(p.x - 0.5f) < 0.14f ? 0.0f : 0.12f;
            return p.x < 0.5f ? 0.22f : 0.05f;
        });
    return diamond;
}

const std::shared_ptr<engine::Texture>& ChoiceSprites::Tick() {
    static const auto tick = Paint("tick", [](glm::vec2 p) {
        return std::min(Segment(p, {0.16f, 0.52f}, {0.40f, 0.26f}, 0.085f),
                        Segment(p, {0.40f, 0.26f}, {0.86f, 0.76f}, 0.085f));
    });
    return tick;
}

const std::shared_ptr<engine::Texture>& ChoiceSprites::Trophy() {
    static const auto trophy = Paint(
        "trophy",
        [](glm::vec2 p) {
            // The bowl: the lower half of a disc under a flat rim.
            const glm::vec2 q = p - glm::vec2(0.5f, 0.78f);
            const float bowl = std::max(glm::length(q) - 0.30f, q.y - 0.08f);
            const float handles =
                std::min(std::abs(glm::length(p - glm::vec2(0.20f, 0.70f)) - 0.10f) - 0.035f,
                         std::abs(glm::length(p - glm::vec2(0.80f, 0.70f)) - 0.10f) - 0.035f);
            const float stem = RoundBox(p, {0.5f, 0.36f}, {0.06f, 0.14f}, 0.02f);
            const float foot = RoundBox(p, {0.5f, 0.15f}, {0.22f, 0.07f}, 0.03f);
            return std::min({bowl, handles, stem, foot});
        },
        [](glm::vec2 p) { return p.x > 0.56f && p.y > 0.5f ? 0.14f : 0.0f; });
    return trophy;
}

const std::shared_ptr<engine::Texture>& ChoiceSprites::Video() {
    static const auto video = Paint("video", [](glm::vec2 p) {
        return Convex(p, {{0.24f, 0.14f}, {0.86f, 0.5f}, {0.24f, 0.86f}}) - 0.04f;
    });
    return video;
}

}  // namespace hoop
