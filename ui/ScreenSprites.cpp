/*
 * Paints four pictures from signed distances: a value below zero is inside a shape, min joins
 * shapes, max intersects them, and Cover turns a distance into coverage. The shapes are laid out
 * in a unit square with y up. Each sprite is a function-local static, so it is painted on its
 * first call and the returned reference stays good afterwards.
 */
#include "ui/ScreenSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"
#include "ui/SpritePaint.h"

namespace hoop {

namespace {

using paint::Capsule;
using paint::Cover;
using paint::RoundBox;

constexpr int kSize = 128;

std::shared_ptr<engine::Texture> Paint(const char* name,
                                       const std::function<glm::vec4(glm::vec2, float)>& shade) {
    return paint::Paint(name, kSize, shade);
}

}  // namespace

const std::shared_ptr<engine::Texture>& ScreenSprites::Hand() {
    static const std::shared_ptr<engine::Texture> hand = Paint("hand", [](glm::vec2 p, float pixel) {
        const float finger = Capsule(p, {0.44f, 0.56f}, {0.44f, 0.86f}, 0.075f);
        const float palm = RoundBox(p, {0.55f, 0.40f}, {0.20f, 0.17f}, 0.09f);
        const float knuckles = std::min({Capsule(p, {0.58f, 0.53f}, {0.58f, 0.47f}, 0.068f),
                                         Capsule(p, {0.69f, 0.51f}, {0.69f, 0.45f}, 0.066f),
                                         Capsule(p, {0.78f, 0.47f}, {0.78f, 0.41f}, 0.06f)});
        const float thumb = Capsule(p, {0.37f, 0.38f}, {0.24f, 0.53f}, 0.062f);
        const float skin = std::min({finger, palm, knuckles, thumb});
        const float cuff = RoundBox(p, {0.57f, 0.14f}, {0.17f, 0.07f}, 0.03f);
        const float outline = 0.035f;
        const float body = std::min(skin, cuff);
        // Taking 0.035 off the distance grows the whole hand by that much, and the rim outside
        // skin and cuff keeps the ink colour.
        const float edge = Cover(body - outline, pixel);
        const glm::vec4 ink(0.16f, 0.18f, 0.32f, 1.0f);
        const glm::vec4 cuffColor(0.22f, 0.60f, 1.0f, 1.0f);
        glm::vec4 c = ink;
        c = glm::mix(c, glm::vec4(1.0f), Cover(skin, pixel));
        c = glm::mix(c, cuffColor, Cover(cuff, pixel));
        c.a = edge;
        return c;
    });
    return hand;
}

const std::shared_ptr<engine::Texture>& ScreenSprites::Heart() {
    static const std::shared_ptr<engine::Texture> heart = Paint("heart", [](glm::vec2 p, float pixel) {
        // Two discs and the square between them, turned 45 degrees, make the heart.
        const glm::vec2 q = (p - glm::vec2(0.5f, 0.085f)) * 0.645f;
        // After the turn the square's diagonal points straight up, with its lower corner at (0.5,
        // 0.085) as the heart's tip.
        const float c = std::cos(0.785398f), s = std::sin(0.785398f);
        const glm::vec2 r(c * q.x + s * q.y, -s * q.x + c * q.y);
        const float square = RoundBox(r, {0.17f, 0.17f}, {0.17f, 0.17f}, 0.02f);
        // Each disc is centred on the middle of one of the two upper sides, with half the side as
        // its radius: the side is 0.34, so 0.17.
        const float left = glm::length(r - glm::vec2(0.17f, 0.34f)) - 0.17f;
        const float right = glm::length(r - glm::vec2(0.34f, 0.17f)) - 0.17f;
        // Dividing by the scale brings the distance back to picture units, to match the pixel
        // size; without it the edge would come out softer.
        const float d = std::min({square, left, right}) / 0.645f;
        return glm::vec4(1.0f, 1.0f, 1.0f, Cover(d, pixel));
    });
    return heart;
}

const std::shared_ptr<engine::Texture>& ScreenSprites::Video() {
    static const std::shared_ptr<engine::Texture> video = Paint("video", [](glm::vec2 p, float pixel) {
        const float screen = RoundBox(p, {0.5f, 0.5f}, {0.46f, 0.34f}, 0.1f);
        // The triangle, pointing right, from three half-planes.
        const glm::vec2 q = p - glm::vec2(0.53f, 0.5f);
        // The largest of the three is below zero just where all of them are. The left side lies at
        // x = 0.53 - 0.13 = 0.40 and the tip at 0.53 + 0.075 / 0.5 = 0.68.
        const float tri =
            std::max({-q.x - 0.13f, 0.5f * q.x + 0.866f * q.y - 0.075f, 0.5f * q.x - 0.866f * q.y - 0.075f});
        return glm::vec4(1.0f, 1.0f, 1.0f, Cover(screen, pixel) * (1.0f - Cover(tri, pixel)));
    });
    return video;
}

const std::shared_ptr<engine::Texture>& ScreenSprites::Ball() {
    static const std::shared_ptr<engine::Texture> ball = Paint("ball", [](glm::vec2 p, float pixel) {
        const glm::vec2 d = p - glm::vec2(0.5f);
        const float r = glm::length(d) / 0.47f;
        // At the rim r is 1: the top left gives about 0.77, the bottom right about 0.43, which the
        // clamp lifts to 0.45.
        const float light = std::clamp(1.05f - 0.45f * r * r + 0.25f * (d.y - d.x), 0.45f, 1.0f);
        // A spot of radius 0.16, squared so that it fades quickly away from its centre.
        const float gloss =
            std::pow(std::clamp(1.0f - glm::length(p - glm::vec2(0.36f, 0.66f)) / 0.16f, 0.0f, 1.0f), 2.0f);
        const glm::vec3 c = glm::mix(glm::vec3(light), glm::vec3(1.0f), gloss * 0.8f);
        return glm::vec4(c, Cover(glm::length(d) - 0.47f, pixel));
    });
    return ball;
}

}  // namespace hoop
