/*
 * Checks how GlyphAtlas fills itself and keeps its glyphs between runs. Laying out text is what
 * bakes missing glyphs, so the tests call Lay and then compare counters: glyphCount includes
 * glyphs loaded from the cache, bakedThisRun only new ones. TakeChangedRows tells which rows the
 * texture still has to take, and resets that. The cache file is written by Save or when the atlas
 * is destroyed, which is why many atlases live in a block of their own: the file may be read or
 * replaced only after the block ends.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "gl/GlyphAtlas.h"
#include "gl/GlyphBaker.h"
#include "support/TempDir.h"

namespace {

using engine::TextLabel;
using engine::gl::GlyphAtlas;
using engine::gl::GlyphBaker;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

// The tests need both fonts installed at these paths.
constexpr const char* kComfortaa = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Reports a font that does not open and then returns null. An ASSERT cannot be used here, as it
// needs a function that returns void.
std::unique_ptr<GlyphBaker> Baker(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    auto baker = GlyphBaker::Open(std::move(ttf), &error);
    EXPECT_TRUE(baker) << path << ": " << error;
    return baker;
}

// Passes a null baker on as a null atlas, so callers have to assert the result before they use it.
std::unique_ptr<GlyphAtlas> Atlas(const std::string& cacheFolder = {}, const char* font = kComfortaa) {
    auto baker = Baker(font);
    return baker ? std::make_unique<GlyphAtlas>(std::move(baker), cacheFolder) : nullptr;
}

// Colour, scale and alignment are the same on every call, so the quads of two calls can be
// compared. Layout bakes missing glyphs even through the const reference, and some tests call this
// for that effect alone.
std::vector<engine::gl::GlyphQuad> Lay(const GlyphAtlas& atlas, const std::string& text) {
    return atlas.Layout(text, glm::vec4(1.0f), 1.0f, TextLabel::Alignment::Left);
}

void ExpectSameQuads(const std::vector<engine::gl::GlyphQuad>& a,
                     const std::vector<engine::gl::GlyphQuad>& b) {
    // The sizes must agree before b is indexed. A failure leaves only this helper; the calling
    // test goes on.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].min, b[i].min) << i;
        EXPECT_EQ(a[i].max, b[i].max) << i;
        EXPECT_EQ(a[i].uvMin, b[i].uvMin) << i;
        EXPECT_EQ(a[i].uvMax, b[i].uvMax) << i;
    }
}

TEST(GlyphAtlas, StartsEmptyAndBakesEachGlyphOnceWhenTextFirstAsks) {
    auto atlas = Atlas();
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->glyphCount(), 0u);
    EXPECT_EQ(Lay(*atlas, "Play").size(), 4u);
    EXPECT_EQ(atlas->glyphCount(), 4u);
    // The space is baked and counted like any glyph, though it has no quad: four letters and the
    // space make the 5 below.
    EXPECT_EQ(Lay(*atlas, "Play lay").size(), 7u);  // the space has no quad
    EXPECT_EQ(atlas->bakedThisRun(), 5) << "only the space was new";
    const auto rows = atlas->TakeChangedRows();
    ASSERT_TRUE(rows);
    EXPECT_LT(rows->first, rows->second);
    EXPECT_FALSE(atlas->TakeChangedRows()) << "rows are reported once";
}

TEST(GlyphAtlas, TheFirstDigitBringsTheOtherNineAndThePlusSoCountersAndGainsBakeNoMore) {
    auto atlas = Atlas();
    ASSERT_TRUE(atlas);
    EXPECT_EQ(Lay(*atlas, "7").size(), 1u);
    // Ten digits and the plus.
    EXPECT_EQ(atlas->bakedThisRun(), 11);
    for (char digit = '0'; digit <= '9'; ++digit) EXPECT_TRUE(atlas->Has(digit)) << digit;
    EXPECT_TRUE(atlas->Has('+'));
    EXPECT_FALSE(atlas->Has('-')) << "only what numbers show";
    // Takes the rows of the first bake, so that the last check on this atlas can see only later
    // changes.
    ASSERT_TRUE(atlas->TakeChangedRows());
    for (const char* score : {"8", "19", "+1", "250", "+12", "3046"})
        EXPECT_EQ(Lay(*atlas, score).size(), std::strlen(score));
    EXPECT_EQ(atlas->bakedThisRun(), 11);
    EXPECT_FALSE(atlas->TakeChangedRows()) << "the texture has nothing more to take";

    // A gain shown before any count brings the digits as well.
    auto other = Atlas();
    ASSERT_TRUE(other);
    EXPECT_EQ(Lay(*other, "+").size(), 1u);
    EXPECT_EQ(other->bakedThisRun(), 11);
    EXPECT_TRUE(other->Has('0'));
    EXPECT_TRUE(other->Has('9'));
}

TEST(GlyphAtlas, CyrillicDashesQuotesAndTheEuroSignDrawTheirOwnGlyphs) {
    auto atlas = Atlas();
    ASSERT_TRUE(atlas);
    // The last letters of the Cyrillic alphabet, past where a fixed Latin-and-Cyrillic set ran out.
    const std::string russian = "Уровень съешь юэя ЁЪЫЬЭЮЯ";
    const std::string marks = "–—‘’“”„€…";
    // The quads are not needed here; the call bakes the glyphs that Has is asked about.
    Lay(*atlas, russian + marks);
    for (std::uint32_t cp : {0x423u, 0x44Cu, 0x44Du, 0x44Eu, 0x44Fu, 0x401u, 0x42Fu, 0x2013u, 0x2014u,
                             0x2018u, 0x2019u, 0x201Cu, 0x201Du, 0x201Eu, 0x20ACu, 0x2026u})
        EXPECT_TRUE(atlas->Has(cp)) << std::hex << cp;
    // The text holds no question mark itself, so one in the atlas could only come from a missing
    // glyph.
    EXPECT_FALSE(atlas->Has('?')) << "nothing fell back";
    EXPECT_EQ(Lay(*atlas, marks).size(), 9u);
}

TEST(GlyphAtlas, ACharacterTheFontLacksDrawsAsAQuestionMark) {
    auto atlas = Atlas();
    ASSERT_TRUE(atlas);
    const auto quads = Lay(*atlas, "\xF0\x9F\x98\x80");  // U+1F600, no such glyph in the font
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_TRUE(atlas->Has('?'));
    // The quads agree in their texture coordinates too, so both texts draw from the same place in
    // the atlas.
    ExpectSameQuads(quads, Lay(*atlas, "?"));
    const int baked = atlas->bakedThisRun();
    Lay(*atlas, "\xF0\x9F\x98\x80");
    EXPECT_EQ(atlas->bakedThisRun(), baked) << "a missing glyph is looked for once";
}

TEST(GlyphAtlas, TheCacheGivesTheNextRunItsGlyphsWithoutBaking) {
    TempDir dir;
    const std::string text = "Играть — €1 «ok»";
    std::vector<engine::gl::GlyphQuad> first;
    {
        auto atlas = Atlas(dir.path().string());
        ASSERT_TRUE(atlas);
        // Kept past the end of the block to compare with the quads of the next run.
        first = Lay(*atlas, text);
        EXPECT_GT(atlas->bakedThisRun(), 0);
    }  // written when the atlas goes
    {
        auto atlas = Atlas(dir.path().string());
        ASSERT_TRUE(atlas);
        EXPECT_GT(atlas->glyphCount(), 0u);
        // The match is exact, so the cached glyphs keep their measures and their places in the
        // image.
        ExpectSameQuads(Lay(*atlas, text), first);
        EXPECT_EQ(atlas->bakedThisRun(), 0);
        EXPECT_TRUE(atlas->TakeChangedRows()) << "the texture must take the cached image";
        Lay(*atlas, "ё");  // a new glyph joins the cached set
        EXPECT_EQ(atlas->bakedThisRun(), 1);
    }
    // The third run finds the old glyphs as well as the one added in the second, so the second run
    // wrote the whole set back.
    auto atlas = Atlas(dir.path().string());
    ASSERT_TRUE(atlas);
    Lay(*atlas, text + "ё");
    EXPECT_EQ(atlas->bakedThisRun(), 0);
}

TEST(GlyphAtlas, EachFontHasItsOwnCacheFile) {
    TempDir dir;
    auto comfortaa = Atlas(dir.path().string(), kComfortaa);
    auto dejavu = Atlas(dir.path().string(), kDejaVu);
    ASSERT_TRUE(comfortaa && dejavu);
    EXPECT_NE(comfortaa->cachePath(), dejavu->cachePath());
    // Only the first atlas gets text. The second has nothing to save, and no file appears at its
    // path.
    Lay(*comfortaa, "abc");
    EXPECT_TRUE(comfortaa->Save());
    EXPECT_TRUE(std::filesystem::exists(comfortaa->cachePath()));
    EXPECT_FALSE(std::filesystem::exists(dejavu->cachePath()));
}

TEST(GlyphAtlas, ADamagedCacheIsBakedAnewAndReplaced) {
    TempDir dir;
    std::string path, good;
    {
        auto atlas = Atlas(dir.path().string());
        ASSERT_TRUE(atlas);
        // Six letters but five glyphs, as the 'e' comes twice; the counts below rest on this.
        Lay(*atlas, "Weiter");
        ASSERT_TRUE(atlas->Save());
        path = atlas->cachePath();
        good = ReadFile(path);
    }
    // The edits below reach up to byte 60, so a file this long keeps them all in bounds.
    ASSERT_GT(good.size(), 64u);
    // Copies the intact file and overwrites four bytes at the given offset, in the machine's own
    // byte order.
    auto withInt = [&](std::size_t at, std::int32_t value) {
        std::string bytes = good;
        std::memcpy(bytes.data() + at, &value, sizeof value);
        return bytes;
    };
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The offsets are tied to the file's layout: the key in bytes 8 to 15, the atlas size at 16,
    // the pen from 20 and the glyph records from 40. A change of the format has to be followed
    // here, or a case may damage something other than its name says.
    const Case cases[] = {
        {"empty", ""},
        {"cut short", good.substr(0, good.size() / 2)},
        {"cut in the header", good.substr(0, 20)},
        {"trailing bytes", good + "x"},
        {"another magic", "X" + good.substr(1)},
        {"another key", good.substr(0, 8) + std::string(8, '\x01') + good.substr(16)},
        {"another atlas size", withInt(16, 512)},
        {"pen outside the atlas", withInt(20, 5000)},
        {"a glyph outside the atlas", withInt(40 + 8, 1020)},
        {"a negative glyph size", withInt(40 + 16, -4)},
        {"garbage", std::string(good.size(), '\xAB')},
    };
    for (const Case& c : cases) {
        // The atlas of the round before is gone by now; while alive it could still write its own
        // file over this one.
        WriteFile(path, c.bytes);
        {
            auto atlas = Atlas(dir.path().string());
            ASSERT_TRUE(atlas);
            // A damaged file is dropped as a whole; no glyph is kept from its intact part.
            EXPECT_EQ(atlas->glyphCount(), 0u) << c.what;
            EXPECT_EQ(Lay(*atlas, "Weiter").size(), 6u) << c.what;
            EXPECT_EQ(atlas->bakedThisRun(), 5) << c.what;
        }
        // Compared byte for byte, so baking the same text again must give an identical file.
        EXPECT_EQ(ReadFile(path), good) << c.what << ": the bake replaces the damaged file";
    }
}

// What stands in the cache's place may be no file at all: it is never read (a folder would abort
// the read, a FIFO or a device hang or never end it), the glyphs are baked, and a file takes the
// place where it can.
TEST(GlyphAtlas, ACacheThatIsNotARegularFileIsNeitherReadNorWaitedFor) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*make)(const std::string& path);
        // Whether a regular file stands at the path once the atlas is gone. A folder stays where
        // it is.
        bool replaced;
    };
    const Case cases[] = {
        {"a folder", [](const std::string& path) { fs::create_directory(path); }, false},
        {"a FIFO", [](const std::string& path) { mkfifo(path.c_str(), 0600); }, true},
        {"a link to an endless device",
         [](const std::string& path) { fs::create_symlink("/dev/zero", path); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        std::string path;
        {
            // This atlas serves only to learn the path of the cache.
            auto atlas = Atlas(dir.path().string());
            ASSERT_TRUE(atlas);
            path = atlas->cachePath();
        }
        // The path must be free before the obstacle is made; remove does not mind if nothing is
        // there.
        fs::remove(path);
        c.make(path);
        {
            auto atlas = Atlas(dir.path().string());
            ASSERT_TRUE(atlas);
            EXPECT_EQ(atlas->glyphCount(), 0u);
            EXPECT_EQ(Lay(*atlas, "Weiter").size(), 6u);
            EXPECT_EQ(atlas->bakedThisRun(), 5);
        }
        // symlink_status does not follow links, so this looks at what stands at the path itself: a
        // link left in place would not count as a file, whatever it points to.
        EXPECT_EQ(fs::is_regular_file(fs::symlink_status(path)), c.replaced);
    }
}

}  // namespace
