/*
 * Checks how tagged text is split into runs of one colour and size, how tags are stripped for
 * plain text, and how colours convert between HSV, HTML and RGBA. Parse starts from a base colour
 * and size, which nested tags change and closing tags restore. Faulty input must give a defined
 * result instead of an error.
 */
#include <gtest/gtest.h>

#include "engine/render/Color.h"
#include "engine/render/RichText.h"
#include "engine/render/TextLabel.h"

namespace {

using engine::RichText;

TEST(RichTextTest, ColourAndSizeTagsNestAndClose) {
    const auto runs =
        RichText::Parse("a<color=#FF000080>b<size=50%>c</size></color>d", glm::vec4(1.0f), 2.0f);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_EQ(runs[1].text, "b");
    EXPECT_NEAR(runs[1].color.r, 1.0f, 1e-6f);
    EXPECT_NEAR(runs[1].color.g, 0.0f, 1e-6f);
    EXPECT_NEAR(runs[1].color.a, 128.0f / 255.0f, 1e-6f);
    // 50 % of the base size 2 is 1, while the colour of the enclosing tag still applies.
    EXPECT_FLOAT_EQ(runs[2].size, 1.0f);
    EXPECT_EQ(runs[2].color, runs[1].color);
    EXPECT_EQ(runs[3].text, "d");
    EXPECT_EQ(runs[3].color, glm::vec4(1.0f));
    EXPECT_FLOAT_EQ(runs[3].size, 2.0f);
}

TEST(RichTextTest, SpriteTagsAndMalformedTags) {
    const auto runs = RichText::Parse("12 <sprite=0>");
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].sprite, 0);
    // The first number is too large for a 32-bit int; the others are negative or not finite. Each
    // must leave the sprite at -1, the value for none.
    for (const char* text : {"<sprite=33333333333>", "<sprite=-1>", "<sprite=nan>", "<sprite=inf>"}) {
        for (const engine::RichTextRun& run : RichText::Parse(text))
            EXPECT_EQ(run.sprite, -1) << text << " names no sprite";
    }
    // A lone "<" stays as text, but a tag with a bad value is dropped and its content kept. The
    // space before the last tag remains at the end.
    EXPECT_EQ(RichText::Strip("1 < 2 <b>bold</b> <size=abc>x</size> <i>"), "1 < 2 bold x ");
    EXPECT_EQ(RichText::Strip("<color=#zz>t</color></color></size>"), "t");
    EXPECT_EQ(RichText::Strip("a <unclosed"), "a <unclosed");
}

TEST(RichTextTest, LabelKeepsTagsInItsText) {
    engine::TextLabel label("<size=120%>+</size>5");
    EXPECT_EQ(label.text(), "<size=120%>+</size>5");
    EXPECT_EQ(label.plainText(), "+5");
}

TEST(ColorTest, HsvRoundTripAndHtml) {
    const glm::vec4 c = engine::Color::FromHsv(0.6f, 0.7f, 0.8f);
    const glm::vec3 hsv = engine::Color::ToHsv(c);
    EXPECT_NEAR(hsv.x, 0.6f, 1e-5f);
    EXPECT_NEAR(hsv.y, 0.7f, 1e-5f);
    EXPECT_NEAR(hsv.z, 0.8f, 1e-5f);
    // Hue wraps round, so 1.25 is the same as 0.25.
    EXPECT_EQ(engine::Color::FromHsv(1.25f, 1, 1), engine::Color::FromHsv(0.25f, 1, 1));
    // In the short form each digit is doubled, so F becomes FF, or 1.0.
    EXPECT_EQ(engine::Color::ParseHtml("#0F0").value(), glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(engine::Color::ToHtml(engine::Color::ParseHtml("#12AB34CD").value()), "#12AB34CD");
    EXPECT_EQ(engine::Color::ParseHtml("Red").value(), glm::vec4(1, 0, 0, 1));
    for (const char* bad : {"", "#", "#12345", "#GG0000", "nope", "#123456789"})
        EXPECT_FALSE(engine::Color::ParseHtml(bad).has_value()) << bad;
}

}  // namespace
