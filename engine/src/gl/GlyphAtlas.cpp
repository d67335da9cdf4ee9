/*
 * Lays out rich text as textured quads and fills the glyph image on the way. Layout asks Find for
 * each character; Find answers from the index or has Add bake, pack and record the glyph. Add
 * widens the range of changed rows, which TakeChangedRows hands out once and empties. Glyphs from
 * the cache file enter the same image and index at construction, so later lookups treat them like
 * fresh ones.
 */
#include "gl/GlyphAtlas.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

#include "engine/render/RichText.h"
#include "gl/GlyphBaker.h"

namespace engine::gl {

namespace {

// Decodes one UTF-8 character; bad bytes come out as '?'.
std::uint32_t NextCodepoint(std::string_view s, std::size_t& i) {
    const unsigned char c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80) return c;
    // The lead byte tells how many bytes follow; a stray continuation byte gives -1. For C3 A9,
    // extra is 1, the mask 0x1F leaves 3, and (3 << 6) | 0x29 is 0xE9.
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    if (extra < 0) return '?';
    std::uint32_t cp = c & (0x3F >> extra);
    for (; extra > 0; --extra) {
        // The byte that breaks the sequence stays unread, so the next call decodes it as a
        // character of its own.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return '?';
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}

constexpr std::uint32_t kNumberGlyphs[] = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', '+'};

bool IsNumberGlyph(std::uint32_t codepoint) {
    return std::find(std::begin(kNumberGlyphs), std::end(kNumberGlyphs), codepoint) !=
           std::end(kNumberGlyphs);
}

}  // namespace

GlyphAtlas::GlyphAtlas(std::unique_ptr<GlyphBaker> baker, std::string cacheFolder)
    : baker_(std::move(baker)) {
    image_.size = kSize;
    if (!cacheFolder.empty())
        cachePath_ = (std::filesystem::path(cacheFolder) / glyph_cache::FileName(baker_->key())).string();
    if (auto cached =
            cachePath_.empty() ? std::nullopt : glyph_cache::Read(cachePath_, baker_->key(), kSize)) {
        image_ = std::move(*cached);
        // All rows count as changed, so the first TakeChangedRows passes on the whole cached
        // image.
        changedFirst_ = 0;
        changedEnd_ = kSize;
    } else {
        image_.pixels.assign(static_cast<std::size_t>(kSize) * kSize, 0);
    }
    for (std::size_t i = 0; i < image_.glyphs.size(); ++i) index_.emplace(image_.glyphs[i].codepoint, i);
}

GlyphAtlas::~GlyphAtlas() {
    Save();
}

bool GlyphAtlas::Save() const {
    // Nothing to write counts as success. After a failed write unsaved_ stays set, so a later Save
    // tries again.
    if (cachePath_.empty() || !unsaved_) return true;
    if (!glyph_cache::Write(cachePath_, baker_->key(), image_)) return false;
    unsaved_ = false;
    return true;
}

float GlyphAtlas::distancePerLine() const {
    // 48 pixels per line times 16 units per pixel, over 255, is about 3.01: the division puts byte
    // distances on the 0..1 scale a normalised texture samples.
    return baker_->lineHeight() * GlyphBaker::kDistanceScale / 255.0f;
}

std::optional<std::pair<int, int>> GlyphAtlas::TakeChangedRows() const {
    if (changedFirst_ >= changedEnd_) return std::nullopt;
    const std::pair<int, int> rows(changedFirst_, changedEnd_);
    // The empty range is first = kSize, end = 0, so that the min and max in Add need no special
    // case.
    changedFirst_ = kSize;
    changedEnd_ = 0;
    return rows;
}

const AtlasGlyph* GlyphAtlas::Find(std::uint32_t codepoint) const {
    // The pointer holds only until the next Add, whose push_back may move the list.
    if (auto it = index_.find(codepoint); it != index_.end()) return &image_.glyphs[it->second];
    if (unavailable_.count(codepoint)) return nullptr;
    // A counter that grows shows its digits one at a time, frames apart, and each new glyph
    // costs the texture an update: the first digit asked for brings the other nine with it, and
    // the plus of the gains ("+3") that pop up over the level, so none of them bakes mid-run.
    if (IsNumberGlyph(codepoint))
        for (std::uint32_t other : kNumberGlyphs)
            if (other != codepoint && !index_.count(other) && !unavailable_.count(other)) Add(other);
    // The asked glyph goes last, after the other number glyphs, so that its pointer is not left
    // dangling by their additions.
    return Add(codepoint);
}

// Bakes one glyph and places it at the pen. A character that fails, through the font or for want
// of room, goes into unavailable_ and is not tried again by this atlas; that set is not saved.
const AtlasGlyph* GlyphAtlas::Add(std::uint32_t codepoint) const {
    const std::optional<BakedGlyph> baked = baker_->Bake(codepoint);
    ++baked_;
    if (!baked) {
        unavailable_.insert(codepoint);
        return nullptr;
    }
    AtlasGlyph g;
    g.codepoint = codepoint;
    g.advance = baked->advance;
    g.xoff = baked->xoff;
    g.yoff = baked->yoff;
    g.width = baked->width;
    g.height = baked->height;
    if (g.width > 0 && g.height > 0) {
        // Rows of glyphs, left to right, one pixel apart so that filtering never bleeds.
        if (image_.penX + g.width + 1 > kSize) {
            image_.penX = 1;
            // The next row starts below the tallest glyph of this one: a row at y 1 with a tallest
            // glyph of 40 is followed by one at 42.
            image_.penY += image_.rowHeight + 1;
            image_.rowHeight = 0;
        }
        // The 2 is the free pixel on either side of a glyph at x 1. Only this glyph is refused; a
        // lower one may still fit later.
        if (g.width + 2 > kSize || image_.penY + g.height + 1 > kSize) {
            unavailable_.insert(codepoint);
            return nullptr;
        }
        g.x = image_.penX;
        g.y = image_.penY;
        for (int y = 0; y < g.height; ++y)
            std::copy_n(baked->pixels.data() + static_cast<std::size_t>(y) * g.width, g.width,
                        image_.pixels.data() + static_cast<std::size_t>(g.y + y) * kSize + g.x);
        image_.penX += g.width + 1;
        image_.rowHeight = std::max(image_.rowHeight, g.height);
        changedFirst_ = std::min(changedFirst_, g.y);
        changedEnd_ = std::max(changedEnd_, g.y + g.height);
    } else {
        // A glyph without ink is still recorded for its advance, but takes no room and changes no
        // rows.
        g.width = g.height = 0;
    }
    index_.emplace(codepoint, image_.glyphs.size());
    image_.glyphs.push_back(g);
    unsaved_ = true;
    return &image_.glyphs.back();
}

// Works in two passes: the first sets every line from x 0 on a baseline at y 0 and notes its width
// and height, the second shifts each line's quads into place. Alignment and centring need the
// finished widths and the total height.
std::vector<GlyphQuad> GlyphAtlas::Layout(std::string_view richText, const glm::vec4& color, float baseSize,
                                          TextLabel::Alignment alignment) const {
    std::vector<GlyphQuad> quads;
    const float base = baseSize > 0.0f ? baseSize : 1.0f;
    const float lineHeight = baker_->lineHeight();
    const float ascent = baker_->ascent();
    struct Line {
        std::size_t first = 0;
        float width = 0.0f;
        float height = 0.0f;
    };
    std::vector<Line> lines(1);
    float penX = 0.0f;
    for (const RichTextRun& run : RichText::Parse(richText, color, base)) {
        // With a run of size 24, a base of 12 and a line height of 48, k is 1/24, so a 24-pixel
        // advance moves the pen one unit.
        const float k = run.size / base / lineHeight;  // pixels -> label units
        lines.back().height = std::max(lines.back().height, run.size / base);
        if (run.sprite >= 0) {
            // A sprite leaves a gap as wide as its run is high; no quad is made for it.
            penX += lineHeight * k;
            continue;
        }
        for (std::size_t i = 0; i < run.text.size();) {
            const std::uint32_t cp = NextCodepoint(run.text, i);
            if (cp == '\n') {
                lines.back().width = penX;
                // The new line remembers the index of its first quad, and starts at the current
                // run's height so that a blank line still takes space.
                lines.push_back({quads.size(), 0.0f, run.size / base});
                penX = 0.0f;
                continue;
            }
            const AtlasGlyph* found = Find(cp);
            if (!found) found = Find('?');
            // A font without '?' too drops the character, with no advance.
            if (!found) continue;
            // A copy: a later bake may grow the glyph list under a reference.
            const AtlasGlyph g = *found;
            if (g.width > 0) {
                GlyphQuad q;
                // Bitmap y runs down and label y up, hence the signs: yoff -30 and height 40 span
                // -10k to 30k.
                q.min = glm::vec2(penX + static_cast<float>(g.xoff) * k,
                                  -static_cast<float>(g.yoff + g.height) * k);
                q.max = glm::vec2(penX + static_cast<float>(g.xoff + g.width) * k,
                                  -static_cast<float>(g.yoff) * k);
                q.uvMin = glm::vec2(g.x, g.y) / static_cast<float>(kSize);
                q.uvMax = glm::vec2(g.x + g.width, g.y + g.height) / static_cast<float>(kSize);
                q.color = run.color;
                quads.push_back(q);
            }
            penX += g.advance * k;
        }
    }
    // No newline closes the last line, so its width is set here.
    lines.back().width = penX;
    // Lines stack downwards; the block is centred vertically on the anchor, baselines placed
    // an ascent below each line's top.
    float total = 0.0f;
    for (const Line& l : lines) total += std::max(l.height, 1e-3f);
    float top = total * 0.5f;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const Line& l = lines[li];
        const float h = std::max(l.height, 1e-3f);
        // Two lines of height 1 put the first top at 1; with an ascent of 36 in 48 the baselines
        // fall at 0.25 and -0.75.
        const float baseline = top - h * ascent / lineHeight;
        const float shift = alignment == TextLabel::Alignment::Left     ? 0.0f
                            : alignment == TextLabel::Alignment::Center ? -l.width * 0.5f
                                                                        : -l.width;
        // A line's quads end where the next line's begin; both are equal for a line without ink.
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
