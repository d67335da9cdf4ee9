/*
 * Compares each output path a run was given with the replayed recording, the other outputs and the
 * store files, and reports the first clash as one line of text. It only looks at the paths and
 * creates nothing, so it has to run before the outputs are opened to be of use.
 */
#include "app/OutputPaths.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/services/ServiceStore.h"
#include "engine/trace/Quote.h"

namespace app {

namespace {

namespace fs = std::filesystem;

// Whether two names reach one file: by identity when both exist (hard links, symbolic links,
// other spellings), else by their resolved paths.
bool SameFile(const std::string& a, const std::string& b) {
    // The error_code overloads report trouble here instead of throwing, so an unreadable path does
    // not end the program.
    std::error_code ec;
    if (fs::exists(a, ec) && fs::exists(b, ec)) {
        const bool same = fs::equivalent(a, b, ec);
        // If the identity check itself fails, the comparison by resolved paths decides.
        if (!ec) return same;
    }
    // weakly_canonical resolves the part of a path that exists and tidies the rest, so an output
    // not yet written can be compared: "new/../run.txt" and "run.txt" come out equal.
    const fs::path first = fs::weakly_canonical(fs::absolute(a, ec), ec);
    const fs::path second = fs::weakly_canonical(fs::absolute(b, ec), ec);
    return first == second;
}

// Each folder gives two names with four suffixes, eight paths, whether or not the files exist.
std::vector<std::string> StoreFiles(const std::vector<std::string>& dataFolders) {
    std::vector<std::string> files;
    for (const std::string& folder : dataFolders)
        for (const std::string& name : {std::string("prefs.sqlite"), engine::serviceStoreFile})
            for (const char* suffix : {"", "-journal", "-wal", "-shm"})
                files.push_back((fs::path(folder) / (name + suffix)).string());
    return files;
}

}  // namespace

std::string CheckOutputPaths(const Options& options, const std::vector<std::string>& dataFolders) {
    const std::pair<const char*, std::string> outputs[] = {{"--trace", options.tracePath},
                                                           {"--record", options.recordPath},
                                                           {"--screenshot", options.screenshotPath}};
    const std::vector<std::string> stores = StoreFiles(dataFolders);
    for (std::size_t i = 0; i < std::size(outputs); ++i) {
        const auto& [option, path] = outputs[i];
        if (path.empty()) continue;
        const std::string named = std::string(option) + " " + engine::Quote(path);
        if (!options.replayPath.empty() && SameFile(path, options.replayPath))
            return named + " is the recording --replay reads; write it to another file";
        // Only earlier entries are compared, so each pair is met once and the later option is
        // blamed: with --trace and --record both "a", the line names --record.
        for (std::size_t j = 0; j < i; ++j)
            if (!outputs[j].second.empty() && SameFile(path, outputs[j].second))
                return named + " is the file " + outputs[j].first + " writes; give each its own file";
        for (const std::string& store : stores)
            if (SameFile(path, store))
                return named + " lies on the game's store " + engine::Quote(store) +
                       "; write it to another file";
    }
    return {};
}

}  // namespace app
