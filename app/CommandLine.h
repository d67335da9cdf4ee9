#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/DateTime.h"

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
    // "smart", "random" or "idle" (taps the screens' buttons, never touches the run); empty: no
    // bot (a person plays, or nothing does)
    std::string autopilot;
    bool variedFrames = false;  // --frame-times varied: a headless run's frames as uneven as a window's
    std::optional<int> levels;
    std::optional<int> startLevel;
    std::optional<int> challenge;  // 0..15
    std::optional<int> skin;
    std::string screenshotPath;
    std::optional<std::pair<int, int>> windowSize;  // --window: width and height in screen points
    std::string recordPath;                         // --record: the run's recording
    std::string replayPath;                         // --replay: a recording to play back
    std::optional<hoop::DateTime> now;              // local; default: the device's clock
    std::string services;                           // "offline" or "desktop"; empty: by the kind of run
    std::string show;                               // a screen to open over the menu at start (ShownScreens)
    bool dev = false;                               // the developers' tuning panel and its opening button
    // Tuning panel controls set at start, as "label" and "value" (needs --dev).
    std::vector<std::pair<std::string, std::string>> tunings;
};

struct ParseResult {
    Options options;
    std::string error;  // one line, without the program name; empty when the line was good
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
// --help: within 80 columns.
std::string UsageText();
// --version, the GNU way: name and version, copyright, licence and the absence of a warranty.
std::string VersionText(const std::string& version);

// Every long option the command line takes, for the documentation's checks.
std::vector<std::string> OptionNames();

}  // namespace app
