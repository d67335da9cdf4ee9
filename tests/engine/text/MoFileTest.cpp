/*
 * Builds .mo catalogues in memory and checks what MoFile makes of them. Catalogue lays out header,
 * tables and strings in either byte order; the tests parse its bytes as they are, or after cutting
 * or changing them by position, so those positions depend on its layout. A sound file yields its
 * plain texts, a damaged one no texts and an error message. The last test goes through Read with a
 * path instead of bytes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "text/MoFile.h"

namespace {

using engine::text::MoFile;

// A .mo file as msgfmt lays it out: header, the two tables, then the strings with their NULs.
std::string Catalogue(const std::vector<std::pair<std::string, std::string>>& entries,
                      bool bigEndian = false) {
    std::string out;
    auto word = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (bigEndian ? 8 * (3 - i) : 8 * i)) & 0xff);
    };
    const auto n = static_cast<std::uint32_t>(entries.size());
    // The header is seven 32-bit words, so the first table begins at byte 28. A table entry takes
    // 8 bytes, a length and an offset: with two entries the translations begin at 44 and the
    // strings at 60.
    const std::uint32_t originals = 28, translations = originals + 8 * n;
    std::uint32_t at = translations + 8 * n;
    std::string strings;
    std::vector<std::uint32_t> table;
    for (int side = 0; side < 2; ++side)
        for (const auto& e : entries) {
            const std::string& s = side == 0 ? e.first : e.second;
            // The length leaves out the closing NUL, though the NUL is written and moves the next
            // offset on by one.
            table.push_back(static_cast<std::uint32_t>(s.size()));
            table.push_back(at + static_cast<std::uint32_t>(strings.size()));
            strings += s;
            strings += '\0';
        }
    word(0x950412deu);
    word(0);
    word(n);
    word(originals);
    word(translations);
    word(0);
    word(0);
    for (const std::uint32_t v : table) word(v);
    return out + strings;
}

TEST(MoFile, ReadsBothByteOrdersAndLeavesOutTheHeaderContextsAndPlurals) {
    // The pairs with an inner NUL need their length spelled out, or the string would end at that
    // NUL.
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"", "Content-Type: text/plain; charset=UTF-8\n"},
        {"Play", "Spielen"},
        {"menu\x04"
         "Back",
         "Zur\xc3\xbc"
         "ck"},
        {std::string("ball\0balls", 10), std::string("Ball\0B\xc3\xa4lle", 11)},
        {"Settings", "Einstellungen"},
    };
    for (const bool bigEndian : {false, true}) {
        std::string error;
        const auto texts = MoFile::Parse(Catalogue(entries, bigEndian), &error);
        ASSERT_TRUE(texts) << error;
        EXPECT_EQ(*texts, (MoFile::Texts{{"Play", "Spielen"}, {"Settings", "Einstellungen"}}));
    }
}

TEST(MoFile, RefusesADamagedFileWhole) {
    const std::string good = Catalogue({{"Play", "Spielen"}, {"Quit", "Beenden"}});
    // Byte 40 is the low byte of that offset: 65 becomes 127 in a file of 86 bytes.
    std::string farOffset = good;
    farOffset[28 + 8 + 4] = '\x7f';  // the second original's offset points past the end
    std::string noNul = good;
    noNul.back() = 'x';  // the last translation runs into the end of the file
    std::string newRevision = good;
    newRevision[6] = 1;  // a major revision this reader does not know
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"not a catalogue", "msgid \"Play\"\nmsgstr \"Spielen\"\n"},
        {"cut in the header", good.substr(0, 14)},
        {"cut in the tables", good.substr(0, 40)},
        {"cut in the strings", good.substr(0, good.size() - 3)},
        {"offset past the end", farOffset},
        {"no closing NUL", noNul},
        {"unknown revision", newRevision},
    };
    for (const auto& [name, bytes] : cases) {
        std::string error;
        EXPECT_FALSE(MoFile::Parse(bytes, &error)) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
}

TEST(MoFile, AHugeCountInATinyFileIsRefusedNotWalked) {
    std::string bytes = Catalogue({{"Play", "Spielen"}});
    bytes[8] = bytes[9] = bytes[10] = '\xff';  // about sixteen million entries claimed
    // Each table would need about 134 million bytes, so the count can be refused against the
    // file's size before an entry is read.
    EXPECT_FALSE(MoFile::Parse(bytes));
}

TEST(MoFile, AMissingFileSaysSo) {
    std::string error;
    EXPECT_FALSE(MoFile::Read("/nonexistent/hooprun.mo", &error));
    EXPECT_NE(error.find("cannot open"), std::string::npos);
}

}  // namespace
