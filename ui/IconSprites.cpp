/*
 * Paints the icons from signed distances: each shape gives a value below zero inside itself, and
 * Cover turns that into the weight of a colour or the alpha at an edge. Points run from 0 to 1
 * across the picture, with y upwards. Shapes are joined with min and cut out of each other with
 * max and a minus sign. SwitchPicture wraps a symbol in the shared raised disc, while the gem, the
 * cog and the no-entry sign are painted directly. Each getter keeps its texture in a
 * function-local static, so painting happens on the first call and later calls return the same
 * pointer.
 */
#include "ui/IconSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"
#include "ui/SpritePaint.h"

namespace hoop {

namespace {

using paint::Arc;
using paint::Capsule;
using paint::Convex;
using paint::Cover;
using paint::Disc;
using paint::RoundBox;

constexpr int kIconSize = 256;  // switches are drawn up to about 240 pixels wide

using Symbol = std::function<float(glm::vec2)>;  // signed distance of the white symbol

const glm::vec4 kOnColor{0.18f, 0.80f, 0.44f, 1.0f};
const glm::vec4 kOffColor{0.62f, 0.65f, 0.74f, 1.0f};

// A raised disc of `face` colour with its darker lip below, the symbol in white on it and,
// when struck, a white bar across it with a gap of the face colour around the bar.
std::shared_ptr<engine::Texture> SwitchPicture(const char* name, const glm::vec4& face, const Symbol& symbol,
                                               bool struck) {
    return paint::Paint(name, kIconSize, [face, symbol, struck](glm::vec2 p, float pixel) {
        // The lip is the face's own disc moved down by 0.025, about 6 of the 256 pixels, so it
        // shows only as a crescent along the bottom.
        const float lip = Disc(p, {0.5f, 0.475f}, 0.47f);
        const float disc = Disc(p, {0.5f, 0.5f}, 0.47f);
        const glm::vec4 lipColor(glm::vec3(face) * 0.72f, 1.0f);
        glm::vec4 c = lipColor;
        c = glm::mix(c, face, Cover(disc, pixel));
        const float bar = Capsule(p, {0.27f, 0.73f}, {0.73f, 0.27f}, 0.035f);
        float mark = symbol(p);
        // Taking 0.045 off the bar's distance widens it by that much on each side. The symbol is
        // cut away there, and the white bar drawn afterwards fills only the middle, which leaves
        // about 11 pixels of face colour on either side.
        if (struck) mark = std::max(mark, -(bar - 0.045f));  // the gap around the bar
        c = glm::mix(c, glm::vec4(1.0f), Cover(mark, pixel));
        if (struck) c = glm::mix(c, glm::vec4(1.0f), Cover(bar, pixel));
        // The colour mixes above also blend alpha, so it is set last, from the lip and the disc
        // together. Outside both, the picture is clear.
        c.a = std::max(Cover(lip, pixel), Cover(disc, pixel));
        return c;
    });
}

float Speaker(glm::vec2 p, bool waves) {
    const float box = RoundBox(p, {0.33f, 0.5f}, {0.06f, 0.075f}, 0.015f);
    // Corners run anticlockwise here and in the other Convex calls of this file; keep to that
    // order when changing one. Taking off 0.01 swells the cone slightly.
    const float cone = Convex(p, {{0.36f, 0.425f}, {0.52f, 0.31f}, {0.52f, 0.69f}, {0.36f, 0.575f}}) - 0.01f;
    float d = std::min(box, cone);
    if (waves)
        d = std::min(
            {d, Arc(p, {0.53f, 0.5f}, 0.10f, 0.026f, 0.85f), Arc(p, {0.53f, 0.5f}, 0.19f, 0.026f, 0.85f)});
    return d;
}

float Note(glm::vec2 p) {
    auto head = [p](glm::vec2 c) {
        // A tilted oval: a disc squeezed along a turned axis.
        const glm::vec2 q = p - c;
        // In radians, about 26 degrees. Turning the point clockwise tilts the oval the other way,
        // so its right end is raised.
        const float a = -0.45f;
        const glm::vec2 r(std::cos(a) * q.x - std::sin(a) * q.y, std::sin(a) * q.x + std::cos(a) * q.y);
        // Stretching y by 1.35 gives a half-height of 0.075 / 1.35, about 0.056, against a
        // half-width of 0.075. It also makes the value grow up to 1.35 times too fast; dividing by
        // 1.2 brings that to between 0.83 and 1.13, so the edge stays about as soft as on the
        // other shapes.
        return (glm::length(glm::vec2(r.x, r.y * 1.35f)) - 0.075f) / 1.2f;
    };
    const float heads = std::min(head({0.37f, 0.34f}), head({0.63f, 0.39f}));
    const float stems = std::min(Capsule(p, {0.435f, 0.35f}, {0.435f, 0.69f}, 0.022f),
                                 Capsule(p, {0.695f, 0.40f}, {0.695f, 0.74f}, 0.022f));
    // The beam's ends meet the stems' outer sides: 0.435 - 0.022 = 0.413 and 0.695 + 0.022 =
    // 0.717. It climbs by 0.05, as the right note sits that much higher, so move heads, stems and
    // beam together.
    const float beam = Convex(p, {{0.413f, 0.62f}, {0.717f, 0.67f}, {0.717f, 0.76f}, {0.413f, 0.71f}});
    return std::min({heads, stems, beam});
}

float Phone(glm::vec2 p) {
    const float outer = RoundBox(p, {0.5f, 0.5f}, {0.105f, 0.18f}, 0.04f);
    // The screen is cut out of the body, so the face colour shows through. It sits 0.015 above the
    // middle, which makes the bottom border 0.03 thicker than the top one.
    const float screen = RoundBox(p, {0.5f, 0.515f}, {0.068f, 0.12f}, 0.01f);
    const float buzz = std::min({Capsule(p, {0.33f, 0.43f}, {0.33f, 0.57f}, 0.022f),
                                 Capsule(p, {0.67f, 0.43f}, {0.67f, 0.57f}, 0.022f),
                                 Capsule(p, {0.25f, 0.46f}, {0.25f, 0.54f}, 0.022f),
                                 Capsule(p, {0.75f, 0.46f}, {0.75f, 0.54f}, 0.022f)});
    return std::min(std::max(outer, -screen), buzz);
}

}  // namespace

const std::shared_ptr<engine::Texture>& IconSprites::Diamond() {
    static const std::shared_ptr<engine::Texture> gem =
        paint::Paint("diamond", 128, [](glm::vec2 p, float pixel) {
            const glm::vec2 tl{0.12f, 0.64f}, tr{0.88f, 0.64f}, bottom{0.5f, 0.12f};
            const glm::vec2 crownL{0.30f, 0.86f}, crownR{0.70f, 0.86f};
            const float outline = Convex(p, {bottom, tr, crownR, crownL, tl});
            // Facets: the table on top, the crown's sides, and three cuts of the pavilion.
            glm::vec4 c(0.30f, 0.78f, 1.0f, 1.0f);
            if (p.y > tl.y) {
                c = (p.x > 0.38f && p.x < 0.62f) ? glm::vec4(0.80f, 0.96f, 1.0f, 1.0f)
                                                 : glm::vec4(0.55f, 0.90f, 1.0f, 1.0f);
            } else {
                // Points in neither side cut keep the base colour set above, which forms the
                // middle facet.
                const float left = Convex(p, {bottom, {0.38f, 0.64f}, tl});
                const float right = Convex(p, {bottom, tr, {0.62f, 0.64f}});
                if (left < 0.0f) c = glm::vec4(0.20f, 0.60f, 0.95f, 1.0f);
                if (right < 0.0f) c = glm::vec4(0.14f, 0.48f, 0.86f, 1.0f);
            }
            // The gem's shape grown by 0.035, about 4 of 128 pixels, sets the alpha; the band
            // between it and the true outline keeps the dark rim colour.
            const float edge = Cover(outline - 0.035f, pixel);
            const glm::vec4 rim(0.10f, 0.30f, 0.62f, 1.0f);
            glm::vec4 out = glm::mix(rim, c, Cover(outline, pixel));
            out.a = edge;
            return out;
        });
    return gem;
}

const std::shared_ptr<engine::Texture>& IconSprites::Gear() {
    static const std::shared_ptr<engine::Texture> gear =
        paint::Paint("gear", 128, [](glm::vec2 p, float pixel) {
            const glm::vec2 q = p - glm::vec2(0.5f);
            const float angle = std::atan2(q.y, q.x);
            // Eight teeth: the rim steps out where the cosine of eight times the angle is high.
            const float tooth = std::clamp((std::cos(8.0f * angle) - 0.1f) * 2.5f, 0.0f, 1.0f);
            // The radius goes from 0.30 between teeth to 0.41 on them. A tooth is full where the
            // cosine is 0.5 or more, which is 15 degrees out of every 45.
            const float body = glm::length(q) - (0.30f + 0.11f * tooth);
            const float hole = Disc(p, {0.5f, 0.5f}, 0.12f);
            // On the teeth's steep sides the value changes faster than a true distance would;
            // scaling by 0.8 softens the edge a little.
            return glm::vec4(1.0f, 1.0f, 1.0f, Cover(std::max(body, -hole) * 0.8f, pixel));
        });
    return gear;
}

const std::shared_ptr<engine::Texture>& IconSprites::NoEntry() {
    static const std::shared_ptr<engine::Texture> sign =
        paint::Paint("no entry", 128, [](glm::vec2 p, float pixel) {
            // The absolute distance to the circle, less 0.055, leaves a band from radius 0.345 to
            // 0.455. The bar's ends lie about 0.354 from the centre, so they run into it.
            const float ring = std::abs(Disc(p, {0.5f, 0.5f}, 0.40f)) - 0.055f;
            const float bar = Capsule(p, {0.25f, 0.75f}, {0.75f, 0.25f}, 0.05f);
            return glm::vec4(1.0f, 1.0f, 1.0f, Cover(std::min(ring, bar), pixel));
        });
    return sign;
}

const std::shared_ptr<engine::Texture>& IconSprites::SoundOn() {
    // Speaker takes a second argument, so a lambda fixes it; the off picture leaves out the waves.
    static const auto picture = SwitchPicture(
        "sound on", kOnColor, [](glm::vec2 p) { return Speaker(p, true); }, false);
    return picture;
}

const std::shared_ptr<engine::Texture>& IconSprites::SoundOff() {
    static const auto picture = SwitchPicture(
        "sound off", kOffColor, [](glm::vec2 p) { return Speaker(p, false); }, true);
    return picture;
}

const std::shared_ptr<engine::Texture>& IconSprites::MusicOn() {
    // The on and off pictures share one symbol function, so a change to Note shows in both.
    static const auto picture = SwitchPicture("music on", kOnColor, Note, false);
    return picture;
}

const std::shared_ptr<engine::Texture>& IconSprites::MusicOff() {
    static const auto picture = SwitchPicture("music off", kOffColor, Note, true);
    return picture;
}

const std::shared_ptr<engine::Texture>& IconSprites::VibrateOn() {
    static const auto picture = SwitchPicture("vibrate on", kOnColor, Phone, false);
    return picture;
}

const std::shared_ptr<engine::Texture>& IconSprites::VibrateOff() {
    static const auto picture = SwitchPicture("vibrate off", kOffColor, Phone, true);
    return picture;
}

}  // namespace hoop
