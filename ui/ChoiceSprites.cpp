/*
 * Paints white icons from distance formulas that are negative inside a shape. Taking the min of
 * two distances joins shapes, the max keeps their overlap, and the max with a negated distance
 * cuts a hole. Coordinates run from 0 to 1 with y pointing up. Each method holds its texture in a
 * function-local static, so painting happens on the first call and later calls reuse it.
 */
#include "ui/ChoiceSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"
#include "ui/SpritePaint.h"

namespace hoop {

namespace {

using paint::Capsule;
using paint::Convex;
using paint::RoundBox;

constexpr int kSize = 128;

// White where the shape is (distance below 0), with `shade` (0..1) darkening parts of it.
std::shared_ptr<engine::Texture> Paint(const char* name, std::function<float(glm::vec2)> shape,
                                       std::function<float(glm::vec2)> shade = {}) {
    return paint::Paint(name, kSize,
                        [shape = std::move(shape), shade = std::move(shade)](glm::vec2 p, float pixel) {
                            // An empty shade tests false and gives full white; calling it
                            // unchecked would throw. A shade of 0.22 gives a grey of 0.78, while
                            // the shape's coverage goes to alpha alone.
                            const float tone = shade ? 1.0f - shade(p) : 1.0f;
                            return glm::vec4(glm::vec3(tone), paint::Cover(shape(p), pixel));
                        });
}

}  // namespace

const std::shared_ptr<engine::Texture>& ChoiceSprites::Padlock() {
    static const auto padlock = Paint("padlock", [](glm::vec2 p) {
        const float body = RoundBox(p, {0.5f, 0.33f}, {0.32f, 0.25f}, 0.07f);
        // The shackle: a thick arch over the body.
        const glm::vec2 q = p - glm::vec2(0.5f, 0.58f);
        // Above the centre this is a ring of radius 0.19 and half thickness 0.06, so it covers
        // 0.13 to 0.25. Below, two straight legs continue the same band and end 0.05 under the
        // centre, which tucks them into the body without a gap.
        const float arch = q.y > 0.0f ? std::abs(glm::length(q) - 0.19f) - 0.06f
                                      : std::max(std::abs(std::abs(q.x) - 0.19f) - 0.06f, -q.y - 0.05f);
        const float keyhole = std::min(glm::length(p - glm::vec2(0.5f, 0.37f)) - 0.06f,
                                       Capsule(p, {0.5f, 0.37f}, {0.5f, 0.22f}, 0.028f));
        // Negating the keyhole turns its inside into outside: at the middle of its round part the
        // distance is -0.06, so the result is 0.06 and the pixel stays clear.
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
            // Below the crown the left half is painted at 0.78 and the right at 0.95.
            return p.x < 0.5f ? 0.22f : 0.05f;
        });
    return diamond;
}

const std::shared_ptr<engine::Texture>& ChoiceSprites::Tick() {
    static const auto tick = Paint("tick", [](glm::vec2 p) {
        // Both strokes share the point (0.40, 0.26) and the same radius, so they meet in a smooth
        // elbow.
        return std::min(Capsule(p, {0.16f, 0.52f}, {0.40f, 0.26f}, 0.085f),
                        Capsule(p, {0.40f, 0.26f}, {0.86f, 0.76f}, 0.085f));
    });
    return tick;
}

const std::shared_ptr<engine::Texture>& ChoiceSprites::Trophy() {
    static const auto trophy = Paint(
        "trophy",
        [](glm::vec2 p) {
            // The bowl: the lower half of a disc under a flat rim.
            const glm::vec2 q = p - glm::vec2(0.5f, 0.78f);
            // The disc is cut off 0.08 above its centre, so the bowl reaches from y 0.48 to 0.86
            // and its bottom overlaps the top of the stem.
            const float bowl = std::max(glm::length(q) - 0.30f, q.y - 0.08f);
            // Each handle is a full ring; its inner side lies within the bowl, so only the outer
            // loop is seen.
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
        // Taking 0.04 off the distance pushes every edge outwards by that much, so the left edge
        // moves from 0.24 to 0.20.
        return Convex(p, {{0.24f, 0.14f}, {0.86f, 0.5f}, {0.24f, 0.86f}}) - 0.04f;
    });
    return video;
}

}  // namespace hoop
