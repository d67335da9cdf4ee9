#include "gl/FontAtlas.h"

#include <algorithm>
#include <fstream>
#include <iterator>

// The library is compiled here as private (static) functions; the ones we do not call are
// reported at the end of the file, so that warning stays off for the whole file.
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wshadow"
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>
#pragma GCC diagnostic pop

#include "engine/render/RichText.h"

namespace engine::gl {

namespace {

constexpr float kPixelHeight = 48.0f;
constexpr int kPadding = 8;
constexpr unsigned char kOnEdge = 128;
constexpr float kDistanceScale = 128.0f / kPadding;  // distance units per pixel
constexpr int kAtlasSize = 1024;

std::vector<std::uint32_t> Codepoints() {
    std::vector<std::uint32_t> cps;
    for (std::uint32_t c = 32; c < 127; ++c) cps.push_back(c);
    for (std::uint32_t c = 160; c < 384; ++c) cps.push_back(c);
    for (std::uint32_t c = 0x400; c < 0x460; ++c) cps.push_back(c);
    for (std::uint32_t c : {0x2013u, 0x2014u, 0x2018u, 0x2019u, 0x201Cu, 0x201Du, 0x2022u, 0x2026u, 0x20ACu})
        cps.push_back(c);
    return cps;
}

// Decodes one UTF-8 character; bad bytes come out as '?'.
std::uint32_t NextCodepoint(std::string_view s, std::size_t& i) {
    const unsigned char c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80) return c;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    if (extra < 0) return '?';
    std::uint32_t cp = c & (0x3F >> extra);
    for (; extra > 0; --extra) {
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return '?';
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}

}  // namespace

FontAtlas::~FontAtlas() {
    if (texture_) glDeleteTextures(1, &texture_);
}

bool FontAtlas::Load(const std::vector<std::string>& candidates, std::string* error) {
    loadedPath_.clear();
    for (const std::string& p : candidates) {
        std::ifstream in(p, std::ios::binary);
        if (!in) continue;
        std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(in)),
                                       std::istreambuf_iterator<char>());
        if (Build(ttf, error)) {
            loadedPath_ = p;
            return true;
        }
    }
    if (error && error->empty()) *error = "no usable font";
    return false;
}

bool FontAtlas::Build(const std::vector<unsigned char>& ttf, std::string* error) {
    stbtt_fontinfo font;
    if (ttf.empty() || !stbtt_InitFont(&font, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0))) {
        if (error) *error = "not a TrueType font";
        return false;
    }
    const float scale = stbtt_ScaleForPixelHeight(&font, kPixelHeight);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&font, &ascent, &descent, &gap);
    ascent_ = static_cast<float>(ascent) * scale;
    lineHeight_ = static_cast<float>(ascent - descent) * scale;
    distancePerLine_ = lineHeight_ * kDistanceScale / 255.0f;

    std::vector<unsigned char> atlas(static_cast<std::size_t>(kAtlasSize) * kAtlasSize, 0);
    int penX = 1, penY = 1, rowHeight = 0;
    glyphs_.clear();
    for (std::uint32_t cp : Codepoints()) {
        const int index = stbtt_FindGlyphIndex(&font, static_cast<int>(cp));
        if (index == 0 && cp != ' ') continue;
        int advance = 0, lsb = 0;
        stbtt_GetGlyphHMetrics(&font, index, &advance, &lsb);
        Glyph g;
        g.advance = static_cast<float>(advance) * scale;
        int w = 0, h = 0, xoff = 0, yoff = 0;
        unsigned char* sdf =
            stbtt_GetGlyphSDF(&font, scale, index, kPadding, kOnEdge, kDistanceScale, &w, &h, &xoff, &yoff);
        if (sdf) {
            if (penX + w + 1 > kAtlasSize) {
                penX = 1;
                penY += rowHeight + 1;
                rowHeight = 0;
            }
            if (penY + h + 1 > kAtlasSize) {
                stbtt_FreeSDF(sdf, nullptr);
                break;
            }
            for (int y = 0; y < h; ++y)
                std::copy_n(sdf + y * w, w,
                            atlas.data() + static_cast<std::size_t>(penY + y) * kAtlasSize + penX);
            stbtt_FreeSDF(sdf, nullptr);
            g.offset = {static_cast<float>(xoff), static_cast<float>(yoff)};
            g.size = {static_cast<float>(w), static_cast<float>(h)};
            g.uvMin = glm::vec2(penX, penY) / static_cast<float>(kAtlasSize);
            g.uvMax = glm::vec2(penX + w, penY + h) / static_cast<float>(kAtlasSize);
            penX += w + 1;
            rowHeight = std::max(rowHeight, h);
        }
        glyphs_[cp] = g;
    }
    if (!texture_) glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSize, kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE, atlas.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return !glyphs_.empty();
}

std::vector<GlyphQuad> FontAtlas::Layout(std::string_view richText, const glm::vec4& color, float baseSize,
                                         TextLabel::Alignment alignment) const {
    std::vector<GlyphQuad> quads;
    const float base = baseSize > 0.0f ? baseSize : 1.0f;
    struct Line {
        std::size_t first = 0;
        float width = 0.0f;
        float height = 0.0f;
    };
    std::vector<Line> lines(1);
    float penX = 0.0f;
    for (const RichTextRun& run : RichText::Parse(richText, color, base)) {
        const float k = run.size / base / lineHeight_;  // pixels -> label units
        lines.back().height = std::max(lines.back().height, run.size / base);
        if (run.sprite >= 0) {
            penX += lineHeight_ * k;
            continue;
        }
        for (std::size_t i = 0; i < run.text.size();) {
            const std::uint32_t cp = NextCodepoint(run.text, i);
            if (cp == '\n') {
                lines.back().width = penX;
                lines.push_back({quads.size(), 0.0f, run.size / base});
                penX = 0.0f;
                continue;
            }
            auto it = glyphs_.find(cp);
            if (it == glyphs_.end()) it = glyphs_.find('?');
            if (it == glyphs_.end()) continue;
            const Glyph& g = it->second;
            if (g.size.x > 0.0f) {
                GlyphQuad q;
                q.min = glm::vec2(penX + g.offset.x * k, -(g.offset.y + g.size.y) * k);
                q.max = glm::vec2(penX + (g.offset.x + g.size.x) * k, -g.offset.y * k);
                q.uvMin = g.uvMin;
                q.uvMax = g.uvMax;
                q.color = run.color;
                quads.push_back(q);
            }
            penX += g.advance * k;
        }
    }
    lines.back().width = penX;
    // Lines stack downwards; the block is centred vertically on the anchor, baselines placed
    // an ascent below each line's top.
    float total = 0.0f;
    for (const Line& l : lines) total += std::max(l.height, 1e-3f);
    float top = total * 0.5f;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const Line& l = lines[li];
        const float h = std::max(l.height, 1e-3f);
        const float baseline = top - h * ascent_ / lineHeight_;
        const float shift = alignment == TextLabel::Alignment::Left     ? 0.0f
                            : alignment == TextLabel::Alignment::Center ? -l.width * 0.5f
                                                                        : -l.width;
        const std::size_t end = li + 1 < lines.size() ? lines[li + 1].first : quads.size();
        for (std::size_t q = l.first; q < end; ++q) {
            quads[q].min += glm::vec2(shift, baseline);
            quads[q].max += glm::vec2(shift, baseline);
        }
        top -= h;
    }
    return quads;
}

}  // namespace engine::gl
