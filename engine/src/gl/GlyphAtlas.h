#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/TextLabel.h"
#include "gl/GlyphCacheFile.h"

namespace engine::gl {

class GlyphBaker;

// One glyph quad of laid-out text, in label units: one unit is one line height, x right, y up,
// with the label's anchor at the origin.
struct GlyphQuad {
    glm::vec2 min, max;      // corners
    glm::vec2 uvMin, uvMax;  // atlas coordinates (uv y down the atlas)
    glm::vec4 color;
};

// The signed-distance glyphs of one font in a single-channel image, without GL. Rules:
// - Glyphs are baked the first time text asks for them, so any character the font has draws
//   (Cyrillic, dashes, quotes, €) until the image is full; then, and for characters the font
//   lacks, '?' stands in.
// - With a cache folder, the image starts from the glyphs an earlier run baked for the same
//   font (see glyph_cache) and is written back, with the glyphs added since, by Save or at
//   destruction.
// - Layout is const to its callers; baking on the way is a cache fill. Changed rows are
//   reported once through TakeChangedRows, for the texture to follow.
class GlyphAtlas {
  public:
    static constexpr int kSize = 1024;

    GlyphAtlas(std::unique_ptr<GlyphBaker> baker, std::string cacheFolder);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // Lays out rich text (tags applied) by the label's alignment; `baseSize` is the label's
    // font size, which a <size> tag is measured against.
    std::vector<GlyphQuad> Layout(std::string_view richText, const glm::vec4& color, float baseSize,
                                  TextLabel::Alignment alignment) const;

    // Distance-field units per line height, to turn an outline width into a threshold.
    float distancePerLine() const;
    const std::vector<unsigned char>& pixels() const { return image_.pixels; }
    // The first and one-past-last pixel rows changed since the last call; nothing if none.
    std::optional<std::pair<int, int>> TakeChangedRows() const;

    bool Has(std::uint32_t codepoint) const { return index_.count(codepoint) != 0; }
    std::size_t glyphCount() const { return image_.glyphs.size(); }
    int bakedThisRun() const { return baked_; }
    // Empty without a cache folder.
    const std::string& cachePath() const { return cachePath_; }
    // Writes the cache if glyphs were added since it was read or written; false on a write error.
    bool Save() const;

  private:
    const AtlasGlyph* Find(std::uint32_t codepoint) const;
    const AtlasGlyph* Add(std::uint32_t codepoint) const;

    std::unique_ptr<GlyphBaker> baker_;
    std::string cachePath_;
    mutable AtlasImage image_;
    mutable std::unordered_map<std::uint32_t, std::size_t> index_;  // codepoint -> image_.glyphs
    mutable std::unordered_set<std::uint32_t> unavailable_;         // not in the font, or no room
    mutable int changedFirst_ = kSize, changedEnd_ = 0;
    mutable int baked_ = 0;
    mutable bool unsaved_ = false;
};

}  // namespace engine::gl
