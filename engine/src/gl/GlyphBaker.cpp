/*
 * Turns single characters of a TrueType font into signed-distance bitmaps at one fixed pixel
 * height. Open checks the bytes, works out scale and line metrics, and hashes font and settings
 * into the key; Bake and Advance then only read that state. The font info points into the byte
 * vector kept beside it in Impl, so neither may be replaced alone.
 */
#include "gl/GlyphBaker.h"

#include <algorithm>
#include <cstring>

#include <stb_truetype.h>

namespace engine::gl {

namespace {

// Bump when the bake or the glyph records change, so that old caches stop matching.
constexpr std::uint64_t kBakeVersion = 1;

// Takes the hash so far, so that separate blocks can be chained into one key.
std::uint64_t Fnv1a(const unsigned char* bytes, std::size_t size, std::uint64_t hash) {
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 0x100000001b3ull;
    }
    return hash;
}

}  // namespace

struct GlyphBaker::Impl {
    std::vector<unsigned char> ttf;  // stb reads the font from here for every bake
    stbtt_fontinfo font{};
    float scale = 1.0f;
};

GlyphBaker::GlyphBaker(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
GlyphBaker::~GlyphBaker() = default;

std::unique_ptr<GlyphBaker> GlyphBaker::Open(std::vector<unsigned char> ttf, std::string* error) {
    auto impl = std::make_unique<Impl>();
    // Moved in before stbtt_InitFont, which keeps the data pointer it is given.
    impl->ttf = std::move(ttf);
    const unsigned char* data = impl->ttf.data();
    // The font header takes 12 bytes; a shorter input is refused before stb reads it.
    const int offset = impl->ttf.size() < 12 ? -1 : stbtt_GetFontOffsetForIndex(data, 0);
    if (offset < 0 || !stbtt_InitFont(&impl->font, data, offset)) {
        if (error) *error = "not a TrueType font";
        return nullptr;
    }
    impl->scale = stbtt_ScaleForPixelHeight(&impl->font, kPixelHeight);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&impl->font, &ascent, &descent, &gap);
    // Copied out because impl is moved away on the next line.
    const float scale = impl->scale;
    std::unique_ptr<GlyphBaker> baker(new GlyphBaker(std::move(impl)));
    baker->ascent_ = static_cast<float>(ascent) * scale;
    // Descent is negative below the baseline. Ascent 1500 and descent -500 make 2000 font units;
    // at a scale of 0.024 that is 48 pixels, 36 of them ascent.
    baker->lineHeight_ = static_cast<float>(ascent - descent) * scale;
    const std::uint64_t settings[] = {kBakeVersion, static_cast<std::uint64_t>(kPixelHeight * 16.0f),
                                      static_cast<std::uint64_t>(kPadding), kOnEdge};
    std::uint64_t key = Fnv1a(baker->impl_->ttf.data(), baker->impl_->ttf.size(), 0xcbf29ce484222325ull);
    baker->key_ = Fnv1a(reinterpret_cast<const unsigned char*>(settings), sizeof settings, key);
    return baker;
}

std::optional<BakedGlyph> GlyphBaker::Bake(std::uint32_t codepoint) const {
    const int index = stbtt_FindGlyphIndex(&impl_->font, static_cast<int>(codepoint));
    // Index 0 means the font lacks the character. A space passes even so, and Advance applies the
    // same test to agree with Bake.
    if (index == 0 && codepoint != ' ') return std::nullopt;
    int advance = 0, lsb = 0;
    stbtt_GetGlyphHMetrics(&impl_->font, index, &advance, &lsb);
    BakedGlyph glyph;
    glyph.advance = static_cast<float>(advance) * impl_->scale;
    unsigned char* sdf =
        stbtt_GetGlyphSDF(&impl_->font, impl_->scale, index, kPadding, kOnEdge, kDistanceScale, &glyph.width,
                          &glyph.height, &glyph.xoff, &glyph.yoff);
    // stb returns null for a glyph without an outline; its advance still counts.
    if (!sdf) {
        glyph.width = glyph.height = glyph.xoff = glyph.yoff = 0;
        return glyph;
    }
    glyph.pixels.assign(sdf, sdf + static_cast<std::size_t>(glyph.width) * glyph.height);
    stbtt_FreeSDF(sdf, nullptr);
    return glyph;
}

std::optional<float> GlyphBaker::Advance(std::uint32_t codepoint) const {
    const int index = stbtt_FindGlyphIndex(&impl_->font, static_cast<int>(codepoint));
    if (index == 0 && codepoint != ' ') return std::nullopt;
    int advance = 0, lsb = 0;
    stbtt_GetGlyphHMetrics(&impl_->font, index, &advance, &lsb);
    return static_cast<float>(advance) * impl_->scale;
}

}  // namespace engine::gl
