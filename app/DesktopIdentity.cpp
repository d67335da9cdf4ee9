/*
 * Finds the window icon on disk, looking in the share folder that belongs to the running
 * executable before the one under the install prefix.
 */
#include "app/DesktopIdentity.h"

#include <filesystem>
#include <system_error>
#include <vector>

#ifndef HOOPRUN_DATADIR
#define HOOPRUN_DATADIR "/usr/local/share"
#endif

namespace app {

std::string FindWindowIcon() {
    std::vector<std::filesystem::path> shares;
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // An executable at /opt/game/bin/hooprun gives /opt/game/share; a failed link read only drops
    // this folder.
    if (!ec) shares.push_back(exe.parent_path().parent_path() / "share");
    shares.emplace_back(HOOPRUN_DATADIR);
    const std::string file = std::string(kAppId) + ".png";
    // Folders come before sizes, so a 64x64 icon beside the executable beats a 256x256 one under
    // the prefix.
    for (const std::filesystem::path& share : shares)
        for (const std::filesystem::path& icon :
             {share / "hooprun" / file, share / "icons/hicolor/256x256/apps" / file,
              share / "icons/hicolor/128x128/apps" / file, share / "icons/hicolor/64x64/apps" / file})
            if (std::filesystem::is_regular_file(icon, ec)) return icon.string();
    return {};
}

}  // namespace app
