#pragma once
#include <string>
#include <vector>

namespace engine {

// Where the fonts the labels are drawn with come from. Rules:
// - The game's own copies come first: <executable's folder>/../share/hooprun/fonts (an install
//   under any prefix, and the build tree, which stages the fonts the same way), then the data
//   folder of the prefix the game was configured for.
// - Then fontconfig's file of each font's family, then the path the Debian package puts it at.
// - The first font of GameFonts() is the game's; drawing with anything else, or with nothing, is
//   a problem for FontProblem() to put into one line.
struct FontFile {
    std::string fileName;    // e.g. "Comfortaa-Bold.ttf"
    std::string family;      // fontconfig family, e.g. "Comfortaa"
    std::string debianPath;  // where its Debian package installs it
    std::string package;     // that package, for the message when it is missing
};

// The fonts the game can draw with, best first.
const std::vector<FontFile>& GameFonts();

// The game's data folders for the executable at `executable`, best first (see the rules above).
std::vector<std::string> DataFolders(const std::string& executable);
// This process's executable, or empty when the system does not say.
std::string OwnExecutable();

// Every font file to try, best first: each font in every data folder, then from fontconfig (only
// when no data folder has the game's own font), then at its Debian path. Only files that exist
// are listed.
std::vector<std::string> FontCandidates(const std::vector<std::string>& dataFolders);

// The one line to say about the font that was loaded (`loadedPath`, empty for none): empty when
// it is the game's font.
std::string FontProblem(const std::string& loadedPath, const std::vector<std::string>& dataFolders);

}  // namespace engine
