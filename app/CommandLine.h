#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    std::optional<std::uint64_t> seed;  // default: the clock
    std::optional<std::int64_t> frames;
    std::string dataDir;  // empty: the default data folder
    std::string cohort;
    std::string tracePath;
    std::string autopilot;  // "smart" or "random"; empty: no bot (a person plays, or nothing does)
    std::optional<int> levels;
    std::optional<int> startLevel;
    std::optional<int> challenge;  // 0..15
    std::optional<int> skin;
    std::string screenshotPath;
    std::string recordPath;  // --record: the run's recording
    std::string replayPath;  // --replay: a recording to play back
    std::string provider;    // the services' provider of this run (chosen by the app, recorded)
};

struct ParseResult {
    Options options;
    std::string error;  // one line, without the program name; empty when the line was good
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace app
