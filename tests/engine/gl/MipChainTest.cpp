/*
 * Checks a chain of ever smaller images, each computed from the one above by averaging 2 x 2
 * blocks. The constructor fixes the sizes of the levels, and Update fills them from the base image
 * for a half-open range of rows. The base itself is not among the levels, so entry 0 is already
 * half size. Each level also records which of its rows the last Update changed. The main property
 * is that partial updates leave the same pixels as a chain built afresh.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "gl/MipChain.h"

namespace {

using engine::gl::MipChain;

// A deterministic, uneven image, so that a texel read from the wrong place shows.
std::vector<std::uint8_t> Image(int width, int height, int channels, int salt = 0) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * channels);
    // The salt shifts every byte by 101 modulo 256, so images with salt 0 and 1 differ at every
    // position, and a row that was not updated cannot match by chance.
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<std::uint8_t>((i * 37 + (i / 7) * 11 + salt * 101) % 256);
    return pixels;
}

TEST(MipChain, LevelsHalveDownToOneTexelWhateverTheShape) {
    struct Case {
        int width, height;
        std::vector<std::pair<int, int>> levels;
    };
    // Each side is halved and rounded down but never drops below 1: 5 x 3 gives 2 x 1, then 1 x 1.
    // A 1 x 1 image has no smaller level at all.
    const Case cases[] = {
        {1, 1, {}},
        {2, 2, {{1, 1}}},
        {8, 8, {{4, 4}, {2, 2}, {1, 1}}},
        {5, 3, {{2, 1}, {1, 1}}},
        {1, 8, {{1, 4}, {1, 2}, {1, 1}}},
        {180, 320, {{90, 160}, {45, 80}, {22, 40}, {11, 20}, {5, 10}, {2, 5}, {1, 2}, {1, 1}}},
    };
    for (const Case& c : cases) {
        const MipChain chain(c.width, c.height, 4);
        ASSERT_EQ(chain.levels().size(), c.levels.size()) << c.width << "x" << c.height;
        for (std::size_t i = 0; i < c.levels.size(); ++i) {
            const auto& level = chain.levels()[i];
            EXPECT_EQ(std::make_pair(level.width, level.height), c.levels[i])
                << c.width << "x" << c.height << " level " << i + 1;
            // Update has not been called, so the constructor alone must give each level its full
            // storage.
            EXPECT_EQ(level.pixels.size(), static_cast<std::size_t>(level.width) * level.height * 4);
        }
    }
}

TEST(MipChain, EachTexelIsTheRoundedMeanOfTheBlockAboveIt) {
    // Two channels, 3 x 3: the odd last row and column are left out; a one-wide level reads its
    // only column twice.
    const std::vector<std::uint8_t> base = {
        0,   10, 255, 20, 7, 7,  //
        1,   30, 254, 40, 7, 7,  //
        100, 0,  100, 0,  9, 9,  //
    };
    MipChain chain(3, 3, 2);
    chain.Update(base.data(), 0, 3);
    ASSERT_EQ(chain.levels().size(), 1u);
    // (0 + 255 + 1 + 254 + 2) / 4 = 128, (10 + 20 + 30 + 40 + 2) / 4 = 25
    EXPECT_EQ(chain.levels()[0].pixels, (std::vector<std::uint8_t>{128, 25}));

    const std::vector<std::uint8_t> column = {10, 13, 200, 255};  // 1 x 4, one channel
    MipChain narrow(1, 4, 1);
    narrow.Update(column.data(), 0, 4);
    ASSERT_EQ(narrow.levels().size(), 2u);
    // The second texel is (200 + 200 + 255 + 255 + 2) / 4 = 228. The next level is computed from
    // these rounded values, not from the base.
    EXPECT_EQ(narrow.levels()[0].pixels, (std::vector<std::uint8_t>{12, 228}));  // (10+10+13+13+2)/4
    EXPECT_EQ(narrow.levels()[1].pixels, (std::vector<std::uint8_t>{120}));      // (12+12+228+228+2)/4
}

TEST(MipChain, ChangedRowsUpdateOnlyWhatDependsOnThemAndMatchAFreshChain) {
    struct Case {
        int width, height, channels, first, end;
    };
    const Case cases[] = {
        {64, 64, 1, 10, 11},   // one row
        {64, 64, 1, 0, 64},    // all of it
        {64, 64, 1, 63, 64},   // the last row
        {33, 47, 4, 17, 30},   // odd sizes, rows straddling block edges
        {16, 16, 1, 5, 5},     // nothing
        {16, 16, 1, -4, 100},  // out of range: clamped
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> image = Image(c.width, c.height, c.channels);
        MipChain kept(c.width, c.height, c.channels);
        // Fills all levels first, so that rows the second Update wrongly skips keep old pixels and
        // show up in the comparison.
        kept.Update(image.data(), 0, c.height);
        const std::vector<std::uint8_t> changed = Image(c.width, c.height, c.channels, 1);
        const std::size_t row = static_cast<std::size_t>(c.width) * c.channels;
        // Replaces just the rows about to be announced, clamped here because the image is indexed
        // directly. Update below gets the raw range and has to clamp it itself.
        for (int y = std::max(c.first, 0); y < std::min(c.end, c.height); ++y)
            std::copy_n(changed.begin() + static_cast<std::ptrdiff_t>(y * row), row,
                        image.begin() + static_cast<std::ptrdiff_t>(y * row));
        kept.Update(image.data(), c.first, c.end);

        MipChain fresh(c.width, c.height, c.channels);
        fresh.Update(image.data(), 0, c.height);
        // An empty range needs its own check, because the halving below would turn rows 5..5 into
        // 2..3, which is one row. The range left by the earlier full Update must be gone as well.
        const bool none = std::min(c.end, c.height) <= std::max(c.first, 0);
        int first = std::max(c.first, 0), end = std::min(c.end, c.height);
        for (std::size_t i = 0; i < fresh.levels().size(); ++i) {
            const auto& level = kept.levels()[i];
            EXPECT_EQ(level.pixels, fresh.levels()[i].pixels)
                << c.width << "x" << c.height << " rows " << c.first << ".." << c.end << " level " << i + 1;
            if (none) {
                EXPECT_GE(level.changedRows.first, level.changedRows.second) << "level " << i + 1;
                continue;
            }
            first /= 2;
            // The end is exclusive, so the last changed row is halved and one is added. Rows
            // 17..30 become 8..15, then 4..8, 2..4, 1..2 and 0..1.
            end = (end - 1) / 2 + 1;
            EXPECT_EQ(level.changedRows, std::make_pair(first, std::min(end, level.height)))
                << c.width << "x" << c.height << " rows " << c.first << ".." << c.end << " level " << i + 1;
            // Needed when the last row of an odd height changes: with 47 rows, an end of 47 gives
            // 24, but the next level has only 23 rows because the odd one is left out.
            end = std::min(end, level.height);
        }
    }
}

}  // namespace
