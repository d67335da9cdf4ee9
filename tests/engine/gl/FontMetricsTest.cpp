/*
 * Checks that FontMetrics measures a line as wide as GlyphAtlas draws it, and that Open takes the
 * first usable font from a list of paths. The same font file is opened twice, once by each side;
 * MetricsWidth adds up advances, while AtlasWidth works the width out from placed quads.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/TextLayout.h"
#include "engine/gl/FontMetrics.h"
#include "gl/GlyphAtlas.h"
#include "gl/GlyphBaker.h"
#include "support/TempDir.h"

namespace {

using engine::FontMetrics;
using engine::TextLabel;
using engine::gl::GlyphAtlas;
using engine::gl::GlyphBaker;

// Both tests need this font to be installed at this path.
constexpr const char* kComfortaa = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";

// The width the atlas lays a line out at: the shift between its left- and right-aligned quads.
float AtlasWidth(const GlyphAtlas& atlas, const std::string& text) {
    const auto left = atlas.Layout(text, glm::vec4(1.0f), 1.0f, TextLabel::Alignment::Left);
    const auto right = atlas.Layout(text, glm::vec4(1.0f), 1.0f, TextLabel::Alignment::Right);
    // Both lines start with the same glyph, so its own offset cancels out and the line's width
    // remains. Without any quads the result is -1, which no sum of advances should match.
    return left.empty() ? -1.0f : left.front().min.x - right.front().min.x;
}

float MetricsWidth(const FontMetrics& metrics, const std::string& text) {
    float width = 0.0f;
    // There is no step in the loop head because NextCodepoint moves i past the character it
    // decodes.
    for (std::size_t i = 0; i < text.size();)
        width += metrics.Advance(engine::TextLayout::NextCodepoint(text, i));
    return width;
}

TEST(FontMetrics, MeasuresLinesAsTheRendererLaysThemOut) {
    std::string error;
    const auto metrics = FontMetrics::Open({kComfortaa}, &error);
    ASSERT_TRUE(metrics) << error;
    std::ifstream in(kComfortaa, std::ios::binary);
    std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const GlyphAtlas atlas(GlyphBaker::Open(std::move(ttf), &error), {});
    // Wide and narrow Latin, Cyrillic, accents, and a character the font lacks (drawn as '?').
    for (const std::string text : {"|Herausforderungen|", "|Il1 WM|", "|\xD0\x98\xD1\x81\xD0\xBF\xD1\x8B|",
                                   "|R\xC3\xA9"
                                   "cup\xC3\xA9rer|",
                                   "|\xE4\xB8\xAD|"})
        EXPECT_NEAR(MetricsWidth(*metrics, text), AtlasWidth(atlas, text), 1e-4f) << text;
    // U+4E2D is the character in the last text above.
    EXPECT_EQ(metrics->Advance(0x4E2D), metrics->Advance('?'));
    EXPECT_EQ(metrics->path(), kComfortaa);
}

TEST(FontMetrics, SkipsFilesThatAreNoFontAndSaysWhenNoneIs) {
    testing_support::TempDir dir;
    const std::string notAFont = (dir.path() / "not-a-font.ttf").string();
    const std::string missing = (dir.path() / "missing.ttf").string();
    testing_support::WriteFile(notAFont, "plain text, not a font");
    std::string error;
    // The font stands last, so Open has to get past a missing file and an unreadable one.
    const auto second = FontMetrics::Open({missing, notAFont, kComfortaa}, &error);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->path(), kComfortaa);
    // Emptied so that the last check sees only what the second call writes.
    error.clear();
    EXPECT_FALSE(FontMetrics::Open({notAFont, missing}, &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
