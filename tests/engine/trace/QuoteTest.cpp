/*
 * Checks how Quote and OneLine make text fit to print on one line. Readable UTF-8 stays as it is,
 * broken UTF-8 is escaped byte by byte, and characters that steer layout or direction are escaped
 * by code point. Long text is cut at a limit, with a count of the bytes left out.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/trace/Quote.h"

namespace {

TEST(Quote, EscapesWhatCouldBreakTurnOrFakeALineAndKeepsTheRest) {
    const struct {
        const char* name;
        std::string text;
        std::string quoted;
    } cases[] = {
        {"plain", "level 12", "'level 12'"},
        {"letters of other scripts", "caf\xc3\xa9 \xd0\x9c\xd0\xb8\xd1\x80 \xf0\x9f\x8e\xaf",
         "'caf\xc3\xa9 \xd0\x9c\xd0\xb8\xd1\x80 \xf0\x9f\x8e\xaf'"},
        {"line breaks and tabs", "a\nb\r\tc", "'a\\nb\\r\\tc'"},
        {"quotes and backslashes", "it's \\", "'it\\'s \\\\'"},
        {"control characters", std::string("\x1b[2J\0", 5), "'\\x1b[2J\\x00'"},
        {"a stray byte", "x\xffy", "'x\\xffy'"},
        {"a continuation byte alone", "\x80", "'\\x80'"},
        {"an overlong slash", "\xc0\xaf", "'\\xc0\\xaf'"},
        {"a surrogate", "\xed\xa0\x80", "'\\xed\\xa0\\x80'"},
        {"a sequence cut off at the end", "ok\xe2\x82", "'ok\\xe2\\x82'"},
        {"a right-to-left override",
         "file\xe2\x80\xae"
         "gnp.exe",
         "'file\\u202egnp.exe'"},
        {"a first-strong isolate", "\xe2\x81\xa8x", "'\\u2068x'"},
        {"a line separator",
         "a\xe2\x80\xa8"
         "b",
         "'a\\u2028b'"},
        {"a C1 control", "\xc2\x85", "'\\u0085'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::Quote(c.text), c.quoted);
    }
}

TEST(Quote, ALongTextIsCutAndWhatIsLeftOutCounted) {
    const std::string quoted = engine::Quote(std::string(100'000, 'a'));
    // The 40 spare bytes leave room for the quotes and the note with the count.
    EXPECT_LT(quoted.size(), engine::kQuotedBytes + 40);
    // Searching backwards from position 0 can only match at the start, so this is a starts-with
    // check.
    EXPECT_EQ(quoted.rfind("'" + std::string(engine::kQuotedBytes, 'a'), 0), 0u);
    EXPECT_NE(quoted.find("(" + std::to_string(100'000 - engine::kQuotedBytes) + " more bytes)"),
              std::string::npos)
        << quoted;
    EXPECT_EQ(engine::OneLine("short", 10), "short");
    // A line break takes two characters once escaped, so a limit of 4 holds two of them and one
    // source byte is left over.
    EXPECT_EQ(engine::OneLine("\n\n\n", 4), "\\n\\n... (1 more bytes)") << "the limit counts what is shown";
}

}  // namespace
