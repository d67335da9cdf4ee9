/*
 * Checks the hooprun program from two sides: some tests call app::ParseCommandLine in this process
 * and read the options or error it returns, while others start the program through RunHooprun and
 * judge its exit status, its output and the files it leaves. Each process test keeps its files in
 * its own TempDir, so stores and traces of different tests do not meet. Runs that play the game
 * are read back through the JSON summary on the last line of standard output and through the
 * trace, which holds one JSON event per line. Status 2 stands for a refused command line, status 1
 * for a run that could not start or write its output, and 0 for success.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "HooprunProcess.h"
#include "app/CommandLine.h"
#include "engine/storage/PreferenceStore.h"
#include "support/TempDir.h"

namespace {

using testing_support::ProcessRun;
using testing_support::ReadFile;
using testing_support::RunHooprun;
using testing_support::TempDir;

// Trailing newlines are cut first, so the text after the last remaining newline is a real line:
// "a\nb\n\n" gives "b". A text without an inner newline comes back whole, and an empty one stays
// empty.
std::string LastLine(const std::string& text) {
    std::string trimmed = text;
    while (!trimmed.empty() && trimmed.back() == '\n') trimmed.pop_back();
    const auto nl = trimmed.rfind('\n');
    return nl == std::string::npos ? trimmed : trimmed.substr(nl + 1);
}

// Runs the real program once per case, so the exit status and the output streams are tested along
// with the parser's verdict.
TEST(CommandLine, BadOptionsAndValuesFailWithOneLineAndStatusTwo) {
    // The cases mix malformed values, values out of range, missing values, values given to plain
    // switches, and options that do not fit together. "--now 2027-02-29T10:00" fails because 2027
    // is no leap year. "--levels 2" and "--challenge 3" are well formed but stand without a bot,
    // and "--autopilot random" leaves "random" over as a stray argument, because that option takes
    // its value only after '='.
    const char* cases[] = {"--bogus",
                           "--seed abc",
                           "--seed -1",
                           "--frames 0",
                           "--frames",
                           "--frames=12x",
                           "--trace",
                           "--headless=yes",
                           "--data-dir=",
                           "--autopilot=dumb",
                           "--levels 0",
                           "--challenge 16",
                           "--skin 99",
                           "--start-level -3",
                           "--headless --screenshot x.png",
                           "--record",
                           "--replay=",
                           "--record /no/such/folder/r.jsonl",
                           "--now tomorrow",
                           "--now 2027-02-29T10:00",
                           "--now 2027-3-01T10:00",
                           "--now 2027-03-01T24:00",
                           "--now 2027-03-01T10:00:00",
                           "--now=+027-03-01T10:00",
                           "--services online",
                           "--services",
                           "--show dev",
                           "--headless --show dev",
                           "--dev --show nowhere",
                           "--dev=1",
                           "--tune Cheat=on",
                           "--dev --tune =on",
                           "stray",
                           "-- stray",
                           "--autopilot random",
                           "-x",
                           "-",
                           "--levels 2",
                           "--challenge 3",
                           "--window 540",
                           "--window 99x960",
                           "--window 540x9000",
                           "--window 540x960x2",
                           "--headless --window 540x960",
                           "--headless --frame-times jittery",
                           "--headless --frame-times",
                           "--frame-times varied"};
    TempDir dir;
    for (const char* args : cases) {
        SCOPED_TRACE(args);
        const ProcessRun run = RunHooprun(args, dir);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.out.empty());
        ASSERT_FALSE(run.err.empty());
        // The first newline being the last character proves both that there is just one line and
        // that it is terminated. A second line would put the first newline earlier.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "exactly one line: " << run.err;
        // With a start position of 0, rfind can match only at the very beginning, so this is a
        // prefix test. The same idiom serves the other prefix checks below.
        EXPECT_EQ(run.err.rfind("hooprun: ", 0), 0u);
    }
}

// A value may follow '=' or come as the next argument, and both forms are mixed in one call. A
// value with a space, such as "New obstacles", is one argument here because no shell splits it.
TEST(CommandLine, ParsesBothValueForms) {
    const auto parsed =
        app::ParseCommandLine({"--headless", "--seed=7", "--frames", "30", "--cohort", "New obstacles"});
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    EXPECT_TRUE(parsed.options.headless);
    EXPECT_EQ(parsed.options.seed, 7u);
    EXPECT_EQ(parsed.options.frames, 30);
    EXPECT_EQ(parsed.options.cohort, "New obstacles");

    const auto clock = app::ParseCommandLine({"--now=2028-02-29T23:59", "--services", "desktop"});
    ASSERT_TRUE(clock.error.empty()) << clock.error;
    // 29 February is accepted in the leap year 2028, the counterpart of the refused 2027-02-29
    // above. The time is read as local time, so a DateTime of another kind would not be the
    // expected value.
    EXPECT_EQ(clock.options.now, hoop::DateTime::FromCivil(2028, 2, 29, 23, 59, hoop::DateTime::Kind::Local));
    EXPECT_EQ(clock.options.services, "desktop");

    const auto window = app::ParseCommandLine({"--window=390x844"});
    ASSERT_TRUE(window.error.empty()) << window.error;
    EXPECT_EQ(window.options.windowSize, std::make_pair(390, 844));
}

// Covers the conventions of getopt_long: bundled short options, unique abbreviations, and "--" as
// the end of the options. It also fixes which message wins when several things are wrong.
TEST(CommandLine, FollowsGnuHabits) {
    struct Case {
        std::vector<std::string> args;
        bool help;
        bool version;
        const char* error;  // a part of the error; "" for none
    };
    // Help silences errors wherever it stands among the options, but version does not: "-hx" has
    // no error, while "-Vx" still reports '-x'. After "--" even "--help" is a plain argument and
    // is refused. Of two bad values the first is reported, so "--seed x --frames 0" complains
    // about the seed. An abbreviation must fit one option: "--st" can only be --start-level, while
    // "--s" fits four names and the error lists them in alphabetical order.
    const Case cases[] = {
        {{"-h"}, true, false, ""},
        {{"-V"}, false, true, ""},
        {{"--version", "--help"}, true, true, ""},
        {{"--bogus", "--help"}, true, false, ""},
        {{"stray", "-h"}, true, false, ""},
        {{"--headless", "--screenshot", "x.png", "--help"}, true, false, ""},
        {{"--headless", "--"}, false, false, ""},
        {{"--headless", "--", "--help"}, false, false, "unexpected argument '--help'"},
        {{"--", "-V"}, false, false, "unexpected argument '-V'"},
        {{"--headless", "stray"}, false, false, "unexpected argument 'stray'"},
        {{"--autopilot", "random"}, false, false, "--autopilot takes its value only as --autopilot=random"},
        {{"--seed", "x", "--frames", "0"}, false, false, "--seed needs"},
        {{"-hV"}, true, true, ""},
        {{"-Vh"}, true, true, ""},
        {{"-hx"}, true, false, ""},
        {{"-Vx"}, false, true, "unknown option '-x'"},
        {{"--hel"}, true, false, ""},
        {{"--he"}, false, false, "option '--he' is ambiguous: --headless, --help"},
        {{"--s", "1"}, false, false, "option '--s' is ambiguous: --screenshot, --seed, --services, --show"},
        {{"--st=3"}, false, false, ""},
        {{"--headless=1"}, false, false, "--headless takes no value"},
        {{"--head=1"}, false, false, "--headless takes no value"},
        {{"--trac"}, false, false, "--trace needs a value"},
        {{"--fram", "3"}, false, false, "option '--fram' is ambiguous: --frame-times, --frames"},
        {{"--headlessly"}, false, false, "unknown option '--headlessly'"},
        {{"--auto", "smart"}, false, false, "--autopilot takes its value only as --autopilot=smart"},
        {{"--autopilot", "--headless", "smart"}, false, false, "unexpected argument 'smart' (try --help)"},
        {{"--levels", "2"}, false, false, "--levels is for the bot's runs"},
        {{"--challenge", "2", "--autopilot"}, false, false, ""},
    };
    for (const Case& c : cases) {
        std::string joined;
        for (const std::string& a : c.args) joined += a + " ";
        SCOPED_TRACE(joined);
        const auto parsed = app::ParseCommandLine(c.args);
        EXPECT_EQ(parsed.options.help, c.help);
        EXPECT_EQ(parsed.options.version, c.version);
        // Tests the first character, not the pointer: an empty string means that no error at all
        // may be reported. Searching for "" would succeed in any text, so that case needs the
        // exact comparison.
        if (*c.error)
            EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
        else
            EXPECT_EQ(parsed.error, "");
    }
}

// Each abbreviation here is just long enough or longer to fit a single option, for example "--see"
// for --seed beside --services, and "--sk" for --skin beside --show. They work with both value
// forms, except that --autopilot keeps to '='.
TEST(CommandLine, TakesUniqueAbbreviationsAndEachValueForm) {
    const auto parsed = app::ParseCommandLine({"--head", "--see", "9", "--frames=40", "--auto=random",
                                               "--data", "d", "--start", "3", "--sk=1", "--sho", "lives"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_TRUE(parsed.options.headless);
    EXPECT_EQ(parsed.options.seed, 9u);
    EXPECT_EQ(parsed.options.frames, 40);
    EXPECT_EQ(parsed.options.autopilot, "random");
    EXPECT_EQ(parsed.options.dataDir, "d");
    EXPECT_EQ(parsed.options.startLevel, 3);
    EXPECT_EQ(parsed.options.skin, 1);
    EXPECT_EQ(parsed.options.show, "lives");
    // An option named in full is that option, even where it starts a longer one's name.
    EXPECT_TRUE(app::ParseCommandLine({"--dev"}).options.dev);
    // A second parse starts afresh: nothing of the first one's place in its arguments stays.
    const auto again = app::ParseCommandLine({"--headless", "--autopilot"});
    // Parses again in the same process with fewer arguments. The seed must be unset and not the 9
    // of the first call, and --autopilot without a value falls back to "smart".
    ASSERT_EQ(again.error, "");
    EXPECT_EQ(again.options.autopilot, "smart");
    EXPECT_FALSE(again.options.seed);
}

// An option that requires a value takes the next argument whatever it looks like. So "--help"
// becomes a directory name and "-V" a cohort, and neither switches help or version on.
TEST(CommandLine, AnOptionsValueMayLookLikeAnOption) {
    const auto parsed = app::ParseCommandLine({"--headless", "--data-dir", "--help", "--cohort", "-V"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_FALSE(parsed.options.help);
    EXPECT_FALSE(parsed.options.version);
    EXPECT_EQ(parsed.options.dataDir, "--help");
    EXPECT_EQ(parsed.options.cohort, "-V");
}

// The order of the two options does not matter: --show dev comes before the --dev it depends on,
// so the combination can be judged only once all arguments are read.
TEST(CommandLine, TheTuningPanelOpensAtStartOnlyForDevelopers) {
    const auto dev = app::ParseCommandLine({"--show", "dev", "--dev"});
    ASSERT_TRUE(dev.error.empty()) << dev.error;
    EXPECT_TRUE(dev.options.dev);
    EXPECT_EQ(dev.options.show, "dev");
    EXPECT_FALSE(app::ParseCommandLine({}).options.dev) << "a plain run has no panel";
    EXPECT_NE(app::ParseCommandLine({"--show=dev"}).error.find("--dev"), std::string::npos);
    // Read as a person reads it: wrapped lines run on.
    std::string help;
    // Folds each run of white space into one space and drops it at the start: "a\n   b" becomes "a
    // b". The searches below then find a phrase even where the help text breaks it over two lines.
    // The cast is needed because std::isspace is undefined for negative char values.
    for (char c : app::UsageText())
        if (!std::isspace(static_cast<unsigned char>(c)) || (!help.empty() && help.back() != ' '))
            help += std::isspace(static_cast<unsigned char>(c)) ? ' ' : c;
    for (const char* option : {"--dev ", "--tune LABEL=VALUE", "dev, the tuning panel, needs --dev"})
        EXPECT_NE(help.find(option), std::string::npos) << option << " is in --help";
}

// Takes the names from the parser's own list, so an option added there fails this test until both
// the help text and the manual page mention it.
TEST(CommandLine, EveryOptionIsInTheHelpAndTheManualPage) {
    std::ifstream file(HOOPRUN_MAN_PAGE);
    ASSERT_TRUE(file) << HOOPRUN_MAN_PAGE;
    const std::string manual((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::vector<std::string> names = app::OptionNames();
    // Keeps the loop below from passing without checking anything, should the list come back empty
    // or cut short.
    ASSERT_GE(names.size(), 20u);
    for (const std::string& name : names) {
        std::string roff;  // troff writes a minus sign as \-
        // Builds the name as the manual's source spells it: --frame-times becomes
        // \-\-frame\-times. Searching for the plain name would miss it.
        for (char c : name) roff += c == '-' ? std::string("\\-") : std::string(1, c);
        EXPECT_NE(app::UsageText().find(" " + name), std::string::npos) << name << " is in --help";
        EXPECT_NE(manual.find(roff), std::string::npos) << name << " is in hooprun.6";
    }
}

// These arguments have the right LABEL=VALUE form, but the label is unknown or the value does not
// suit it. The result must still be status 2 with no summary, as for a malformed command line.
TEST(CommandLine, ATuningThePanelCannotTakeStopsTheRunWithStatusTwo) {
    TempDir dir;
    for (const char* args : {"--headless --dev --tune Nothing=on", "--headless --dev --tune Cheat=maybe"}) {
        SCOPED_TRACE(args);
        const ProcessRun run = RunHooprun(args, dir);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.out.empty()) << "no run, so no summary";
        // Only the last line is checked, so other messages may come before it.
        EXPECT_EQ(LastLine(run.err).rfind("hooprun: --tune", 0), 0u) << run.err;
    }
    // The counterpart with settings that exist. The escaped quotes reach the shell, which keeps
    // "Fog colour=#FF8040" together as one argument and stops it from splitting at the space.
    const ProcessRun good =
        RunHooprun("--headless --dev --frames 5 --tune Cheat=on --tune \"Fog colour=#FF8040\" --data-dir " +
                       dir.File("data"),
                   dir);
    EXPECT_EQ(good.status, 0) << good.err;
}

TEST(CommandLine, HelpAndVersionSucceed) {
    TempDir dir;
    // The last two cases show that help is printed despite an unknown option, and that it goes
    // before the version when both are asked for.
    for (const char* args : {"--help", "-h", "--bogus --help", "-V -h"}) {
        SCOPED_TRACE(args);
        const ProcessRun help = RunHooprun(args, dir);
        EXPECT_EQ(help.status, 0);
        EXPECT_TRUE(help.err.empty()) << help.err;
        EXPECT_EQ(help.out.rfind("Usage: hooprun", 0), 0u) << help.out;
        EXPECT_NE(help.out.find("--autopilot[=smart|random|idle]"), std::string::npos);
        EXPECT_NE(help.out.find("only after '='"), std::string::npos);
        EXPECT_NE(help.out.find("-h, --help"), std::string::npos);
        EXPECT_NE(help.out.find("-V, --version"), std::string::npos);
    }
    // Every line of the help must fit a terminal 80 columns wide. The size is counted in bytes, so
    // a character outside ASCII would count more than once.
    std::istringstream help(RunHooprun("--help", dir).out);
    for (std::string line; std::getline(help, line);) EXPECT_LE(line.size(), 80u) << line;
    for (const char* args : {"--version", "-V", "-V --", "--vers"}) {
        SCOPED_TRACE(args);
        const ProcessRun version = RunHooprun(args, dir);
        EXPECT_EQ(version.status, 0);
        EXPECT_TRUE(version.err.empty()) << version.err;
        // The GNU form: name and version, then copyright, licence and the lack of a warranty.
        std::istringstream lines(version.out);
        std::string first, copyright, licence;
        std::getline(lines, first);
        std::getline(lines, copyright);
        std::getline(lines, licence);
        EXPECT_EQ(first.rfind("hooprun (Hoop Run) ", 0), 0u) << first;
        // Asks only for some digit in the line, so the test need not change with each release.
        EXPECT_NE(first.find_last_of("0123456789"), std::string::npos) << first;
        EXPECT_EQ(copyright.rfind("Copyright (C) 20", 0), 0u) << copyright;
        EXPECT_EQ(licence.rfind("License MIT", 0), 0u) << licence;
        EXPECT_NE(version.out.find("There is NO WARRANTY, to the extent permitted by law.\n"),
                  std::string::npos);
    }
}

// On Linux each write to /dev/full fails with ENOSPC, "No space left on device". The three cases
// cover the help, the version and the summary of a run; without a check of the output stream they
// would all end with status 0 although nothing was written.
TEST(CommandLine, AFailedWriteToStandardOutputIsSaidAndEndsWithStatusOne) {
    TempDir dir;
    for (const char* args : {"--help", "-V", "--headless --frames 3 --seed 1"}) {
        SCOPED_TRACE(args);
        // The redirection is part of the command line handed to the shell, so the program's output
        // never reaches run.out and only its errors can be read.
        const ProcessRun run = RunHooprun(std::string(args) + " >/dev/full", dir);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(LastLine(run.err), "hooprun: cannot write to standard output: No space left on device");
    }
}

// The display must be looked for before the store or the trace is opened, so that a run that
// cannot start leaves no files behind.
TEST(WindowedRun, WithoutADisplayItSaysSoAndStopsBeforeTouchingTheStore) {
    TempDir dir;
    const std::string home = dir.File("home");
    // Removes the display variables of whoever runs the tests, which would otherwise let a window
    // open, and moves the home and data directories into the temporary one so that any store
    // written would be seen there.
    const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER HOME=" + home +
                                  " XDG_DATA_HOME=" + home + "/data";
    // Variables that are set but empty must count as no display, just like variables that are
    // absent.
    for (const char* environment : {"", "DISPLAY= WAYLAND_DISPLAY= SDL_VIDEODRIVER="}) {
        SCOPED_TRACE(environment);
        const ProcessRun run = RunHooprun("--seed 1 --trace " + dir.File("trace.jsonl"), dir,
                                          noDisplay + " " + environment + " ");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "hooprun: no display: run it in a desktop session, or use --headless\n");
        EXPECT_TRUE(run.out.empty());
        EXPECT_FALSE(std::filesystem::exists(home + "/data")) << "nothing was stored";
        EXPECT_FALSE(std::filesystem::exists(dir.File("trace.jsonl"))) << "nothing was traced";
    }
}

TEST(WindowedRun, ADisplayThatCannotBeOpenedIsNamedAndNoOtherDriverStandsIn) {
    // Sockets that no server listens on. SDL's offscreen driver would open a window that nobody
    // sees, and a run without --frames would never end: the frame count makes such a fault fail
    // here rather than hang.
    TempDir dir;
    std::filesystem::create_directories(dir.File("runtime"));
    // Starts from an environment without a display, to which each case adds its own variables.
    // XDG_RUNTIME_DIR points to an empty directory, where Wayland clients look up a name such as
    // no-compositor, so no real compositor can answer.
    const std::string base =
        "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy HOME=" +
        dir.File("home") + " XDG_RUNTIME_DIR=" + dir.File("runtime") + " ";
    struct Case {
        std::string environment;
        const char* said;
    };
    // With both an X and a Wayland display given, the message names the X one. Choosing the x11
    // driver by hand gives the same message as leaving the choice to the program.
    const Case cases[] = {
        {"DISPLAY=:7391", "hooprun: cannot open the display ':7391'\n"},
        {"WAYLAND_DISPLAY=no-compositor", "hooprun: cannot open the display 'no-compositor'\n"},
        {"DISPLAY=:7391 WAYLAND_DISPLAY=no-compositor", "hooprun: cannot open the display ':7391'\n"},
        {"SDL_VIDEODRIVER=x11 DISPLAY=:7391", "hooprun: cannot open the display ':7391'\n"},
        // A screenshot run is no exception: offscreen only when asked for.
        {"", "hooprun: no display: run it in a desktop session, or use --headless\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.environment);
        const std::string shot = dir.File("shot.png");
        const ProcessRun run =
            RunHooprun("--frames 30 --seed 1 --data-dir " + dir.File("d") + " --screenshot " + shot, dir,
                       base + c.environment + " ");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, c.said);
        // A picture here would mean that the run had drawn somewhere after all, in spite of the
        // error.
        EXPECT_FALSE(std::filesystem::exists(shot));
    }
}

// Reads the size from the screenshot, so it checks what was really drawn and not just the option.
// It runs without --headless, which refuses --window.
TEST(WindowedRun, TheWindowTakesTheSizeAsked) {
    TempDir dir;
    const std::string shot = dir.File("tall.png");
    const ProcessRun run = RunHooprun(
        "--frames 2 --seed 1 --window 390x844 --data-dir " + dir.File("d") + " --screenshot " + shot, dir);
    ASSERT_EQ(run.status, 0) << run.err;
    // A PNG's header holds its width and height as big-endian words at bytes 16 and 20.
    const std::string png = ReadFile(shot);
    // The height's last byte is at 23, so 24 bytes must be there before word may read them.
    ASSERT_GE(png.size(), 24u);
    // The casts matter where char is signed: 390 is stored as 00 00 01 86, and 0x86 would turn
    // negative and spoil the sum. Read rightly it gives 256 + 134 = 390, and 844 is 03 4C, or 768
    // + 76.
    const auto word = [&png](std::size_t at) {
        return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
               (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
    };
    EXPECT_EQ(word(16), 390);
    EXPECT_EQ(word(20), 844);
}

TEST(HeadlessRun, RunsItsFramesLeavesTheStoreAndEndsWithTheSummary) {
    TempDir dir;
    const std::string data = dir.File("data");
    const std::string trace = dir.File("trace.jsonl");
    const ProcessRun run =
        RunHooprun("--headless --frames 600 --seed 5 --cohort 'Skip boss level' --data-dir " + data +
                       " --trace " + trace,
                   dir);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto summary = nlohmann::json::parse(LastLine(run.out));
    EXPECT_EQ(summary["frames"], 600);
    // 600 frames make 10 seconds of game time, so a headless frame lasts 1/60 s by default,
    // however long it took to compute.
    EXPECT_NEAR(summary["game_seconds"].get<double>(), 10.0, 1e-3);
    for (const char* field : {"attempts", "wins", "losses", "wall_seconds"})
        EXPECT_TRUE(summary.contains(field));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(data) / "prefs.sqlite"));

    std::istringstream lines(ReadFile(trace));
    std::string first;
    // app_start must be the first event of the trace, and it carries the seed and cohort needed to
    // tell which run the trace belongs to.
    std::getline(lines, first);
    const auto start = nlohmann::json::parse(first);
    EXPECT_EQ(start["ev"], "app_start");
    EXPECT_EQ(start["seed"], 5);
    EXPECT_EQ(start["cohort"], "Skip boss level");
    EXPECT_TRUE(start["version"].is_string());
}

// A run without a window must not change the progress of the person at the machine. HOME and
// TMPDIR both point into the test's directory, so a store written to either place would show up.
TEST(HeadlessRun, WithoutADataDirTheBotPlaysOnATemporaryStore) {
    TempDir dir;
    const std::string home = dir.File("home");
    const std::string temp = dir.File("tmp");
    std::filesystem::create_directories(temp);
    const std::string environment =
        "env HOME=" + home + " XDG_DATA_HOME=" + home + "/data TMPDIR=" + temp + " ";
    const ProcessRun run =
        RunHooprun("--headless --start-level 7 --skin 1 --frames 20 --seed 2", dir, environment);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto summary = nlohmann::json::parse(LastLine(run.out));
    EXPECT_EQ(summary["store"], "temporary");
    // The home directory was never created, so its mere existence would prove that the program
    // wrote there. The temporary directory was created beforehand, and must be empty again once
    // the process has ended.
    EXPECT_FALSE(std::filesystem::exists(home)) << "the player's store was not touched";
    EXPECT_TRUE(std::filesystem::is_empty(temp)) << "the temporary store went with the run";

    const std::string data = dir.File("kept");
    const ProcessRun kept =
        RunHooprun("--headless --frames 20 --seed 2 --data-dir " + data, dir, environment);
    ASSERT_EQ(kept.status, 0) << kept.err;
    // With --data-dir the summary names the store's path in place of the word "temporary", and the
    // file outlives the run.
    EXPECT_EQ(nlohmann::json::parse(LastLine(kept.out))["store"], data + "/prefs.sqlite");
    EXPECT_TRUE(std::filesystem::exists(data + "/prefs.sqlite"));
}

TEST(HeadlessRun, SameSeedSameTrace) {
    TempDir dir;
    std::string traces[2];
    for (int i = 0; i < 2; ++i) {
        // Each run gets a data directory of its own. With a shared one the second run would start
        // from what the first had stored, and the traces could differ for that reason alone.
        const std::string trace = dir.File("trace" + std::to_string(i) + ".jsonl");
        const ProcessRun run = RunHooprun("--headless --autopilot --levels 1 --seed 11 --data-dir " +
                                              dir.File("d" + std::to_string(i)) + " --trace " + trace,
                                          dir);
        ASSERT_EQ(run.status, 0) << run.err;
        traces[i] = ReadFile(trace);
    }
    // Makes sure that play really began, since two traces that stop before the first platform
    // could agree too easily.
    EXPECT_NE(traces[0].find("\"platform_built\""), std::string::npos);
    // Comparing inside EXPECT_TRUE keeps a failure short; EXPECT_EQ would print both traces.
    EXPECT_TRUE(traces[0] == traces[1]) << "the same options give the same trace, byte for byte";
}

TEST(HeadlessRun, AChallengeRunPlaysThatChallenge) {
    TempDir dir;
    const std::string trace = dir.File("trace.jsonl");
    const ProcessRun run = RunHooprun(
        "--headless --levels 1 --challenge 0 --seed 3 --data-dir " + dir.File("d") + " --trace " + trace,
        dir);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto summary = nlohmann::json::parse(LastLine(run.out));
    EXPECT_EQ(summary["attempts"], 1);
    const std::string text = ReadFile(trace);
    // Either result will do, since the test asks which challenge was played and not how well. The
    // search works on the raw text, so it depends on the index following the event's name directly
    // and without spaces.
    const bool decided = text.find("\"challenge_won\",\"index\":0") != std::string::npos ||
                         text.find("\"challenge_lost\",\"index\":0") != std::string::npos;
    EXPECT_TRUE(decided);
}

// The trace's events of the given names, in order.
std::vector<nlohmann::json> Events(const std::string& trace, std::initializer_list<const char*> names) {
    std::vector<nlohmann::json> events;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        // Each line is parsed, so a line cut short or not in JSON throws and fails the calling
        // test.
        nlohmann::json event = nlohmann::json::parse(line);
        for (const char* name : names)
            if (event["ev"] == name) events.push_back(event);
    }
    return events;
}

// Replays the trace's events as a small state machine: a choice sets the current challenge, and
// wins and losses must belong to it. For example, choosing 0, winning 0 and choosing 1 is
// accepted, while choosing 0 once more after that win is not.
TEST(HeadlessRun, ChallengesArePlayedThroughTheirScreenTheGivenOneFirstThenTheNextNotWon) {
    TempDir dir;
    const std::string trace = dir.File("trace.jsonl");
    const ProcessRun run = RunHooprun(
        "--headless --levels 12 --challenge 0 --seed 5 --data-dir " + dir.File("d") + " --trace " + trace,
        dir);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto events = Events(ReadFile(trace), {"challenge_chosen", "challenge_won", "challenge_lost"});
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front()["ev"], "challenge_chosen");
    EXPECT_EQ(events.front()["index"], 0);
    std::vector<int> won;
    int current = 0, wins = 0;
    for (const auto& e : events) {
        const int index = e["index"];
        if (e["ev"] == "challenge_won") {
            EXPECT_EQ(index, current);
            // A challenge is listed once however often it is won, while wins counts every win.
            if (std::find(won.begin(), won.end(), index) == won.end()) won.push_back(index);
            ++wins;
        } else if (e["ev"] == "challenge_lost") {
            EXPECT_EQ(index, current) << "a loss leaves the same challenge's pop-up open to play again";
        } else {
            EXPECT_EQ(std::find(won.begin(), won.end(), index), won.end()) << index << " was won already";
            current = index;
        }
    }
    // Without a win the rule against choosing a won challenge would never be put to the test. An
    // index of at least 1 at the end shows that the bot left challenge 0, where it started.
    EXPECT_GE(wins, 1) << "the seed wins some challenges, so the bot moves on";
    EXPECT_GE(current, 1);
}

TEST(HeadlessRun, TheBotVisitsTheSkinsOnceAndTakesTheNewestSkinItMay) {
    TempDir dir;
    const std::string trace = dir.File("trace.jsonl");
    const ProcessRun run = RunHooprun(
        "--headless --levels 2 --start-level 30 --seed 2 --data-dir " + dir.File("d") + " --trace " + trace,
        dir);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto selected = Events(ReadFile(trace), {"skin_selected"});
    // Two levels are played, so a visit to the skins after each of them would show here as two
    // events.
    ASSERT_EQ(selected.size(), 1u) << "once a run of the game";
    EXPECT_EQ(selected[0]["index"], 11) << "the skin of level 30";
}

// The platform_built lines of a trace, in order.
std::string PlatformsBuilt(const std::string& trace) {
    std::istringstream lines(trace);
    std::string line, built;
    while (std::getline(lines, line))
        if (line.find("\"platform_built\"") != std::string::npos) built += line + "\n";
    // Keeps the lines as they were written, so comparing two results covers every field of the
    // events.
    return built;
}

// If choosing a clip drew on the same random numbers as building the levels, the platforms after
// the first sound would differ between a silent run and one with sound. The two runs differ only
// in the stored switch.
TEST(HeadlessRun, TheSoundSwitchLeavesTheLevelsOfASeedAsTheyAre) {
    TempDir dir;
    std::string built[2];
    for (int sound = 0; sound < 2; ++sound) {
        const std::string data = dir.File("d" + std::to_string(sound));
        std::filesystem::create_directories(data);
        // The switch is written straight into the store file that the program will open. It is
        // saved and closed before the program starts, so the process finds the finished file and
        // no other connection to it.
        engine::PreferenceStore store;
        ASSERT_TRUE(store.Open(data + "/prefs.sqlite"));
        store.SetInt("Sound", sound);
        ASSERT_TRUE(store.Save());
        store.Close();
        const std::string trace = dir.File("trace" + std::to_string(sound) + ".jsonl");
        // Seed 1 breaks obstacles in fever, whose sound picks one of several clips.
        const ProcessRun run = RunHooprun(
            "--headless --autopilot --levels 1 --seed 1 --data-dir " + data + " --trace " + trace, dir);
        ASSERT_EQ(run.status, 0) << run.err;
        built[sound] = PlatformsBuilt(ReadFile(trace));
    }
    // The run must get as far as the platform numbered 2. Otherwise the comparison below might
    // hold only because little or nothing was built.
    EXPECT_NE(built[0].find("\"platform\":2"), std::string::npos);
    EXPECT_EQ(built[0], built[1]);
}

// An unreadable store must not stop the game: the run succeeds with a message, and the old file is
// kept under a new name instead of being overwritten.
TEST(HeadlessRun, ADamagedStoreIsSetAsideAndTheRunGoesOn) {
    TempDir dir;
    const std::string data = dir.File("data");
    std::filesystem::create_directories(data);
    testing_support::WriteFile(data + "/prefs.sqlite", "this is not a database, not at all, really not");
    const ProcessRun run = RunHooprun("--headless --frames 10 --data-dir " + data, dir);
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.err.find("starting from defaults"), std::string::npos) << run.err;
    int damaged = 0;
    // Each comparison adds 0 or 1, so this counts the files set aside. One is expected, since a
    // single run meets the damaged file once.
    for (const auto& entry : std::filesystem::directory_iterator(data))
        damaged += entry.path().filename().string().find(".damaged-") != std::string::npos;
    EXPECT_EQ(damaged, 1);
}

TEST(HeadlessRun, TheBotClaimsTheDailyRewardOncePerLocalDay) {
    struct Case {
        const char* now;
        const char* offered;  // the trace's daily events, or nothing
    };
    // The cases build on each other through the shared data directory and must stay in this order.
    // The second falls on the same day as the first claim and gets nothing. The third comes three
    // days later and yet claims day 2, so the reward's day counts claims and not calendar days,
    // and a gap does not start it over.
    const Case cases[] = {
        {"2027-03-01T10:00", R"({"ev":"daily_claim","day":1,"diamonds":50})"},
        {"2027-03-01T18:00", nullptr},
        {"2027-03-04T09:00", R"({"ev":"daily_claim","day":2,"diamonds":100})"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        // All three runs write to the same path, so each must begin its trace afresh: events left
        // from the first run would make the second case fail.
        const std::string trace = dir.File("trace.jsonl");
        const ProcessRun run =
            RunHooprun(std::string("--headless --services desktop --frames 120 --seed 3 --now ") + c.now +
                           " --data-dir " + dir.File("data") + " --trace " + trace,
                       dir);
        ASSERT_EQ(run.status, 0) << run.err;
        std::istringstream lines(ReadFile(trace));
        std::vector<nlohmann::json> daily;
        for (std::string line; std::getline(lines, line);) {
            auto event = nlohmann::json::parse(line);
            // The expected events are written without the field t, and comparing JSON objects
            // takes every field into account, so it has to go before the comparison.
            event.erase("t");
            if (event["ev"] == "daily_offer" || event["ev"] == "daily_claim") daily.push_back(event);
        }
        if (!c.offered) {
            EXPECT_TRUE(daily.empty());
            continue;
        }
        // One offer and one claim are expected. The assertion also guards the two indexed reads
        // that follow.
        ASSERT_EQ(daily.size(), 2u);
        EXPECT_EQ(daily[0]["day"], daily[1]["day"]) << "the day offered is the day claimed";
        EXPECT_EQ(daily[1], nlohmann::json::parse(c.offered));
    }
}

}  // namespace
