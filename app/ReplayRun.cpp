/*
 * Sets a recorded run up to be played again and starts it. PrepareReplay reads the recording,
 * checks its options, then puts the recorded services, cohort, seed and stores in place for the
 * whole process and hands the recording to a Playback. RunReplay is the command line's way in: it
 * refuses options that would compete with the recorded ones, prepares, and runs headless or in a
 * window. A refusal leaves PreparedReplay without a playback and with the reason in its error.
 */
#include <cstdio>
#include <memory>

#include "app/Playback.h"
#include "app/Recording.h"
#include "app/Runs.h"
#include "engine/random/Random.h"
#include "engine/services/ServiceStore.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/trace/Quote.h"
#include "services/PublisherServices.h"

#ifndef HOOPRUN_VERSION
#define HOOPRUN_VERSION "0.0.0"
#endif

namespace app {

namespace {

// The recorded play options, and from the command line only how to show the run.
Options ReplayOptions(const Options& given, const Recording& recording) {
    // Starts from the defaults, so an option that is not named below is taken neither from the
    // command line nor from the recording.
    Options options;
    const nlohmann::json& o = recording.options;
    options.headless = given.headless;
    options.frames = given.frames;
    options.screenshotPath = given.screenshotPath;
    options.recordPath = given.recordPath;
    options.tracePath = given.tracePath;
    options.replayPath = given.replayPath;
    options.dataDir = given.dataDir;
    // `value` gives the default for a missing key but throws on one of another kind, as the get
    // calls below do. ValidOptions must therefore have passed these options first.
    options.autopilot = o.value("autopilot", std::string());
    // Whether the bot counted attempts: its runs were headless or had a bot at the window.
    if (o.value("headless", false) && options.autopilot.empty()) options.autopilot = "smart";
    // Copied only when recorded, so that an option left out of the recording keeps the default
    // Options gives it.
    if (o.contains("levels")) options.levels = o["levels"].get<int>();
    if (o.contains("start_level")) options.startLevel = o["start_level"].get<int>();
    if (o.contains("challenge")) options.challenge = o["challenge"].get<int>();
    if (o.contains("skin")) options.skin = o["skin"].get<int>();
    options.show = o.value("show", std::string());
    // The tuning panel is a developer's view (a debug build's window always has it), not play.
    options.dev = given.dev || o.value("dev", false);
    if (o.contains("tunings"))
        options.tunings = o["tunings"].get<std::vector<std::pair<std::string, std::string>>>();
    // These two are not among the recorded options: the cohort comes from the app_start line and
    // the services from the header.
    options.cohort = recording.cohort;
    options.services = recording.services;
    return options;
}

// A missing key is fine; only one of the wrong kind fails. ReplayOptions relies on this for its
// conversions.
bool ValidOptions(const nlohmann::json& o) {
    for (const char* key : {"levels", "start_level", "challenge", "skin"})
        if (o.contains(key) && !o[key].is_number_integer()) return false;
    if (o.contains("tunings")) {
        if (!o["tunings"].is_array()) return false;
        // Each tuning is a pair of texts, like ["name", "1.5"]; a bare number in the second place
        // is refused.
        for (const auto& t : o["tunings"])
            if (!t.is_array() || t.size() != 2 || !t[0].is_string() || !t[1].is_string()) return false;
    }
    if (o.contains("dev") && !o["dev"].is_boolean()) return false;
    return (!o.contains("autopilot") || o["autopilot"].is_string()) &&
           (!o.contains("show") || o["show"].is_string()) &&
           (!o.contains("headless") || o["headless"].is_boolean());
}

void LoadCopy(engine::PreferenceStore& store,
              const std::map<std::string, engine::PreferenceStore::Value>& values) {
    // The reset comes first, so a key the recording lacks does not linger from what the store held
    // before.
    store.ResetInMemory();
    for (const auto& [key, value] : values) {
        if (const auto* whole = std::get_if<std::int32_t>(&value))
            store.SetInt(key, *whole);
        else
            store.SetString(key, std::get<std::string>(value));
    }
    store.Save();
}

}  // namespace

PreparedReplay PrepareReplay(const Options& given, const std::string& path) {
    PreparedReplay prepared;
    RecordingRead read = ReadRecording(path);
    // Bad options replace the result of the read, so both kinds of refusal leave by the one exit
    // below.
    if (read.recording && !ValidOptions(read.recording->options))
        read = {std::nullopt, "the recording " + engine::Quote(path) + " has bad options"};
    if (!read.recording) {
        prepared.error = read.error;
        return prepared;
    }
    const Recording& recording = *read.recording;
    // The last test that can refuse. The cohort, the seed and the stores are set only after it, so
    // a refused recording leaves those as they were.
    if (!hoop::PublisherServices::UseProvider(recording.services)) {
        prepared.error = "the recording " + engine::Quote(path) + " names services this build lacks (" +
                         engine::Quote(recording.services) + ")";
        return prepared;
    }
    // A different version only gets a message; the replay goes on.
    if (recording.version != HOOPRUN_VERSION)
        std::fprintf(stderr, "hooprun: recorded by hooprun %s, played by %s\n",
                     engine::OneLine(recording.version).c_str(), HOOPRUN_VERSION);
    prepared.options = ReplayOptions(given, recording);
    prepared.seed = recording.seed;
    hoop::PublisherServices::SetCohort(prepared.options.cohort);
    engine::Random::Shared().Seed(recording.seed);
    // The player's stores are never touched: the run plays on in-memory copies of the recorded ones.
    LoadCopy(engine::PreferenceStore::Instance(), recording.store);
    LoadCopy(engine::ServiceStore(), recording.serviceStore);
    // This has to stay last: `recording` refers into `read`, and the move empties what it refers
    // to. The options, the seed and the stores have been copied out by now.
    prepared.playback = std::make_unique<Playback>(std::move(*read.recording));
    return prepared;
}

int RunReplay(const Options& given) {
    // What may be given beside the replay is what ReplayOptions takes from `given`: how to show
    // the run and where its files go.
    if (given.seed || !given.autopilot.empty() || given.levels || given.startLevel || given.challenge ||
        given.skin || !given.cohort.empty() || given.now || !given.services.empty() || !given.show.empty() ||
        !given.tunings.empty()) {
        std::fprintf(stderr, "hooprun: --replay plays the recorded seed and options; leave the others out\n");
        // 2 stands for a run that never began, here and for a recording that was refused;
        // otherwise the run's own result is returned.
        return 2;
    }
    PreparedReplay prepared = PrepareReplay(given, given.replayPath);
    if (!prepared.playback) {
        std::fprintf(stderr, "hooprun: %s\n", prepared.error.c_str());
        return 2;
    }
    // Headless or not is the command line's choice, not the recording's: a run recorded in a
    // window can be replayed without one.
    return prepared.options.headless
               ? RunHeadless(prepared.options, prepared.seed, false, std::move(prepared.playback))
               : RunWindowed(prepared.options, prepared.seed, std::move(prepared.playback));
}

}  // namespace app
