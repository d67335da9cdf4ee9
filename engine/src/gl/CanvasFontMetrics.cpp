/*
 * Finds character advances by laying out short probe strings at size 1 and comparing where they
 * start. Advance measures the bar once, then the bar with the character, and caches the
 * difference.
 */
#include "gl/CanvasFontMetrics.h"

#include <vector>

#include "gl/FontAtlas.h"

namespace engine::gl {

namespace {

constexpr float kFallbackAdvance = 0.5f;  // line heights, when the font lays out nothing

// Encodes a code point in one to four bytes, so 0xE9 becomes 0xC3 0xA9.
std::string Utf8(std::uint32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | ((cp >> 18) & 0x07));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

}  // namespace

float CanvasFontMetrics::LineWidth(const std::string& text) const {
    const std::vector<GlyphQuad> left = font_.Layout(text, glm::vec4(1.0f), 1.0f, TextLabel::Alignment::Left);
    const std::vector<GlyphQuad> right =
        font_.Layout(text, glm::vec4(1.0f), 1.0f, TextLabel::Alignment::Right);
    // A negative width marks a failed layout. In bar_ it also means not yet measured, so the bar
    // is tried again at the next uncached character.
    if (left.empty() || right.empty()) return -1.0f;
    return left.front().min.x - right.front().min.x;
}

float CanvasFontMetrics::Advance(std::uint32_t codepoint) const {
    if (auto it = advances_.find(codepoint); it != advances_.end()) return it->second;
    if (bar_ < 0.0f) bar_ = LineWidth("|");
    // The leading bar gives the probe a quad to compare even when the character itself draws
    // nothing, such as a space.
    const float withChar = LineWidth("|" + Utf8(codepoint));
    const float advance =
        bar_ >= 0.0f && withChar >= 0.0f ? std::max(withChar - bar_, 0.0f) : kFallbackAdvance;
    advances_.emplace(codepoint, advance);
    return advance;
}

}  // namespace engine::gl
