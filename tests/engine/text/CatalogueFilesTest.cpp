/*
 * Compares the phrases the game asks for with the ids in the translation template and in each
 * language's catalogue. The sets must be equal, so both a missing and a leftover phrase fail the
 * test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/text/Localization.h"

namespace {

// The message ids of a .po or .pot file (single-line ids, as ours are), header left out.
std::set<std::string> MessageIds(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::set<std::string> ids;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.starts_with("msgid \"")) continue;
        // Seven characters open the line and one quote ends it: msgid "Play" has 12, so 12 - 8 = 4
        // are taken from position 7.
        std::string id = line.substr(7, line.size() - 8);
        for (std::size_t at = id.find("\\\""); at != std::string::npos; at = id.find("\\\"", at + 1))
            id.replace(at, 2, "\"");
        // The header entry has an empty id.
        if (!id.empty()) ids.insert(id);
    }
    return ids;
}

TEST(CatalogueFiles, TheTemplateAndEveryLanguageHoldExactlyThePhrasesTheGameAsksFor) {
    const auto list = engine::Localization::Phrases();
    const std::set<std::string> phrases(list.begin(), list.end());
    const std::filesystem::path po = HOOPRUN_PO_DIR;
    EXPECT_EQ(MessageIds(po / "hooprun.pot"), phrases);
    for (const std::string& code : engine::Localization::Languages()) {
        // English has no catalogue of its own to compare.
        if (code == "en") continue;
        EXPECT_EQ(MessageIds(po / (code + ".po")), phrases) << code;
    }
    std::ifstream linguas(po / "LINGUAS");
    std::stringstream listed;
    listed << linguas.rdbuf();
    for (const std::string& code : engine::Localization::Languages()) {
        if (code != "en") {
            // The code need only occur somewhere in the list.
            EXPECT_NE(listed.str().find(code), std::string::npos) << code << " not built";
        }
    }
}

}  // namespace
