/*
 * Converts colours held as RGBA floats from 0 to 1 to and from HSV, HTML text and byte values. Hue
 * is a fraction of a full turn, not degrees, and alpha passes through beside the colour or is left
 * out of HSV.
 */
#include "engine/render/Color.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct NamedColor {
    std::string_view name;
    glm::vec4 color;
};
// Names must be lower case here, because ParseHtml lowers its text before comparing.
constexpr std::array<NamedColor, 10> kNames{{
    {"white", {1, 1, 1, 1}},
    {"black", {0, 0, 0, 1}},
    {"red", {1, 0, 0, 1}},
    {"green", {0, 1, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"yellow", {1, 0.92f, 0.016f, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"gray", {0.5f, 0.5f, 0.5f, 1}},
}};
}  // namespace

glm::vec4 Color::FromHsv(float h, float s, float v, float alpha) {
    // Hue wraps around: 1.25 and -0.75 both become 0.25.
    h = h - std::floor(h);
    s = std::clamp(s, 0.0f, 1.0f);
    v = std::clamp(v, 0.0f, 1.0f);
    const float h6 = h * 6.0f;
    // A tiny negative hue can round to exactly 1 after wrapping, which gives 6 here; the remainder
    // brings it back to sector 0.
    const int sector = static_cast<int>(h6) % 6;
    const float f = h6 - std::floor(h6);
    // Within a sector one channel stays at v, one at the low p, and the third falls along q or
    // rises along t. Hue 0.25 at full s and v is sector 1 with f 0.5, giving (0.5, 1, 0).
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
        case 0:
            return {v, t, p, alpha};
        case 1:
            return {q, v, p, alpha};
        case 2:
            return {p, v, t, alpha};
        case 3:
            return {p, q, v, alpha};
        case 4:
            return {t, p, v, alpha};
        default:
            return {v, p, q, alpha};
    }
}

glm::vec3 Color::ToHsv(const glm::vec4& c) {
    const float maxC = std::max({c.r, c.g, c.b});
    const float minC = std::min({c.r, c.g, c.b});
    const float delta = maxC - minC;
    float h = 0.0f;
    // Greys have no hue and report 0, which also avoids dividing by zero.
    if (delta > 0.0f) {
        if (maxC == c.r)
            h = (c.g - c.b) / delta;
        else if (maxC == c.g)
            h = 2.0f + (c.b - c.r) / delta;
        else
            h = 4.0f + (c.r - c.g) / delta;
        h /= 6.0f;
        // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.083, which wraps to 0.917.
        if (h < 0.0f) h += 1.0f;
    }
    const float s = maxC > 0.0f ? delta / maxC : 0.0f;
    return {h, s, maxC};
}

// Text without '#' is tried as a name and then falls through to the digits, so "ff8800" works as
// well. Other lengths or a bad digit give no value.
std::optional<glm::vec4> Color::ParseHtml(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text.front() != '#') {
        std::string lower(text);
        for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        for (const NamedColor& n : kNames)
            if (n.name == lower) return n.color;
    } else {
        text.remove_prefix(1);
    }
    const std::size_t n = text.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    std::array<int, 8> d{};
    for (std::size_t i = 0; i < n; ++i)
        if ((d[i] = HexDigit(text[i])) < 0) return std::nullopt;
    if (n <= 4) {
        // A single digit stands for itself doubled, and 17 does that: 8 becomes 136, which is
        // 0x88. Missing alpha means opaque.
        glm::vec4 c(d[0] * 17, d[1] * 17, d[2] * 17, n == 4 ? d[3] * 17 : 255);
        return c / 255.0f;
    }
    glm::vec4 c(d[0] * 16 + d[1], d[2] * 16 + d[3], d[4] * 16 + d[5], n == 8 ? d[6] * 16 + d[7] : 255);
    return c / 255.0f;
}

std::string Color::ToHtml(const glm::vec4& c) {
    auto byte = [](float v) {
        return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    // Room for '#', eight digits and the terminator; the clamp in byte holds each channel to two
    // digits.
    char buf[10];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return buf;
}

glm::vec4 Color::FromBytes(int r, int g, int b, int a) {
    return glm::vec4(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255),
                     std::clamp(a, 0, 255)) /
           255.0f;
}

}  // namespace engine
