/*
 * Checks the text helpers against tables of input and expected output: shortened amounts, the
 * suffix table and the two-line split of long phrases. ToCurrency is tried in two forms, one given
 * its decimal mark and one that takes it from the current language. The second depends on shared
 * state, so its test puts the language back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/text/Localization.h"
#include "ui/StringExtension.h"

namespace {

using hoop::StringExtension;

TEST(StringExtension, ToCurrencyShortensLargeValues) {
    struct Case {
        std::int32_t value;
        const char* text;
    };
    // The value is divided, then rounded to two decimals: 1235 / 1000 is 1.235 and becomes 1.24k.
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {-5000, "-5000"},  // negatives never get a suffix
        {INT32_MIN, "-2147483648"},
        {1000, "1.00k"},
        {1234, "1.23k"},
        {1235, "1.24k"},  // rounded, not cut off
        {1999, "2.00k"},
        {999999, "1000.00k"},  // the suffix is chosen before rounding
        {1000000, "1.00m"},
        {1500000, "1.50m"},
        {999999999, "1000.00m"},
        {1000000000, "1.00b"},
        {2147483647, "2.15b"},
    };
    for (const Case& c : cases) EXPECT_EQ(StringExtension::ToCurrency(c.value, "."), c.text) << c.value;
}

TEST(StringExtension, ToCurrencyWritesThePlayersDecimalMark) {
    struct Case {
        const char* language;
        std::int32_t value;
        const char* text;
    };
    const Case cases[] = {
        {"en", 1500, "1.50k"},       {"de", 1500, "1,50k"},       {"fr", 1234, "1,23k"},
        {"es", 2147483647, "2,15b"}, {"pt_BR", 1500000, "1,50m"}, {"ru", 999999, "1000,00k"},
        {"de", 999, "999"},  // no decimals, no mark
        {"de", -5000, "-5000"},
    };
    engine::Localization& shared = engine::Localization::Instance();
    // A copy, because the loop changes the language it was read from. EXPECT_EQ carries on after a
    // mismatch, so the restore below is still reached.
    const std::string before = shared.language();
    for (const Case& c : cases) {
        shared.SetLanguage(c.language);
        EXPECT_EQ(StringExtension::ToCurrency(c.value), c.text) << c.language << " " << c.value;
    }
    shared.SetLanguage(before);
}

TEST(StringExtension, SuffixTableHoldsNineteenCaseSensitiveLetters) {
    std::string letters;
    // Joining the entries hides where each one ends, so the size is checked apart; the joined text
    // fixes the order and the case.
    for (std::string_view suffix : StringExtension::formatting) letters += suffix;
    EXPECT_EQ(StringExtension::formatting.size(), 19u);
    EXPECT_EQ(StringExtension::formatting[0], "");
    EXPECT_EQ(letters, "kmbtqQuUpPsSrRcCxX");
}

TEST(StringExtension, BalancedLinesBreaksALongTextNearItsMiddleOnly) {
    struct Case {
        const char* text;
        std::size_t lineLength;
        const char* lines;
    };
    // The break goes to the space nearest the middle: in the 23 characters of the snake text that
    // is index 11, and the newline takes its place.
    const Case cases[] = {
        {"collect 32 balls", 18, "collect 32 balls"},                 // fits: one line
        {"get a snake of 40 balls", 18, "get a snake\nof 40 balls"},  // not "... 40\nballs"
        {"destroy 120 obstacles", 18, "destroy 120\nobstacles"},
        {"abcdefghijklmnopqrstuvwxyz", 18, "abcdefghijklmnopqrstuvwxyz"},  // no space to break at
        {"", 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hoop::StringExtension::BalancedLines(c.text, c.lineLength), c.lines) << c.text;
}

}  // namespace
