#include "app/App.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/QuitSignals.h"
#include "app/Runs.h"
#include "app/TemporaryFolder.h"
#include "app/VideoDriver.h"
#include "engine/platform/HelperThreads.h"
#include "engine/random/Random.h"
#include "engine/services/ServiceStore.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/trace/Quote.h"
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

}  // namespace

void SayOnStderr(const std::string& message) {
    std::fprintf(stderr, "hooprun: %s\n", message.c_str());
}

int RunApp(int argc, char** argv) {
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
        return 0;
    }
    if (options.version) {
        std::printf("hooprun %s\n", HOOPRUN_VERSION);
        return 0;
    }
    if (!options.headless && !PrepareVideoDriver(options)) {
        std::fputs("hooprun: no display: run it in a desktop session, or use --headless\n", stderr);
        return 1;
    }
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
    if (!options.replayPath.empty()) return RunReplay(options);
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
    auto startServices = [&run, &options] {
        hoop::PublisherServices::UseProvider(run.services);
        hoop::PublisherServices::SetCohort(options.cohort);
    };
    if (options.headless) {
        if (folderState == FolderState::Locked) OpenStores(storeFolder);
        startServices();
        const int status = RunHeadless(run, seed, scratch != nullptr);
        CloseStores();
        return status;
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
        CloseStores);
}

}  // namespace app
