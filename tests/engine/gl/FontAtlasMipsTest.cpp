/*
 * Checks that the smaller levels of the font texture match its base level after each upload.
 * Layout adds the glyphs a text needs and Upload sends them to the texture; the test then reads
 * every level back from the driver. The expected levels are computed by a MipChain from the base
 * level just read, so the check concerns agreement between levels, not the shapes of the glyphs.
 * It needs the offscreen GL context of its base suite and an installed font.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gl/FontAtlas.h"
#include "gl/MipChain.h"
#include "support/OffscreenGl.h"

namespace {

using engine::TextLabel;
using engine::gl::FontAtlas;
using engine::gl::MipChain;

constexpr const char* kComfortaa = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";

class FontAtlasMips : public testing_support::OffscreenGlSuite {
  protected:
    // Level `level` of the atlas texture as the driver holds it.
    static std::vector<std::uint8_t> Level(GLuint texture, int level, int* width, int* height) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_HEIGHT, height);
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(*width) * *height);
        // Rows are written without padding. With the default alignment of 4, a level whose width
        // is not a multiple of 4 would get padded rows and overrun the buffer, which holds exactly
        // width * height bytes.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, level, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    // Every smaller level of the texture is the box-filtered chain of its base level, down to 1 x 1.
    static void ExpectLevelsFollowTheBase(GLuint texture, const char* when) {
        int width = 0, height = 0;
        const std::vector<std::uint8_t> base = Level(texture, 0, &width, &height);
        // Also catches a texture without an image, whose width reads as 0. A failed ASSERT leaves
        // only this helper; the calling test goes on.
        ASSERT_GT(width, 1) << when;
        MipChain expected(width, height, 1);
        expected.Update(base.data(), 0, height);
        for (std::size_t i = 0; i < expected.levels().size(); ++i) {
            int w = 0, h = 0;
            // MipChain does not store the base level, so its entry i corresponds to texture level
            // i + 1.
            const std::vector<std::uint8_t> got = Level(texture, static_cast<int>(i + 1), &w, &h);
            EXPECT_EQ(w, expected.levels()[i].width) << when << " level " << i + 1;
            EXPECT_EQ(h, expected.levels()[i].height) << when << " level " << i + 1;
            EXPECT_TRUE(got == expected.levels()[i].pixels) << when << " level " << i + 1 << " differs";
        }
    }
};

TEST_F(FontAtlasMips, SmallerLevelsFollowTheGlyphsOfTheFirstUploadAndOfEveryLaterOne) {
    FontAtlas font;
    std::string error;
    ASSERT_TRUE(font.Load({kComfortaa}, &error)) << error;
    // Fetched once and used for both checks, so Upload has to keep filling the same texture
    // object.
    const GLuint texture = font.texture();
    ASSERT_NE(texture, 0u);

    ASSERT_FALSE(font.Layout("Play", glm::vec4(1.0f), 1.0f, TextLabel::Alignment::Left).empty());
    font.Upload();
    ExpectLevelsFollowTheBase(texture, "first upload");

    // New glyphs land in rows of their own: only those rows, and the rows under them, are sent.
    ASSERT_FALSE(
        font.Layout("Quick brown fox, 0123456789 \xD0\x96", glm::vec4(1.0f), 1.0f, TextLabel::Alignment::Left)
            .empty());
    font.Upload();
    ExpectLevelsFollowTheBase(texture, "later upload");
    // GL holds an error until it is asked for, so this one call also covers the uploads and the
    // read-backs above.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
