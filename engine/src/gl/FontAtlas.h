#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "engine/render/TextLabel.h"

namespace engine::gl {

// One glyph quad of laid-out text, in label units: one unit is one line height, x right, y up,
// with the label's anchor at the origin.
struct GlyphQuad {
    glm::vec2 min, max;      // corners
    glm::vec2 uvMin, uvMax;  // atlas coordinates (uv y down the atlas)
    glm::vec4 color;
};

// Signed-distance glyphs of one TrueType font in a single-channel atlas (stb_truetype).
// Covers Latin-1 and Cyrillic where the font has them; other characters are skipped.
class FontAtlas {
  public:
    FontAtlas() = default;
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    // Loads the first of `candidates` that is a usable font. False when none is.
    bool Load(const std::vector<std::string>& candidates, std::string* error);
    // The file loaded; empty before a Load that worked.
    const std::string& loadedPath() const { return loadedPath_; }
    GLuint texture() const { return texture_; }
    // Distance-field units per line height, to turn an outline width into a threshold.
    float distancePerLine() const { return distancePerLine_; }

    // Lays out rich text (tags applied) by the label's alignment; `baseSize` is the label's
    // font size, which a <size> tag is measured against.
    std::vector<GlyphQuad> Layout(std::string_view richText, const glm::vec4& color, float baseSize,
                                  TextLabel::Alignment alignment) const;

  private:
    struct Glyph {
        glm::vec2 offset{0.0f};  // bitmap top-left from the pen, pixels (y down)
        glm::vec2 size{0.0f};    // bitmap size, pixels
        glm::vec2 uvMin{0.0f}, uvMax{0.0f};
        float advance = 0.0f;  // pixels
    };
    bool Build(const std::vector<unsigned char>& ttf, std::string* error);

    GLuint texture_ = 0;
    std::string loadedPath_;
    std::unordered_map<std::uint32_t, Glyph> glyphs_;
    float ascent_ = 0.0f;      // pixels above the baseline
    float lineHeight_ = 1.0f;  // pixels
    float distancePerLine_ = 1.0f;
};

}  // namespace engine::gl
