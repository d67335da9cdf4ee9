#include "engine/platform/FontFiles.h"

#include <filesystem>
#include <system_error>

#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#ifndef HOOPRUN_DATADIR
#define HOOPRUN_DATADIR "/usr/local/share/hooprun"
#endif
#ifndef HOOPRUN_DATA_FROM_BIN
#define HOOPRUN_DATA_FROM_BIN "../share/hooprun"
#endif

namespace engine {

namespace fs = std::filesystem;

namespace {

bool IsFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

#ifndef __EMSCRIPTEN__
// The file fontconfig has for the bold face of `family`; empty unless that very family is there
// (fontconfig would otherwise offer whatever it likes best).
std::string FontconfigFile(FcConfig* config, const std::string& family) {
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return {};
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_BOLD);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    std::string path;
    FcChar8* matchedFamily = nullptr;
    FcChar8* file = nullptr;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
        family == reinterpret_cast<const char*>(matchedFamily) &&
        FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
        path = reinterpret_cast<const char*>(file);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return path;
}
#endif

void AddOnce(std::vector<std::string>& list, const std::string& path) {
    if (!IsFile(path)) return;
    for (const std::string& known : list)
        if (known == path) return;
    list.push_back(path);
}

}  // namespace

const std::vector<FontFile>& GameFonts() {
    static const std::vector<FontFile> fonts = {
        {"Comfortaa-Bold.ttf", "Comfortaa", "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
         "fonts-comfortaa"},
        {"DejaVuSans-Bold.ttf", "DejaVu Sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
         "fonts-dejavu-core"},
    };
    return fonts;
}

// The program's own folder comes before the built-in one. With the default macros,
// /usr/local/bin/game gives /usr/local/share/hooprun, which equals the built-in folder and is
// therefore listed once. The ".." is folded as text, without looking at the disk.
std::vector<std::string> DataFolders(const std::string& executable) {
    std::vector<std::string> folders;
    if (!executable.empty())
        folders.push_back(
            (fs::path(executable).parent_path() / HOOPRUN_DATA_FROM_BIN).lexically_normal().string());
    if (folders.empty() || folders.front() != HOOPRUN_DATADIR) folders.emplace_back(HOOPRUN_DATADIR);
    return folders;
}

// Reads the link Linux keeps to the running program. On failure the result is empty, which makes
// DataFolders use the built-in folder alone.
std::string OwnExecutable() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.string();
}

std::vector<std::string> FontCandidates(const std::vector<std::string>& dataFolders) {
    std::vector<std::string> candidates;
    for (const FontFile& font : GameFonts())
        for (const std::string& folder : dataFolders)
            AddOnce(candidates, (fs::path(folder) / "fonts" / font.fileName).string());
#ifndef __EMSCRIPTEN__
    // Fontconfig finds the fonts of a game installed without its own; reading its configuration
    // costs milliseconds of every start, so a game that brought its font does without.
    const bool broughtOwnFont =
        !candidates.empty() && fs::path(candidates.front()).filename() == GameFonts().front().fileName;
    // A configuration of our own, dropped afterwards, rather than fontconfig's process-wide one
    // that would stay for the life of the process.
    if (FcConfig* config = broughtOwnFont ? nullptr : FcInitLoadConfigAndFonts()) {
        for (const FontFile& font : GameFonts()) AddOnce(candidates, FontconfigFile(config, font.family));
        FcConfigDestroy(config);
    }
#endif
    // (The browser's fonts come packed with the site, in the data folder.)
    for (const FontFile& font : GameFonts()) AddOnce(candidates, font.debianPath);
    return candidates;
}

// An empty result means no problem: only the file name is compared, so the game's font counts
// wherever it was found.
std::string FontProblem(const std::string& loadedPath, const std::vector<std::string>& dataFolders) {
    const FontFile& game = GameFonts().front();
    if (!loadedPath.empty() && fs::path(loadedPath).filename() == game.fileName) return {};
    const std::string where = dataFolders.empty() ? std::string("fontconfig")
                                                  : (fs::path(dataFolders.front()) / "fonts").string() +
                                                        ", fontconfig or " + game.debianPath;
    std::string line =
        "the font " + game.fileName + " is missing (looked in " + where + "; install " + game.package + ")";
    line += loadedPath.empty() ? ": no other font was found either, so no text can be drawn"
                               : ": text is drawn with " + loadedPath;
    return line;
}

}  // namespace engine
