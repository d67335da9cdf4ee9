/*
 * Turns the command line into an Options value or a single error text, and builds the help and
 * version texts. One table gives, for each long option, how it takes a value and a function that
 * checks and stores it; getopt's own table and the list of option names are built from it.
 * getopt_long splits the words, the table's functions fill the options, and the combination is
 * checked only when no single option failed. The help text is written by hand beside that table,
 * so a new option needs an entry in both. Parsing uses getopt's global variables, so two calls
 * must not run at the same time.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>

#include <getopt.h>

#include "app/ShownScreens.h"
#include "core/GameLook.h"
#include "engine/services/PublisherProvider.h"
#include "engine/trace/Quote.h"

namespace app {

namespace {

// Counted from the skin list at start-up, so the range --skin accepts, 0 to one less than this,
// follows the list.
const int kSkinCount = static_cast<int>(hoop::BallSkins().size());
// A window the canvas can still lay out, and no larger than a big monitor.
constexpr int kSmallestWindow = 100;
constexpr int kLargestWindow = 8192;

// The whole text must be the number: from_chars takes no leading space or plus sign, and an
// overflow comes back as an error. For "12x" it stops at the x, and the end check refuses it, but
// `out` already holds 12, so callers must not use `out` after false.
template <class T>
bool ParseWhole(const std::string& text, T& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

enum class Value { None, Required, Optional };  // Optional values come only as --name=value

// Both ends are allowed values. `out` is written only when the number passes, so after an error
// the option still counts as not given.
std::string WholeIn(const std::string& text, int low, int high, const std::string& name,
                    std::optional<int>& out) {
    int value = 0;
    if (!ParseWhole(text, value) || value < low || value > high)
        return name + " needs a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
               ", got " + engine::Quote(text);
    out = value;
    return {};
}

// An empty name can come from --record= or a quoted empty argument. It is refused because Run
// reads an empty path as the option not being given. Whether the file can be opened is not tried
// here.
std::string FileName(const std::string& text, const std::string& name, std::string& out) {
    if (text.empty()) return name + " needs a file name";
    out = text;
    return {};
}

// YYYY-MM-DDTHH:MM, a date and time that exists, as local time.
std::optional<hoop::DateTime> ParseLocalMoment(const std::string& text) {
    // The length is tested first, which makes the fixed positions after it valid to read.
    if (text.size() != 16 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':')
        return std::nullopt;
    int parts[5] = {};
    const std::size_t starts[5] = {0, 5, 8, 11, 14};
    const std::size_t lengths[5] = {4, 2, 2, 2, 2};
    for (int i = 0; i < 5; ++i) {
        const std::string digits = text.substr(starts[i], lengths[i]);
        // The digit test comes before the parse because from_chars accepts a minus sign: "-5"
        // would otherwise pass as a two-character month.
        if (digits.find_first_not_of("0123456789") != std::string::npos || !ParseWhole(digits, parts[i]))
            return std::nullopt;
    }
    // The fields are known to be digits by now, but not to be in range; a month of 13 goes through
    // to FromCivil as it is.
    return hoop::DateTime::FromCivil(parts[0], parts[1], parts[2], parts[3], parts[4],
                                     hoop::DateTime::Kind::Local);
}

// For an error message: two names a and b become "a or b".
std::string JoinedProviderNames() {
    std::string names;
    for (const std::string& name : engine::PublisherProviderNames())
        names += (names.empty() ? "" : " or ") + name;
    return names;
}

// What the parser needs to know about an option. `apply` gets an empty text for an option without
// a value and for a bare optional one, so a function that cares must treat empty as a case of its
// own.
struct OptionSpec {
    Value value;
    std::function<std::string(Options&, const std::string&)> apply;  // returns an error or ""
};

// Built on the first call and shared from then on. The map sorts by name, and LongOptions numbers
// the options in that order. The functions run in command-line order, so a repeated option's later
// value replaces the earlier one, except for --tune, which collects them.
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
              // The unsigned type makes the parser refuse "-1" instead of wrapping it round to a
              // huge seed.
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
              // Zero parses but is refused here. Without the option `frames` stays unset, which
              // Run tells apart from a given count when it picks the length of a run for a
              // screenshot alone.
              if (!ParseWhole(v, frames) || frames < 1)
                  return "--frames needs a whole number of 1 or more, got " + engine::Quote(v);
              o.frames = frames;
              return std::string();
          }}},
        {"--data-dir",
         {Value::Required,
          [](Options& o, const std::string& v) {
              // An empty folder is refused because Run takes an empty dataDir to mean that no
              // folder was given, and might then play on a temporary store.
              if (v.empty()) return std::string("--data-dir needs a folder");
              o.dataDir = v;
              return std::string();
          }}},
        {"--cohort",
         {Value::Required,
          [](Options& o, const std::string& v) {
              // Any text is accepted, an empty one too.
              o.cohort = v;
              return std::string();
          }}},
        {"--trace",
         {Value::Required,
          [](Options& o, const std::string& v) {
              // An empty path means no trace to the rest of the run, so it cannot stand for a
              // file.
              if (v.empty()) return std::string("--trace needs a file name");
              o.tracePath = v;
              return std::string();
          }}},
        {"--autopilot",
         {Value::Optional,
          [](Options& o, const std::string& v) {
              // Bare --autopilot and --autopilot= both arrive empty and become smart. The stored
              // mode is therefore never empty once the option was given, and an empty `autopilot`
              // elsewhere means no bot.
              const std::string mode = v.empty() ? "smart" : v;
              if (mode != "smart" && mode != "random" && mode != "idle")
                  return "--autopilot takes smart, random or idle, got " + engine::Quote(v);
              o.autopilot = mode;
              return std::string();
          }}},
        {"--frame-times",
         {Value::Required,
          [](Options& o, const std::string& v) {
              if (v != "fixed" && v != "varied")
                  return "--frame-times takes fixed or varied, got " + engine::Quote(v);
              // Giving fixed stores the same value as a false flag, so a later fixed undoes an
              // earlier varied.
              o.variedFrames = v == "varied";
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
              // The moment is kept as asked; Run later moves one that a clock change skips. A
              // failed parse leaves `now` unset, along with the error.
              o.now = ParseLocalMoment(v);
              if (!o.now)
                  return "--now needs a local date and time that exists, as YYYY-MM-DDTHH:MM, got " +
                         engine::Quote(v);
              return std::string();
          }}},
        {"--services",
         {Value::Required,
          [](Options& o, const std::string& v) {
              // The name must match a provider's exactly, letter case included. Both the test and
              // the message read the provider list, so a new provider is accepted and named
              // without a change here.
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
              // Names are compared whole: unlike the option itself, a screen's name cannot be
              // abbreviated.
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
              // The first '=' splits label from value, so a value may hold more of them: "A=1=2"
              // gives "A" and "1=2". The value may be empty but the label may not. Labels are not
              // looked up here.
              const auto eq = v.find('=');
              if (eq == std::string::npos || eq == 0)
                  return "--tune needs LABEL=VALUE (a tuning panel control), got " + engine::Quote(v);
              // Appended, so repeated --tune options are kept in the order given, even two for the
              // same label.
              o.tunings.emplace_back(v.substr(0, eq), v.substr(eq + 1));
              return std::string();
          }}},
        {"--skin",
         {Value::Required,
          [](Options& o, const std::string& v) { return WholeIn(v, 0, kSkinCount - 1, "--skin", o.skin); }}},
        {"--window",
         {Value::Required,
          [](Options& o, const std::string& v) {
              // "540x960" splits at the first x into 540 and 960. Without an x the test stops
              // before substr uses the position. "1x2x3" fails because its second part, "2x3", is
              // not a whole number.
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

// The short forms, as getopt's option characters; a long option's character is 256 and up.
constexpr int kFirstLongOnly = 256;
// The letters here must match those in the getopt string in ParseCommandLine: one accepted there
// but absent here would make NameOf throw.
const std::map<int, std::string> kShortForms = {{'h', "--help"}, {'V', "--version"}};

// The long options getopt_long matches abbreviations against, in the order of Specs().
struct LongOptions {
    std::vector<std::string> names;  // "--name", by getopt's option character less kFirstLongOnly
    // Its name pointers lead into the strings of `names`, so `names` must not change once this is
    // filled, and a copy of the struct would still point into the original.
    std::vector<option> table;

    // All names are stored before the first pointer is taken. Filling both in one loop would let
    // `names` grow and move its strings, leaving earlier pointers dangling.
    LongOptions() {
        for (const auto& [name, spec] : Specs()) names.push_back(name);
        for (std::size_t i = 0; i < names.size(); ++i) {
            const Value value = Specs().at(names[i]).value;
            const int hasArg = value == Value::None       ? no_argument
                               : value == Value::Required ? required_argument
                                                          : optional_argument;
            // Adding 2 skips the dashes, since getopt_long wants the bare name. With no flag
            // pointer it returns the last field, here 256 plus the index: the option at index 3
            // comes back as 259, which cannot be mistaken for a letter, ':' or '?'.
            table.push_back({names[i].c_str() + 2, hasArg, nullptr, kFirstLongOnly + static_cast<int>(i)});
        }
        // getopt_long finds the end of the table by this zero entry.
        table.push_back({nullptr, 0, nullptr, 0});
    }

    // Undoes the numbering: 259 gives the name at index 3, and 'h' gives "--help". It takes the
    // character getopt_long returned or the one it left in optopt, and throws for a letter that
    // has no short form.
    const std::string& NameOf(int character) const {
        if (character >= kFirstLongOnly) return names[static_cast<std::size_t>(character - kFirstLongOnly)];
        return kShortForms.at(character);
    }
};

// What getopt_long refused with '?': an unknown or ambiguous option, or a value where none goes.
std::string Refused(const LongOptions& options, const std::string& arg, int optionCharacter) {
    // optopt tells the cases apart: a known long option's number when it was given a value it does
    // not take, the letter of an unknown short option, and 0 for a long option that matched
    // nothing or too much.
    if (optionCharacter >= kFirstLongOnly) return options.NameOf(optionCharacter) + " takes no value";
    if (optionCharacter != 0)
        return "unknown option " + engine::Quote(std::string("-") + char(optionCharacter)) + " (try --help)";
    // getopt does not say which options an abbreviation matched, so they are found again by
    // prefix. The value is cut off first: "--s=3" is looked up as "--s", which matches --seed,
    // --show and others.
    const std::string given = arg.substr(0, arg.find('='));
    std::string matches;
    for (const std::string& name : options.names)
        if (name.rfind(given, 0) == 0) matches += (matches.empty() ? "" : ", ") + name;
    // A comma in the list means at least two matches. The length test keeps a bare "--", as in
    // "--=x", from being called ambiguous with the entire list behind it.
    if (given.size() > 2 && matches.find(',') != std::string::npos)
        return "option " + engine::Quote(given) + " is ambiguous: " + matches + " (try --help)";
    return "unknown option " + engine::Quote(arg) + " (try --help)";
}

// The error for an argument that is not an option; a mode right after --autopilot was most
// likely meant as its value, given the way other options take theirs.
std::string UnexpectedArgument(const std::string& arg, bool afterBareAutopilot) {
    const std::string error = "unexpected argument " + engine::Quote(arg);
    if (afterBareAutopilot && (arg == "smart" || arg == "random" || arg == "idle"))
        return error + ": --autopilot takes its value only as --autopilot=" + arg;
    return error + " (try --help)";
}

// Options that make no sense together are refused rather than quietly ignored.
std::string CheckCombination(const Options& o) {
    // The tests run in order and the first that applies gives the message, so a command line with
    // two bad combinations reports one of them.
    if (o.headless && !o.screenshotPath.empty())
        return "--screenshot needs the renderer; leave out --headless (SDL's offscreen driver works "
               "without a display)";
    if (o.headless && o.windowSize) return "--window is for a window; leave out --headless";
    if (!o.headless && o.variedFrames)
        return "--frame-times varied is for headless runs (a window's frames are as long as they take)";
    // In a window a person may open a challenge's pop-up with --show challenges; otherwise these
    // two steer only the bot.
    if (!o.headless && o.autopilot.empty() && o.levels)
        return "--levels is for the bot's runs: add --autopilot, or --headless";
    if (!o.headless && o.autopilot.empty() && o.challenge && o.show != "challenges")
        return "--challenge is for the bot's runs or --show challenges: add --autopilot, or --headless";
    // Only --dev itself counts here: Run turns `dev` on for a debug build's window after parsing.
    if (o.show == "dev" && !o.dev) return "--show dev needs --dev (the tuning panel is for developers only)";
    if (!o.tunings.empty() && !o.dev) return "--tune needs --dev (the tuning panel is for developers only)";
    return {};
}

}  // namespace

// `args` comes without the program's name. When `error` is set the options may be half filled, so
// the caller must look at it first. With --help the error stays empty even after mistakes.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    // getopt_long's habits: short options combined (-hV), long ones abbreviated while the
    // abbreviation is unique, values as --name=value or the next argument. Every argument is
    // read, so that --help anywhere wins over an earlier mistake; otherwise the first mistake
    // is the one reported.
    static const LongOptions longOptions;
    // getopt starts reading at index 1, so a program name has to fill index 0.
    std::vector<std::string> words = {"hooprun"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers lead into `words`, which must be complete by now and stay unchanged while
    // getopt reads. The null added after them ends the list as it does in main's argv.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    ParseResult result;
    std::string firstError;
    // Takes the result of each step, good or bad: an empty text changes nothing, and once an error
    // is held later ones are dropped.
    const auto fail = [&firstError](std::string error) {
        if (firstError.empty()) firstError = std::move(error);
    };
    // '-' first: arguments that are not options come back in their place, as character 1;
    // ':' next: a missing value comes back as ':', and getopt itself prints nothing.
    optind = 0;  // glibc's way to start afresh
    opterr = 0;
    bool afterBareAutopilot = false;
    const int argc = static_cast<int>(words.size());
    for (;;) {
        // Read before the call, since getopt_long moves optind past the argument. It is still 0
        // ahead of the first call, when the argument about to be read is number 1.
        const int before = optind == 0 ? 1 : optind;
        const int c = getopt_long(argc, argv.data(), "-:hV", longOptions.table.data(), nullptr);
        // The end comes when the words run out or at "--"; optind then points at whatever is left.
        if (c == -1) break;
        // The argument getopt was at: for a long option, the one it stepped past.
        const std::string arg = before < argc ? words[static_cast<std::size_t>(before)] : std::string();
        // The flag lasts for one argument: it is cleared on each turn and set again only by a bare
        // --autopilot. So "--autopilot random" gets the hint, while "--autopilot --dev random"
        // does not.
        const bool bareAutopilot = afterBareAutopilot;
        afterBareAutopilot = false;
        if (c == 1) {
            fail(UnexpectedArgument(optarg, bareAutopilot));
        } else if (c == ':') {
            // On a missing value optopt holds the option's own number, which NameOf turns back
            // into the full name even if it was typed shortened.
            fail(longOptions.NameOf(optopt) + " needs a value");
        } else if (c == '?') {
            fail(Refused(longOptions, arg, optopt));
        } else {
            // For "--seed 5" the name is "--seed" and optarg is "5"; its function stores 5 and
            // returns an empty text, which `fail` ignores. A null optarg, for an option without a
            // value, is passed on as an empty text.
            const std::string& name = longOptions.NameOf(c);
            afterBareAutopilot = name == "--autopilot" && !optarg;
            fail(Specs().at(name).apply(result.options, optarg ? optarg : ""));
        }
    }
    // Whatever follows "--" is no option, and hooprun takes no other arguments.
    for (int i = optind; i < argc; ++i) fail(UnexpectedArgument(words[static_cast<std::size_t>(i)], false));
    // Returns before any error is stored, which is how --help wins over a mistake made before or
    // after it.
    if (result.options.help) return result;
    // Combinations are checked only after a clean parse. A refused value leaves its option unset,
    // and checking then could report a conflict that is just a result of the first mistake.
    result.error = firstError.empty() ? CheckCombination(result.options) : firstError;
    return result;
}

// The full names with their dashes, in alphabetical order because the map is sorted. Short forms
// are not included.
std::vector<std::string> OptionNames() {
    std::vector<std::string> names;
    for (const auto& [name, spec] : Specs()) names.push_back(name);
    return names;
}

namespace {

// `text` in lines within 80 columns, each after `indent` spaces; words are never split.
std::string Wrapped(const std::string& text, std::size_t indent) {
    // The limit includes the indent: an indent of 26 leaves 54 characters for words.
    constexpr std::size_t kColumns = 80;
    std::string out, line;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        // The extra 1 is the space that would join the word to the line. An empty line takes a
        // word of whatever length, so one that is too long stands alone and runs past the limit
        // instead of looping.
        if (!line.empty() && indent + line.size() + 1 + word.size() > kColumns) {
            out += std::string(indent, ' ') + line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        start = end + 1;
    }
    // The loop writes a line only when the next word does not fit, so the last one is still
    // waiting here. An empty text gives no line at all.
    if (!line.empty()) out += std::string(indent, ' ') + line + "\n";
    return out;
}

}  // namespace

std::string UsageText() {
    // Each option with its description, wrapped into the column after the names.
    constexpr std::size_t kColumn = 26;
    // Shown in this order, not the sorted order of Specs(). Nothing ties the two together, so
    // names, ranges and defaults written here must be kept in step by hand.
    const std::pair<const char*, std::string> entries[] = {
        {"--headless",
         "no window, no GL, no audio device; without --frames or --levels the run stops after 600 "
         "frames (10 game seconds)"},
        {"--seed N", "seed of the shared generator (default: the clock)"},
        {"--autopilot[=smart|random|idle]",
         "a bot finger plays and presses the screens' buttons; idle only presses them and never "
         "touches the run; its mode comes only after '=' (default: smart)"},
        {"--frame-times fixed|varied",
         "a headless run's frames: 1/60 s each (default), or as uneven as a busy window's, from "
         "the seed"},
        {"--levels N", "stop after N level attempts, won or lost (the bot's runs)"},
        {"--start-level L", "store L as the level to play next"},
        {"--challenge I",
         "the bot plays challenge I (0 to 15) instead of the levels; in a window, with --show "
         "challenges, its pop-up opens"},
        {"--skin K", "store K as the chosen ball skin"},
        {"--frames N", "stop after N frames"},
        {"--trace FILE", "write a JSON Lines trace of the run"},
        {"--cohort NAME", "A/B cohort"},
        {"--data-dir DIR",
         "where the preference store lives (without it, headless and autopilot runs use a "
         "temporary one)"},
        {"--now YYYY-MM-DDTHH:MM", "the local date and time the run starts at (default: the clock)"},
        {"--services NAME",
         "publisher services: offline or desktop (default: desktop in a window, offline headless)"},
        {"--screenshot FILE",
         "write a PNG of the last frame (in a window, or with SDL_VIDEODRIVER=offscreen)"},
        {"--window WxH", "the window's size in screen points (default: 540x960)"},
        {"--dev", "the developers' tuning panel (its button at the top left)"},
        {"--tune LABEL=VALUE",
         "set a tuning panel control at start, then rebuild the level (on/off, a number or a text; "
         "with --dev; repeatable)"},
        {"--show NAME", "open a screen over the menu at start, one of " + ShownScreenNames() +
                            " (dev, the tuning panel, needs --dev)"},
        {"--record FILE", "write a recording of the run that --replay plays back"},
        {"--replay FILE",
         "play a recording back, in a window or headless, and check that it ends as recorded "
         "(exit status 1 where it parts)"},
        {"-h, --help", "show this help and exit"},
        {"-V, --version", "show the version and exit"},
        {"--", "end of the options (hooprun takes no other arguments)"},
    };
    std::string text =
        "Usage: hooprun [OPTION]...\n"
        "Play in a window, or let the bot play without one (--headless).\n"
        "\n";
    for (const auto& [names, description] : entries) {
        // Each line comes back with 26 leading spaces, and a short head then overwrites the first
        // of them: "  --seed N" takes 10 and leaves 16 before the description. At least 2 must
        // remain, so a head of 24, as for --now, just fits, while the 28 of --frame-times gets a
        // line of its own.
        std::string lines = Wrapped(description, kColumn);
        const std::string head = std::string("  ") + names;
        // A name too long for its column has its description start on the next line.
        if (head.size() + 2 > kColumn)
            lines = head + "\n" + lines;
        else
            lines.replace(0, head.size(), head);
        text += lines;
    }
    return text + "\n" +
           Wrapped("Long options may be shortened while they stay unique (--head for --headless).", 0) +
           Wrapped(
               "Exit status: 0 when the game or run ended normally; 1 when it could not start, could "
               "not write its output, or a replay parted from its recording; 2 for a mistake on "
               "the command line, an output file that cannot be made, or a refused recording.",
               0);
}

// The caller supplies the version, so this text does not depend on how the build sets it. It ends
// with a line break because Run prints it with fputs, which adds none.
std::string VersionText(const std::string& version) {
    return "hooprun (Hoop Run) " + version +
           "\n"
           "Copyright (C) 2026 The Hoop Run developers\n"
           "License MIT: <https://opensource.org/licenses/MIT>\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

}  // namespace app
