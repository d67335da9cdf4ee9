#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/canvas/TextLayout.h"

namespace engine::gl {

class FontAtlas;

// Glyph advances of the shared font atlas, for laying out screen text. The atlas answers only
// with laid-out quads, so an advance is read back from probes: the width of a line is the
// shift between its left- and right-aligned layouts, and a character's advance is what it adds
// to a line holding one bar. Advances are cached per character.
class CanvasFontMetrics : public TextMetrics {
  public:
    explicit CanvasFontMetrics(const FontAtlas& font) : font_(font) {}
    float Advance(std::uint32_t codepoint) const override;

  private:
    float LineWidth(const std::string& text) const;

    const FontAtlas& font_;
    mutable std::unordered_map<std::uint32_t, float> advances_;
    mutable float bar_ = -1.0f;  // width of the probe bar alone
};

}  // namespace engine::gl
