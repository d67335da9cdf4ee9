#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>

#include "app/ShownScreens.h"
#include "core/GameLook.h"
#include "engine/services/PublisherProvider.h"
#include "engine/trace/Quote.h"

namespace app {

namespace {

const int kSkinCount = static_cast<int>(hoop::BallSkins().size());
// A window the canvas can still lay out, and no larger than a big monitor.
constexpr int kSmallestWindow = 100;
constexpr int kLargestWindow = 8192;

template <class T>
bool ParseWhole(const std::string& text, T& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

enum class Value { None, Required, Optional };  // Optional values come only as --name=value

std::string WholeIn(const std::string& text, int low, int high, const std::string& name,
                    std::optional<int>& out) {
    int value = 0;
    if (!ParseWhole(text, value) || value < low || value > high)
        return name + " needs a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
               ", got " + engine::Quote(text);
    out = value;
    return {};
}

std::string FileName(const std::string& text, const std::string& name, std::string& out) {
    if (text.empty()) return name + " needs a file name";
    out = text;
    return {};
}

// YYYY-MM-DDTHH:MM, a date and time that exists, as local time.
std::optional<hoop::DateTime> ParseLocalMoment(const std::string& text) {
    if (text.size() != 16 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':')
        return std::nullopt;
    int parts[5] = {};
    const std::size_t starts[5] = {0, 5, 8, 11, 14};
    const std::size_t lengths[5] = {4, 2, 2, 2, 2};
    for (int i = 0; i < 5; ++i) {
        const std::string digits = text.substr(starts[i], lengths[i]);
        if (digits.find_first_not_of("0123456789") != std::string::npos || !ParseWhole(digits, parts[i]))
            return std::nullopt;
    }
    return hoop::DateTime::FromCivil(parts[0], parts[1], parts[2], parts[3], parts[4],
                                     hoop::DateTime::Kind::Local);
}

std::string JoinedProviderNames() {
    std::string names;
    for (const std::string& name : engine::PublisherProviderNames())
        names += (names.empty() ? "" : " or ") + name;
    return names;
}

struct OptionSpec {
    Value value;
    std::function<std::string(Options&, const std::string&)> apply;  // returns an error or ""
};

const std::map<std::string, OptionSpec>& Specs() {
    static const std::map<std::string, OptionSpec> specs = {
        {"--help",
         {Value::None,
          [](Options& o, const std::string&) {
              o.help = true;
              return std::string();
          }}},
        {"--version",
         {Value::None,
          [](Options& o, const std::string&) {
              o.version = true;
              return std::string();
          }}},
        {"--headless",
         {Value::None,
          [](Options& o, const std::string&) {
              o.headless = true;
              return std::string();
          }}},
        {"--seed",
         {Value::Required,
          [](Options& o, const std::string& v) {
              std::uint64_t seed = 0;
              if (!ParseWhole(v, seed))
                  return "--seed needs a whole number of 0 or more, got " + engine::Quote(v);
              o.seed = seed;
              return std::string();
          }}},
        {"--frames",
         {Value::Required,
          [](Options& o, const std::string& v) {
              std::int64_t frames = 0;
              if (!ParseWhole(v, frames) || frames < 1)
                  return "--frames needs a whole number of 1 or more, got " + engine::Quote(v);
              o.frames = frames;
              return std::string();
          }}},
        {"--data-dir",
         {Value::Required,
          [](Options& o, const std::string& v) {
              if (v.empty()) return std::string("--data-dir needs a folder");
              o.dataDir = v;
              return std::string();
          }}},
        {"--cohort",
         {Value::Required,
          [](Options& o, const std::string& v) {
              o.cohort = v;
              return std::string();
          }}},
        {"--trace",
         {Value::Required,
          [](Options& o, const std::string& v) {
              if (v.empty()) return std::string("--trace needs a file name");
              o.tracePath = v;
              return std::string();
          }}},
        {"--autopilot",
         {Value::Optional,
          [](Options& o, const std::string& v) {
              const std::string mode = v.empty() ? "smart" : v;
              if (mode != "smart" && mode != "random")
                  return "--autopilot takes smart or random, got " + engine::Quote(v);
              o.autopilot = mode;
              return std::string();
          }}},
        {"--levels",
         {Value::Required,
          [](Options& o, const std::string& v) { return WholeIn(v, 1, 1000000, "--levels", o.levels); }}},
        {"--start-level",
         {Value::Required,
          [](Options& o, const std::string& v) {
              return WholeIn(v, 1, 1000000, "--start-level", o.startLevel);
          }}},
        {"--challenge",
         {Value::Required,
          [](Options& o, const std::string& v) { return WholeIn(v, 0, 15, "--challenge", o.challenge); }}},
        {"--screenshot",
         {Value::Required,
          [](Options& o, const std::string& v) {
              if (v.empty()) return std::string("--screenshot needs a file name");
              o.screenshotPath = v;
              return std::string();
          }}},
        {"--now",
         {Value::Required,
          [](Options& o, const std::string& v) {
              o.now = ParseLocalMoment(v);
              if (!o.now)
                  return "--now needs a local date and time that exists, as YYYY-MM-DDTHH:MM, got " +
                         engine::Quote(v);
              return std::string();
          }}},
        {"--services",
         {Value::Required,
          [](Options& o, const std::string& v) {
              const auto& names = engine::PublisherProviderNames();
              if (std::find(names.begin(), names.end(), v) == names.end())
                  return "--services takes " + JoinedProviderNames() + ", got " + engine::Quote(v);
              o.services = v;
              return std::string();
          }}},
        {"--show",
         {Value::Required,
          [](Options& o, const std::string& v) {
              const auto& screens = ShownScreens();
              if (std::none_of(screens.begin(), screens.end(), [&v](const auto& s) { return s.name == v; }))
                  return "--show takes " + ShownScreenNames() + ", got " + engine::Quote(v);
              o.show = v;
              return std::string();
          }}},
        {"--dev",
         {Value::None,
          [](Options& o, const std::string&) {
              o.dev = true;
              return std::string();
          }}},
        {"--tune",
         {Value::Required,
          [](Options& o, const std::string& v) {
              const auto eq = v.find('=');
              if (eq == std::string::npos || eq == 0)
                  return "--tune needs LABEL=VALUE (a tuning panel control), got " + engine::Quote(v);
              o.tunings.emplace_back(v.substr(0, eq), v.substr(eq + 1));
              return std::string();
          }}},
        {"--skin",
         {Value::Required,
          [](Options& o, const std::string& v) { return WholeIn(v, 0, kSkinCount - 1, "--skin", o.skin); }}},
        {"--window",
         {Value::Required,
          [](Options& o, const std::string& v) {
              const auto x = v.find('x');
              int width = 0, height = 0;
              if (x == std::string::npos || !ParseWhole(v.substr(0, x), width) ||
                  !ParseWhole(v.substr(x + 1), height) || width < kSmallestWindow ||
                  height < kSmallestWindow || width > kLargestWindow || height > kLargestWindow)
                  return "--window needs a size WIDTHxHEIGHT from " + std::to_string(kSmallestWindow) +
                         " to " + std::to_string(kLargestWindow) + " points a side, got " + engine::Quote(v);
              o.windowSize = {width, height};
              return std::string();
          }}},
        {"--record",
         {Value::Required,
          [](Options& o, const std::string& v) { return FileName(v, "--record", o.recordPath); }}},
        {"--replay",
         {Value::Required,
          [](Options& o, const std::string& v) { return FileName(v, "--replay", o.replayPath); }}},
    };
    return specs;
}

// Short forms of the options that have one.
std::string LongName(const std::string& arg) {
    if (arg == "-h") return "--help";
    if (arg == "-V") return "--version";
    return arg;
}

// The error for an argument that is not an option; a mode right after --autopilot was most
// likely meant as its value, given the way other options take theirs.
std::string UnexpectedArgument(const std::vector<std::string>& args, std::size_t i) {
    const std::string error = "unexpected argument " + engine::Quote(args[i]);
    if (i > 0 && args[i - 1] == "--autopilot" && (args[i] == "smart" || args[i] == "random"))
        return error + ": --autopilot takes its value only as --autopilot=" + args[i];
    return error + " (try --help)";
}

// Options that make no sense together are refused rather than quietly ignored.
std::string CheckCombination(const Options& o) {
    if (o.headless && !o.screenshotPath.empty())
        return "--screenshot needs the renderer; leave out --headless (SDL's offscreen driver works "
               "without a display)";
    if (o.headless && o.windowSize) return "--window is for a window; leave out --headless";
    // In a window a person may open a challenge's pop-up with --show challenges; otherwise these
    // two steer only the bot.
    if (!o.headless && o.autopilot.empty() && o.levels)
        return "--levels is for the bot's runs: add --autopilot, or --headless";
    if (!o.headless && o.autopilot.empty() && o.challenge && o.show != "challenges")
        return "--challenge is for the bot's runs or --show challenges: add --autopilot, or --headless";
    if (o.show == "dev" && !o.dev) return "--show dev needs --dev (the tuning panel is for developers only)";
    if (!o.tunings.empty() && !o.dev) return "--tune needs --dev (the tuning panel is for developers only)";
    return {};
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    // Every argument is read, so that --help anywhere wins over an earlier mistake; otherwise the
    // first mistake is the one reported.
    ParseResult result;
    std::string firstError;
    const auto fail = [&firstError](std::string error) {
        if (firstError.empty()) firstError = std::move(error);
    };
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            fail(UnexpectedArgument(args, i));
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        const auto eq = arg.rfind("--", 0) == 0 ? arg.find('=') : std::string::npos;
        const std::string name = LongName(arg.substr(0, eq));
        auto it = Specs().find(name);
        if (it == Specs().end()) {
            fail("unknown option " + engine::Quote(arg) + " (try --help)");
            continue;
        }
        std::string value;
        if (it->second.value == Value::Optional) {
            if (eq != std::string::npos) value = arg.substr(eq + 1);
        } else if (it->second.value == Value::Required) {
            if (eq != std::string::npos) {
                value = arg.substr(eq + 1);
            } else if (i + 1 < args.size()) {
                value = args[++i];
            } else {
                fail(name + " needs a value");
                continue;
            }
        } else if (eq != std::string::npos) {
            fail(name + " takes no value");
            continue;
        }
        fail(it->second.apply(result.options, value));
    }
    if (result.options.help) return result;
    result.error = firstError.empty() ? CheckCombination(result.options) : firstError;
    return result;
}

std::vector<std::string> OptionNames() {
    std::vector<std::string> names;
    for (const auto& [name, spec] : Specs()) names.push_back(name);
    return names;
}

std::string UsageText() {
    return std::string(
               "Usage: hooprun [OPTION]...\n"
               "  (no options)            play in a window\n"
               "  --headless              no window, no GL, no audio device\n"
               "  --seed N                seed of the shared generator (default: the clock)\n"
               "  --autopilot[=smart|random]  a bot finger plays and presses the screens' buttons;\n"
               "                          its mode comes only after '=' (default: smart)\n"
               "  --levels N              stop after N level attempts, won or lost (the bot's runs)\n"
               "  --start-level L         store L as the level to play next\n"
               "  --challenge I           the bot plays challenge I (0 to 15) instead of the levels;\n"
               "                          in a window, with --show challenges, its pop-up opens\n"
               "  --skin K                store K as the chosen ball skin\n"
               "  --frames N              stop after N frames\n"
               "  --trace FILE            write a JSON Lines trace of the run\n"
               "  --cohort NAME           A/B cohort\n"
               "  --data-dir DIR          where the preference store lives (without it, headless and\n"
               "                          autopilot runs use a temporary one)\n"
               "  --now YYYY-MM-DDTHH:MM  the local date and time the run starts at (default: the clock)\n"
               "  --services NAME         publisher services: offline or desktop (default: desktop in a\n"
               "                          window, offline headless)\n"
               "  --screenshot FILE       write a PNG of the last frame (windowed or offscreen)\n"
               "  --window WxH            the window's size in screen points (default: 540x960)\n"
               "  --dev                   the developers' tuning panel (its button at the top left)\n"
               "  --tune LABEL=VALUE      set a tuning panel control at start, then rebuild the level\n"
               "                          (on/off, a number or a text; with --dev; repeatable)\n"
               "  --show NAME             open a screen over the menu at start, one of\n"
               "                          ") +
           ShownScreenNames() +
           "\n"
           "                          (dev, the tuning panel, needs --dev)\n"
           "  --record FILE           write a recording of the run that --replay plays back\n"
           "  --replay FILE           play a recording back, in a window or headless, and check\n"
           "                          that it ends as recorded (exit status 1 where it parts)\n"
           "  -h, --help              show this help and exit\n"
           "  -V, --version           show the version and exit\n"
           "  --                      end of the options (hooprun takes no other arguments)\n";
}

}  // namespace app
