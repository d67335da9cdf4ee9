/*
 * Hands out file names for new runs and lists the ones already there, keeping no list in memory:
 * Runs reads the folder anew on each call. Order rests on the names alone, a fixed-width time
 * stamp and then a number, so sorting the paths puts the oldest first. StartRun prunes from that
 * end, while Newest and NewestFirst walk from the other.
 */
#include "app/ReplayFolder.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <limits>
#include <vector>

#include "app/Runs.h"
#include "engine/trace/Quote.h"

namespace app {

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> Runs(const fs::path& folder) {
    std::vector<fs::path> runs;
    std::error_code ec;
    // The error_code forms keep a missing or unreadable folder from throwing; it simply gives no
    // runs.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (it->is_regular_file(ec) && name.rfind("run-", 0) == 0 && it->path().extension() == ".jsonl")
            runs.push_back(it->path());
    }
    std::sort(runs.begin(), runs.end());
    return runs;
}

// Year first and zero-padded, so that the order of the texts is the order of the times.
std::string Stamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// The number after `stamp` in a run's name, or 0 when it is not a number the next run can follow.
int RunNumber(const std::string& name, const std::string& stamp) {
    // `name` has to begin with `stamp`, which StartRun tests first. Parsing stops at the dot, so
    // 007.jsonl gives 7. The largest int counts as 0, since adding one to it would overflow.
    int number = 0;
    const char* digits = name.c_str() + stamp.size();
    const auto [end, ec] = std::from_chars(digits, name.c_str() + name.size(), number);
    return ec == std::errc() && number >= 0 && number < std::numeric_limits<int>::max() ? number : 0;
}

}  // namespace

std::string ReplayFolder::StartRun() const {
    std::error_code ec;
    // Pruning goes by the names in the folder: through a link it would delete files elsewhere.
    if (fs::is_symlink(fs::symlink_status(folder_, ec))) {
        if (!linkSaid_)
            SayOnStderr("the replays folder " + engine::Quote(folder_.string()) +
                        " is a symbolic link; runs are not recorded there");
        linkSaid_ = true;
        return {};
    }
    fs::create_directories(folder_, ec);
    if (!fs::is_directory(fs::symlink_status(folder_, ec))) return {};
    std::vector<fs::path> runs = Runs(folder_);
    // Leaves room for the new run: of 7 runs the oldest 3 go, and the 4 left make 5 with it.
    // `runs` itself is not shortened.
    for (std::size_t i = 0; runs.size() - i >= static_cast<std::size_t>(kKept) && i < runs.size(); ++i)
        fs::remove(runs[i], ec);
    // Runs begun in one second sort as they came by their number, past any kept one's.
    const std::string stamp = "run-" + Stamp() + "-";
    // One past the highest number of this second, gaps left alone: 001 and 004 give 005.
    int number = 1;
    for (const fs::path& run : runs) {
        const std::string name = run.filename().string();
        if (name.rfind(stamp, 0) == 0) number = std::max(number, RunNumber(name, stamp) + 1);
    }
    char name[16];
    std::snprintf(name, sizeof name, "%03d.jsonl", number);
    return (folder_ / (stamp + name)).string();
}

// `except` is compared as text, so it must be spelled as StartRun returned it. An empty one rules
// out nothing.
std::optional<std::string> ReplayFolder::Newest(const std::string& except) const {
    const std::vector<fs::path> runs = Runs(folder_);
    for (auto it = runs.rbegin(); it != runs.rend(); ++it)
        if (it->string() != except) return it->string();
    return std::nullopt;
}

std::vector<std::string> ReplayFolder::NewestFirst(const std::string& except) const {
    std::vector<std::string> newest;
    const std::vector<fs::path> runs = Runs(folder_);
    for (auto it = runs.rbegin(); it != runs.rend(); ++it)
        if (it->string() != except) newest.push_back(it->string());
    return newest;
}

}  // namespace app
