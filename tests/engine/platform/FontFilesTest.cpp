/*
 * Checks where the engine looks for its fonts and what it reports when the font in use is not the
 * game's. The path runs from the executable to the data folders, from those to the candidate font
 * files, and from the chosen file to a one-line problem text that is empty when all is well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/platform/FontFiles.h"
#include "support/TempDir.h"

namespace {

using engine::FontCandidates;
using engine::FontProblem;
using testing_support::TempDir;

// Returns a reference into the list from GameFonts(), so that list must outlive the call and hold
// at least one entry.
const std::string& GameFont() {
    return engine::GameFonts().front().fileName;
}

TEST(FontFiles, TheDataFolderBesideTheExecutableComesFirst) {
    const auto folders = engine::DataFolders("/opt/games/bin/hooprun");
    // An assertion, because front() on an empty list is undefined.
    ASSERT_GE(folders.size(), 1u);
    EXPECT_EQ(folders.front(), "/opt/games/share/hooprun");
    EXPECT_EQ(std::count(folders.begin(), folders.end(), folders.front()), 1);
}

TEST(FontFiles, OwnExecutableIsThisTestProgram) {
    // Tied to the name of the test binary; renaming that target means changing this string.
    EXPECT_EQ(std::filesystem::path(engine::OwnExecutable()).filename(), "engine_platform_tests");
}

TEST(FontFiles, TheGameDataCopyIsTriedBeforeTheSystemFonts) {
    TempDir prefix;
    const std::string data = prefix.File("share/hooprun");
    std::filesystem::create_directories(data + "/fonts");
    const std::string ours = data + "/fonts/" + GameFont();
    testing_support::WriteFile(ours, "stands in for the font file");

    // The first folder is never created, so getting our file in front shows that paths without a
    // file are left out.
    const auto candidates = FontCandidates({prefix.File("nowhere"), data});
    ASSERT_FALSE(candidates.empty());
    EXPECT_EQ(candidates.front(), ours);
    // Which system fonts follow depends on the machine, so the loop checks only what must hold for
    // each entry.
    for (const std::string& path : candidates) {
        EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
        EXPECT_EQ(path.find(prefix.File("nowhere")), std::string::npos) << path;
    }
    EXPECT_EQ(std::count(candidates.begin(), candidates.end(), ours), 1);
}

TEST(FontFiles, OnlyAFontOtherThanTheGamesIsAProblemAndItTakesOneLine) {
    const std::vector<std::string> folders = {"/opt/games/share/hooprun"};
    EXPECT_EQ(FontProblem("/opt/games/share/hooprun/fonts/" + GameFont(), folders), "");
    // The same file name in a system folder is accepted too: the name decides, not the folder.
    EXPECT_EQ(FontProblem("/usr/share/fonts/truetype/comfortaa/" + GameFont(), folders), "");

    const std::string fallback = FontProblem("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", folders);
    const std::string none = FontProblem("", folders);
    for (const std::string& line : {fallback, none}) {
        EXPECT_NE(line.find(GameFont() + " is missing"), std::string::npos) << line;
        EXPECT_NE(line.find("/opt/games/share/hooprun/fonts"), std::string::npos) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    }
    EXPECT_NE(fallback.find("drawn with /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"),
              std::string::npos);
    EXPECT_NE(none.find("no text can be drawn"), std::string::npos);
}

}  // namespace
