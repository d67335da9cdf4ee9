#include "app/App.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/OutputPaths.h"
#include "app/QuitSignals.h"
#include "app/Runs.h"
#include "app/TemporaryFolder.h"
#include "app/VideoDriver.h"
#include "core/DateTime.h"
#include "engine/platform/HelperThreads.h"
#include "engine/random/Random.h"
#include "engine/services/ServiceStore.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/trace/Quote.h"
#include "engine/trace/Trace.h"
#include "engine/trace/TraceFile.h"
#include "services/PublisherServices.h"

#ifndef HOOPRUN_VERSION
#define HOOPRUN_VERSION "0.0.0"
#endif

namespace app {

namespace {

#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

std::uint64_t ClockSeed() {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// Opens the game's store and says what was wrong with it, if anything.
void OpenStore(engine::PreferenceStore& store, const std::filesystem::path& path) {
    store.SetWarningSink(SayOnStderr);
    store.Open(path.string());
    if (!store.problem().empty()) SayOnStderr(store.problem());
}

enum class FolderState { MemoryOnly, InUse, Locked };

// Makes the data folder and takes its lock; InUse when another game holds it.
FolderState LockFolder(const std::string& folder, engine::DataFolderLock& lock) {
    std::string error;
    if (!engine::MakeDataFolder(folder, error)) {
        SayOnStderr(error + "; progress is kept in memory only");
        return FolderState::MemoryOnly;
    }
    switch (lock.Acquire(folder, error)) {
        case engine::DataFolderLock::Result::InUse:
            SayOnStderr(error);
            return FolderState::InUse;
        case engine::DataFolderLock::Result::Refused:
            SayOnStderr(error);
            return FolderState::MemoryOnly;
        // A folder that cannot even hold the lock file cannot take the stores' writes either: the
        // stores say so themselves.
        case engine::DataFolderLock::Result::Failed:
        case engine::DataFolderLock::Result::Held:
            break;
    }
    return FolderState::Locked;
}

// The game's preferences and, in a file of their own, the services' values.
void OpenStores(const std::string& folder) {
    auto& game = engine::PreferenceStore::Instance();
    OpenStore(game, std::filesystem::path(folder) / "prefs.sqlite");
    // The services' file shares the folder: what is wrong with both is said once, for the game's.
    auto& services = engine::ServiceStore();
    services.SetWarningSink([&game](const std::string& message) {
        if (game.writable()) SayOnStderr(message);
    });
    services.Open((std::filesystem::path(folder) / engine::serviceStoreFile).string());
    if (!services.problem().empty() && game.problem().empty()) SayOnStderr(services.problem());
    engine::MoveServiceKeys(engine::PreferenceStore::Instance(), engine::ServiceStore());
}

// The temporary folder goes with its store files, so they are closed first.
void CloseStores() {
    engine::PreferenceStore::Instance().Close();
    engine::ServiceStore().Close();
}

// Frames a run for --screenshot alone plays before its picture: the menu is in place by then.
constexpr std::int64_t kScreenshotFrames = 120;

// YYYY-MM-DDTHH:MM, as --now takes it.
std::string LocalText(const hoop::DateTime& moment) {
    using namespace std::chrono;
    const auto seconds = (moment.ticks - hoop::DateTime::kUnixEpochTicks) / hoop::DateTime::kTicksPerSecond;
    const sys_seconds at{std::chrono::seconds{seconds}};
    const auto day = floor<days>(at);
    const year_month_day date{day};
    const hh_mm_ss time{at - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()));
    return text;
}

// A local time that a clock change skips is taken as the time it becomes, and said: the game
// would otherwise play at a moment the device can never show.
hoop::DateTime TakeLocalMoment(const hoop::DateTime& asked) {
    const hoop::DateTime taken = asked.ToUtc().ToLocal();
    if (taken.ticks != asked.ticks)
        SayOnStderr("--now " + LocalText(asked) + " does not exist here (the clock skips it); playing from " +
                    LocalText(taken));
    return taken;
}

// The exit status once the trace is closed: a trace that did not reach its file whole is said, and
// the run does not pass for a success.
int WithTraceWritten(int status, const Options& options) {
    const std::string& error = engine::Trace::Instance().writeError();
    if (options.tracePath.empty() || error.empty()) return status;
    SayOnStderr("writing the trace file " + engine::Quote(options.tracePath) + " failed (" + error + ")");
    return status == 0 ? 1 : status;
}

}  // namespace

void SayOnStderr(const std::string& message) {
    std::fprintf(stderr, "hooprun: %s\n", message.c_str());
}

bool StdoutWritten() {
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return true;
    const int error = errno;
    SayOnStderr(std::string("cannot write to standard output") +
                (error ? std::string(": ") + std::strerror(error) : ""));
    return false;
}

namespace {

int Run(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const ParseResult parsed = ParseCommandLine(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "hooprun: %s\n", parsed.error.c_str());
        return 2;
    }
    Options options = parsed.options;
    // A debug build is a developer's build: its window has the tuning panel without asking.
    if (kDebugBuild && !options.headless) options.dev = true;
    if (options.help) {
        std::fputs(UsageText().c_str(), stdout);
        return StdoutWritten() ? 0 : 1;
    }
    if (options.version) {
        std::fputs(VersionText(HOOPRUN_VERSION).c_str(), stdout);
        return StdoutWritten() ? 0 : 1;
    }
    if (!options.headless && !PrepareVideoDriver()) {
        std::fputs("hooprun: no display: run it in a desktop session, or use --headless\n", stderr);
        return 1;
    }
    std::vector<std::string> dataFolders = {engine::DefaultDataFolder()};
    if (!options.dataDir.empty()) dataFolders.push_back(options.dataDir);
    if (const std::string clash = CheckOutputPaths(options, dataFolders); !clash.empty()) {
        SayOnStderr(clash);
        return 2;
    }
    if (options.now) options.now = TakeLocalMoment(*options.now);
    // A picture alone is taken once the menu is up, and the run ends with it.
    if (!options.screenshotPath.empty() && options.replayPath.empty() && !options.frames)
        options.frames = kScreenshotFrames;
    InstallQuitSignals();
    const engine::TraceFile trace(options.tracePath);
    if (!options.tracePath.empty() && !trace.opened()) {
        std::fprintf(stderr, "hooprun: cannot write the trace file %s\n",
                     engine::Quote(options.tracePath).c_str());
        return 2;
    }
    if (!options.recordPath.empty() && !std::ofstream(options.recordPath, std::ios::app)) {
        std::fprintf(stderr, "hooprun: cannot write the recording file %s\n",
                     engine::Quote(options.recordPath).c_str());
        return 2;
    }
    if (!options.replayPath.empty()) return WithTraceWritten(RunReplay(options), options);
    // A bot's progress is not the player's: without --data-dir it plays on a store of its own.
    std::unique_ptr<TemporaryFolder> scratch;
    std::string folder = options.dataDir;
    if (folder.empty() && (options.headless || !options.autopilot.empty())) {
        std::string error;
        scratch = TemporaryFolder::Create(&error);
        if (!scratch) {
            std::fprintf(stderr, "hooprun: %s; give the store a folder with --data-dir\n", error.c_str());
            return 1;
        }
        folder = scratch->path();
        if (!options.headless)
            std::fputs("hooprun: the autopilot plays on a temporary store (--data-dir DIR keeps it)\n",
                       stderr);
    }
    const std::uint64_t seed = options.seed.value_or(ClockSeed());
    engine::DataFolderLock folderLock;
    const std::string storeFolder = folder.empty() ? engine::DefaultDataFolder() : folder;
    const FolderState folderState = LockFolder(storeFolder, folderLock);
    if (folderState == FolderState::InUse) return 1;
    // Tests and bots get the offline services unless they ask; a person playing gets the
    // desktop stand-ins.
    Options run = options;
    if (run.services.empty()) run.services = options.headless ? "offline" : "desktop";
    // A window's runs keep their recordings beside the store they play on: a bot's in its own
    // folder, not among the player's. A data folder left alone (no lock) gets none of them; they
    // go to a temporary folder, which still offers the last run again.
    std::unique_ptr<TemporaryFolder> replays;
    if (!options.headless && folderState == FolderState::MemoryOnly)
        replays = TemporaryFolder::Create(nullptr);
    if (!options.headless) run.dataDir = replays ? replays->path() : storeFolder;
    auto startServices = [&run, &options] {
        hoop::PublisherServices::UseProvider(run.services);
        hoop::PublisherServices::SetCohort(options.cohort);
    };
    if (options.headless) {
        if (folderState == FolderState::Locked) OpenStores(storeFolder);
        startServices();
        const int status = RunHeadless(run, seed, scratch != nullptr);
        CloseStores();
        return WithTraceWritten(status, options);
    }
    // Opening the stores waits on the disk, making a window on the display and the GL driver:
    // the stores open on a thread of their own meanwhile (where there are helper threads), and
    // the window waits for them before anything reads them.
    std::future<void> opening = std::async(engine::HelperLaunch(), [&] {
        if (folderState == FolderState::Locked) OpenStores(storeFolder);
    });
    // The stores close as the game ends: in the browser this call does not return.
    return RunWindowed(
        run, seed, nullptr,
        [&] {
            opening.get();
            startServices();
        },
        [options](int status) {
            CloseStores();
            return WithTraceWritten(status, options);
        });
}

}  // namespace

int RunApp(int argc, char** argv) {
    const int status = Run(argc, argv);
    // A run ended by a signal has saved and cleaned up like any other; it then ends by that same
    // signal, so that the shell sees it (130 for Ctrl+C) and a loop over runs stops.
    if (const int signal = QuitSignal()) {
        std::fflush(nullptr);
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
    return status;
}

}  // namespace app
