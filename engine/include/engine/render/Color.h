#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace engine {

// Colour helpers. Rules: colours are RGBA with float channels 0..1 (glm::vec4); hue, saturation
// and value are 0..1 too; conversions never throw, bad input gives std::nullopt.
class Color {
  public:
    static constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr glm::vec4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};
    static constexpr glm::vec4 kClear{0.0f, 0.0f, 0.0f, 0.0f};

    // Hue wraps around (1.25 is 0.25); saturation and value are clamped to 0..1.
    static glm::vec4 FromHsv(float h, float s, float v, float alpha = 1.0f);
    // (h, s, v) of the colour's RGB; alpha is ignored.
    static glm::vec3 ToHsv(const glm::vec4& rgba);
    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (the '#' is optional) or a few names
    // ("white", "black", "red", "green", "blue", "yellow", "cyan", "magenta", "grey", "gray").
    static std::optional<glm::vec4> ParseHtml(std::string_view text);
    // "#RRGGBBAA", upper case.
    static std::string ToHtml(const glm::vec4& rgba);
    // 8-bit sRGB-style bytes, as image files hold them.
    static glm::vec4 FromBytes(int r, int g, int b, int a = 255);
};

}  // namespace engine
