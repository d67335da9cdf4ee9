/*
 * Checks the way from a tagged string to placed lines of text. UIText splits its string into runs,
 * each with a size, a colour or a sprite; Layout measures them through a TextMetrics, breaks them
 * into lines, shrinks them if allowed and places the block in its box. FixedMetrics takes the
 * place of a font, so every expected width can be worked out by hand: half the font size for a
 * character, the whole of it for 'W'. Positions have y pointing up from the bottom of the box.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/canvas/TextLayout.h"
#include "engine/canvas/UIText.h"
#include "engine/render/Color.h"

namespace {

using namespace engine;

// Every character half a line height wide, except 'W' (a full line height).
class FixedMetrics : public TextMetrics {
  public:
    // The result is a fraction of the font size: at size 20 an 'a' takes 10 units and a 'W' takes
    // 20. Each question is also logged, in order, for the UTF-8 test.
    float Advance(std::uint32_t codepoint) const override {
        asked.push_back(codepoint);
        return codepoint == 'W' ? 1.0f : 0.5f;
    }
    // Mutable because Advance is const. It is never emptied, so a test that compares it needs a
    // fresh object for each text.
    mutable std::vector<std::uint32_t> asked;
};

// Joins the pieces of each line, so the borders between runs vanish: "aa" and a coloured "aaa"
// read "aaaaa". A sprite shows as a marker of its own.
std::vector<std::string> LineTexts(const TextBlock& block) {
    std::vector<std::string> out;
    for (const TextLine& line : block.lines) {
        std::string s;
        for (const TextPiece& p : line.pieces) s += p.sprite >= 0 ? "[sprite]" : p.text;
        out.push_back(s);
    }
    return out;
}

TEST(UIText, RunsCarryTagsAndTheLabelsAlpha) {
    UIText label("1.23k <size=30><color=#36C5FFFF>x2");
    label.SetFontSize(60.0f);
    label.SetColor({1.0f, 0.9f, 0.8f, 0.5f});
    const std::vector<RichTextRun> runs = label.Runs();
    // The two tags stand side by side with no text between them, which makes no run of its own, so
    // there are two runs and not three.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "1.23k ");
    EXPECT_EQ(runs[0].size, 60.0f);
    EXPECT_EQ(runs[0].color, glm::vec4(1.0f, 0.9f, 0.8f, 0.5f));
    EXPECT_EQ(runs[1].text, "x2");
    EXPECT_EQ(runs[1].size, 30.0f);
    const glm::vec4 blue = *Color::ParseHtml("#36C5FFFF");
    // The tag sets red, green and blue. Its alpha is FF, or 1, so the 0.5 checked next can only
    // come from the label.
    EXPECT_EQ(glm::vec3(runs[1].color), glm::vec3(blue));
    EXPECT_EQ(runs[1].color.a, 0.5f) << "a fade of the label takes coloured runs too";
    EXPECT_EQ(label.plainText(), "1.23k x2");
}

TEST(UIText, InlineSpritesComeFromTheLabelsList) {
    UIText label("12 <sprite=0> <sprite=3>");
    label.SetSprites({nullptr});
    const std::vector<RichTextRun> runs = label.Runs();
    // The runs are "12 ", sprite 0, the space and sprite 3. An index past the list still makes a
    // run; it is the lookup in Sprite that answers with null.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[1].sprite, 0);
    EXPECT_EQ(runs[1].size, label.fontSize());
    EXPECT_EQ(runs[3].sprite, 3);
    EXPECT_EQ(label.Sprite(0), nullptr) << "an empty slot";
    EXPECT_EQ(label.Sprite(3), nullptr) << "past the list";
    EXPECT_EQ(label.Sprite(-1), nullptr);
}

struct WrapCase {
    const char* name;
    const char* text;
    float width;  // rectangle width; 0 = no wrapping
    std::vector<std::string> lines;
    // One for each line, in units. They are compared exactly, which works because every advance
    // here is a whole multiple of 10.
    std::vector<float> widths;
};

class TextWrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(TextWrapTest, BreaksLines) {
    const WrapCase& c = GetParam();
    UIText label(c.text);
    label.SetFontSize(20.0f);  // 10 units a character
    label.SetWordWrap(c.width > 0.0f);
    label.SetShrinkToFit(false);  // the break rules alone: fitting would shrink a long word whole
    FixedMetrics metrics;
    const TextBlock block = label.Layout(metrics, {c.width, 200.0f});
    EXPECT_EQ(LineTexts(block), c.lines);
    std::vector<float> widths;
    for (const TextLine& line : block.lines) widths.push_back(line.width);
    EXPECT_EQ(widths, c.widths);
}

// At 75 units "aaa bbb" takes 70, while a further " ccc" would make 110, so the line breaks at the
// second space, which counts for neither line. A single word wider than the box is cut by
// characters: four take 40 of the 45 units and a fifth would need 50. The border between two runs
// is no place to break, so "aa" and "aaa" stay together as 50 of 55. Trailing spaces stay in the
// text but not in the width.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextWrapTest,
    ::testing::Values(
        WrapCase{"fits", "aaa bbb", 75.0f, {"aaa bbb"}, {70.0f}},
        WrapCase{"at the last space that fits", "aaa bbb ccc", 75.0f, {"aaa bbb", "ccc"}, {70.0f, 30.0f}},
        WrapCase{"exactly full", "aaa bbb", 70.0f, {"aaa bbb"}, {70.0f}},
        WrapCase{"spaces at a break dropped", "aaa    bbb", 45.0f, {"aaa", "bbb"}, {30.0f, 30.0f}},
        WrapCase{
            "long word by characters", "abcdefghij", 45.0f, {"abcd", "efgh", "ij"}, {40.0f, 40.0f, 20.0f}},
        WrapCase{"hard breaks keep empty lines", "ab\n\ncd", 0.0f, {"ab", "", "cd"}, {20.0f, 0.0f, 20.0f}},
        WrapCase{"no wrap without the switch", "aaa bbb ccc", 0.0f, {"aaa bbb ccc"}, {110.0f}},
        WrapCase{"trailing spaces not measured", "ab   ", 0.0f, {"ab   "}, {20.0f}},
        WrapCase{"a word across runs", "aa<color=red>aa</color>a b", 55.0f, {"aaaaa", "b"}, {50.0f, 10.0f}},
        WrapCase{"wide glyphs measured", "WW WW", 60.0f, {"WW", "WW"}, {40.0f, 40.0f}}),
    [](const auto& param) {
        // gtest accepts only letters, digits and underscores here, and the names must stay
        // distinct after the replacement.
        std::string name = param.param.name;
        // The cast below is needed because isalnum is undefined for a negative char.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// Worked through: "abcdefgh" is 160 wide, so a box of 80 gives 0.5. "abcd" in 40 by 30 would need
// 0.5 for its width and 0.75 for its height, and the smaller wins. "ab cd" is 100 wide on one
// line, too much for 60, but wrapped it is 40 by 80 and fits at full size. "aaaa bbbb" on one line
// would need 40 / 180; on two lines it is 80 by 80, which 0.5 brings to 40 by 40.
TEST(TextLayout, TextTooBigForItsBoxShrinksToFitWrappingFirstWhereAllowed) {
    struct Case {
        const char* name;
        const char* text;
        glm::vec2 rect;
        bool wrap;
        bool shrink;
        float scale;  // the size every run ends at
        std::vector<std::string> lines;
    };
    // At scale 1 a character is 20 units wide ('W' 40) and a line 40 tall.
    const Case cases[] = {
        {"fits as it is", "abc", {60.0f, 40.0f}, false, true, 1.0f, {"abc"}},
        {"too wide", "abcdefgh", {80.0f, 40.0f}, false, true, 0.5f, {"abcdefgh"}},
        {"too tall", "ab\ncd", {100.0f, 40.0f}, false, true, 0.5f, {"ab", "cd"}},
        {"the tighter side decides", "abcd", {40.0f, 30.0f}, false, true, 0.5f, {"abcd"}},
        {"wraps at full size where it fits", "ab cd", {60.0f, 80.0f}, true, true, 1.0f, {"ab", "cd"}},
        {"a word too long shrinks whole", "abcdefgh", {80.0f, 200.0f}, true, true, 0.5f, {"abcdefgh"}},
        // One line would need 0.22; two lines of "aaaa bbbb" fit at 0.5 and no larger.
        {"wrapped lines shrink less than one line",
         "aaaa bbbb",
         {40.0f, 40.0f},
         true,
         true,
         0.5f,
         {"aaaa", "bbbb"}},
        {"no shrinking without the switch", "abcdefgh", {80.0f, 40.0f}, false, false, 1.0f, {"abcdefgh"}},
        {"a box without area shrinks nothing", "abcdefgh", {0.0f, 40.0f}, false, true, 1.0f, {"abcdefgh"}},
    };
    FixedMetrics metrics;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIText label(c.text);
        label.SetFontSize(40.0f);
        label.SetWordWrap(c.wrap);
        label.SetShrinkToFit(c.shrink);
        const TextBlock block = label.Layout(metrics, c.rect);
        EXPECT_EQ(LineTexts(block), c.lines);
        EXPECT_NEAR(block.scale, c.scale, 2e-3f);
        // The tolerance goes with that of the scale: 40 * 0.002 is 0.08.
        for (const TextLine& line : block.lines)
            for (const TextPiece& piece : line.pieces) EXPECT_NEAR(piece.size, 40.0f * c.scale, 0.1f);
        // The bounds hold only where shrinking is on and the box has a width. In the two other
        // cases the text keeps its size and runs over the box.
        if (c.shrink && c.rect.x > 0.0f) {
            EXPECT_LE(block.size.x, c.rect.x + 1e-3f);
            EXPECT_LE(block.size.y, c.rect.y + 1e-3f);
            // The text got its fit by size alone, with no word cut in two.
            EXPECT_FALSE(block.splitWord);
        }
    }
}

TEST(TextLayout, AShrunkLineStaysPlacedByItsAlignmentsWithItsSpritesScaledAlong) {
    UIText label("12 <sprite=0>");
    label.SetFontSize(40.0f);
    label.SetAlignment(HorizontalAlign::Right, VerticalAlign::Top);
    FixedMetrics metrics;
    // "12 " is 60 units and the sprite 40: 100 in a box 50 wide.
    const TextBlock block = label.Layout(metrics, {50.0f, 100.0f});
    EXPECT_NEAR(block.scale, 0.5f, 1e-3f);
    ASSERT_EQ(block.lines.size(), 1u);
    const TextLine& line = block.lines[0];
    EXPECT_NEAR(line.width, 50.0f, 0.1f);
    // The origin comes from the shrunk width, 50 - 50 = 0; with the full width it would be 50 -
    // 100 = -50.
    EXPECT_NEAR(line.origin.x, 0.0f, 0.1f) << "right-aligned, it still ends at the right edge";
    EXPECT_EQ(line.origin.y, 100.0f);
    ASSERT_EQ(line.pieces.size(), 2u);
    EXPECT_NEAR(line.pieces[1].width, 20.0f, 0.1f) << "the sprite shrinks with its run";
}

TEST(TextLayout, PlacesTheBlockByItsAlignments) {
    struct Case {
        HorizontalAlign h;
        VerticalAlign v;
        glm::vec2 origin;
    };
    // The block is 20 by 20 in a box of 100, which leaves 80 to spare: none, half or all of it
    // goes to the left. The y is that of the line's top edge, so the middle is 50 + 10 = 60 and
    // the bottom 20.
    const Case cases[] = {
        {HorizontalAlign::Left, VerticalAlign::Top, {0, 100}},
        {HorizontalAlign::Center, VerticalAlign::Middle, {40, 60}},
        {HorizontalAlign::Right, VerticalAlign::Bottom, {80, 20}},
    };
    FixedMetrics metrics;
    for (const Case& c : cases) {
        UIText label("ab");
        label.SetFontSize(20.0f);
        label.SetAlignment(c.h, c.v);
        const TextBlock block = label.Layout(metrics, {100.0f, 100.0f});
        ASSERT_EQ(block.lines.size(), 1u);
        EXPECT_EQ(block.lines[0].origin, c.origin);
        EXPECT_EQ(block.size, glm::vec2(20.0f, 20.0f));
    }
}

TEST(TextLayout, MixedSizesSpritesAndSpacing) {
    UIText label("a<size=40>b</size>\n5 <sprite=1>");
    label.SetFontSize(20.0f);
    label.SetLineSpacing(1.5f);
    label.SetAlignment(HorizontalAlign::Left, VerticalAlign::Top);
    FixedMetrics metrics;
    const TextBlock block = label.Layout(metrics, {200.0f, 200.0f});
    ASSERT_EQ(block.lines.size(), 2u);
    const TextLine& first = block.lines[0];
    ASSERT_EQ(first.pieces.size(), 2u);
    // "a" at size 20 takes 10 units, so "b" starts there and, at size 40, takes 20.
    EXPECT_EQ(first.pieces[1].x, 10.0f);
    EXPECT_EQ(first.pieces[1].width, 20.0f);
    EXPECT_EQ(first.height, 60.0f) << "the tallest piece times the spacing";
    const TextLine& second = block.lines[1];
    // The second line starts below the whole spaced height of the first, at 140. Its own height is
    // 20 * 1.5 = 30, which makes the block 90 tall.
    EXPECT_EQ(second.origin.y, 200.0f - 60.0f);
    ASSERT_EQ(second.pieces.size(), 2u);
    EXPECT_EQ(second.pieces[1].sprite, 1);
    EXPECT_EQ(second.pieces[1].x, 20.0f);
    EXPECT_EQ(second.pieces[1].width, 20.0f) << "a sprite is a square of its line height";
    EXPECT_EQ(second.height, 30.0f);
    EXPECT_EQ(block.size.y, 90.0f);
}

TEST(TextLayout, DecodesUtf8AndMeasuresBadBytesAsQuestionMarks) {
    struct Case {
        std::string text;
        std::vector<std::uint32_t> codepoints;
    };
    // A broken sequence costs one question mark, however many of its bytes are there, and the
    // character after it is kept: E2 82 followed by 'a' gives '?' and 'a'. The literals are split
    // before the 'a' because a hex escape would otherwise take it as another digit.
    const Case cases[] = {
        {"\xC3\xA9", {0xE9}},
        {"\xE2\x82\xAC!", {0x20AC, '!'}},
        {"\xFF"
         "a",
         {'?', 'a'}},
        {"\xC3", {'?'}},
        {"\xE2\x82"
         "a",
         {'?', 'a'}},
    };
    for (const Case& c : cases) {
        FixedMetrics metrics;
        // The block itself is not needed; what counts is which codepoints the layout asked for,
        // each exactly once and in order.
        TextLayout::Build(RichText::Parse(c.text), metrics, {});
        EXPECT_EQ(metrics.asked, c.codepoints);
    }
}

}  // namespace
