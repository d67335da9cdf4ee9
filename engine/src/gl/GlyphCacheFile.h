#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine::gl {

// A packed glyph: where it sits in the atlas and how it is placed on the pen.
struct AtlasGlyph {
    std::uint32_t codepoint = 0;
    float advance = 0.0f;
    std::int32_t x = 0, y = 0, width = 0, height = 0;  // atlas pixels
    std::int32_t xoff = 0, yoff = 0;                   // bitmap top-left from the pen
};

// The atlas as baked so far: its glyphs, the packing pen and the pixel rows in use.
struct AtlasImage {
    std::int32_t size = 0;  // pixels a side
    std::int32_t penX = 1, penY = 1, rowHeight = 0;
    std::vector<AtlasGlyph> glyphs;
    std::vector<unsigned char> pixels;  // size * size, rows top first
};

// The atlas kept between runs, one file per font and bake settings (the key), holding the set
// of glyphs baked so far. Reads are checked from end to end: a file from another key, size or
// version, cut short or with glyphs outside the atlas reads as nothing.
namespace glyph_cache {

std::string FileName(std::uint64_t key);
std::optional<AtlasImage> Read(const std::string& path, std::uint64_t key, std::int32_t size);
// Written beside and renamed over, so a reader never sees half a file. False on a write error.
bool Write(const std::string& path, std::uint64_t key, const AtlasImage& image);

}  // namespace glyph_cache

}  // namespace engine::gl
