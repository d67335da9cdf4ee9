#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::gl {

// One glyph as a signed-distance bitmap, in pixels of the bake size (y down from the pen).
struct BakedGlyph {
    float advance = 0.0f;
    int xoff = 0, yoff = 0;             // bitmap top-left from the pen
    int width = 0, height = 0;          // 0 for glyphs without ink (space)
    std::vector<unsigned char> pixels;  // width * height, rows top first
};

// Bakes single glyphs of one TrueType font (stb_truetype), on request.
class GlyphBaker {
  public:
    static constexpr float kPixelHeight = 48.0f;
    static constexpr int kPadding = 8;
    static constexpr unsigned char kOnEdge = 128;
    static constexpr float kDistanceScale = 128.0f / kPadding;  // distance units per pixel

    // Null and a message in `error` when the bytes are not a usable TrueType font.
    static std::unique_ptr<GlyphBaker> Open(std::vector<unsigned char> ttf, std::string* error);
    ~GlyphBaker();
    GlyphBaker(const GlyphBaker&) = delete;
    GlyphBaker& operator=(const GlyphBaker&) = delete;

    float ascent() const { return ascent_; }          // pixels above the baseline
    float lineHeight() const { return lineHeight_; }  // pixels
    // Names the font's bytes and the bake settings: equal keys bake equal glyphs.
    std::uint64_t key() const { return key_; }

    // Nothing when the font has no glyph for `codepoint`.
    std::optional<BakedGlyph> Bake(std::uint32_t codepoint) const;
    // The pen advance Bake would give, in pixels, without baking; nothing as for Bake.
    std::optional<float> Advance(std::uint32_t codepoint) const;

  private:
    struct Impl;
    explicit GlyphBaker(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> impl_;
    float ascent_ = 0.0f;
    float lineHeight_ = 1.0f;
    std::uint64_t key_ = 0;
};

}  // namespace engine::gl
