#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <tuple>
#include <vector>

#include "app/DesktopIdentity.h"
#include "app/FramePacer.h"
#include "app/IdleFrames.h"
#include "app/QuitSignals.h"
#include "app/ReplayFolder.h"
#include "app/Runs.h"
#include "app/Session.h"
#include "app/VideoDriver.h"
#include "app/WindowedReplay.h"
#include "core/GameStats.h"
#include "core/TESTING.h"
#include "engine/audio/AudioOutputInstallation.h"
#include "engine/gl/Renderer.h"
#include "engine/platform/DevOverlay.h"
#include "engine/platform/DeviceHaptics.h"
#include "engine/platform/Window.h"
#include "engine/random/Random.h"
#include "engine/sdlaudio/DeviceAudio.h"
#include "engine/services/HapticsInstallation.h"
#include "engine/services/ServiceStore.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/trace/Quote.h"
#include "services/PublisherServices.h"
#include "ui/BackNavigation.h"
#include "ui/Notice.h"
#include "ui/PauseUI.h"
#include "ui/PicturesAhead.h"
#include "ui/ReplayOffer.h"
#include "ui/SaveNotice.h"

namespace app {

namespace {

// The warning sink points into the session's scene: it goes back to stderr alone when the scene ends.
struct SinkReset {
    ~SinkReset() { engine::PreferenceStore::Instance().SetWarningSink(SayOnStderr); }
};

// The menu's "Replay last run", while a person plays: the run ends after this frame.
class LastRunOffer : public hoop::ReplayOffer {
  public:
    LastRunOffer() { Instance = this; }
    ~LastRunOffer() override { Instance = nullptr; }
    void ReplayLastRun() override { asked_ = true; }
    bool asked() const { return asked_; }

  private:
    bool asked_ = false;
};

struct LiveEnd {
    int status = 0;
    bool replayAsked = false;
    bool played =
        false;  // an attempt was started (a finger on the run or not): this run is the one to replay
};

// `notice`, if given, is said on the menu as the run starts (a replay asked for that could not be shown).
LiveEnd PlayLive(engine::Window& window, engine::Renderer& renderer, engine::DevOverlay* overlay,
                 const Options& options, std::uint64_t seed, const char* notice = nullptr) {
    LiveEnd end;
    LastRunOffer offer;
    Session session(options, seed);
    engine::Scene& scene = session.scene();
    if (!session.problem().empty()) {
        SayOnStderr(session.problem());
        end.status = 2;
        return end;
    }
    if (overlay) renderer.SetOverlay([&](glm::ivec2 size) { overlay->Draw(scene, size); });
    // The overlay draws this session's scene: it goes when the session does.
    struct OverlayReset {
        engine::Renderer& renderer;
        ~OverlayReset() { renderer.SetOverlay({}); }
    } resetOverlay{renderer};
    // A store that takes no writes is said on screen too, once: at start, or at the first failed save.
    auto& store = engine::PreferenceStore::Instance();
    if (store.isOpen() && !store.writable()) hoop::SaveNotice::Show(scene);
    if (notice) hoop::Notice::Show(scene, "ReplayNotice", notice);
    store.SetWarningSink([&scene](const std::string& message) {
        SayOnStderr(message);
        hoop::SaveNotice::Show(scene);
    });
    const SinkReset resetSink;
    // Runs that must repeat (screenshots, frame counts) step at exactly 60 frames a second.
    const bool fixedStep = options.frames.has_value();
    auto last = std::chrono::steady_clock::now();
    FramePacer pacer;
    IdleFrames idleFrames;
    for (std::int64_t frame = 0; !options.frames || frame < *options.frames; ++frame) {
        const engine::WindowEvents events = window.PumpEvents(scene.input());
        if (events.quit || QuitRequested()) break;
        if (session.OnWindow({events.focusLost, events.focusGained, events.back})) break;
        const auto now = std::chrono::steady_clock::now();
        const float elapsed = std::chrono::duration<float>(now - last).count();
        last = now;
        session.Frame(fixedStep ? engine::Time::kDefaultStep : elapsed);
        // Only the pause screen and an unseen window idle: an advert's countdown still moves.
        const hoop::BackNavigation* back = hoop::BackNavigation::Instance;
        const bool paused = back && back->pause && back->pause->showing();
        const bool idle = paused || !window.focused() || !window.visible();
        // The developers' panel answers the mouse at once: with it the frame is always drawn.
        const bool still = idle && !overlay;
        const std::uint64_t look = still ? SceneLook(scene, window.viewSize()) : 0;
        ShowFrame(idleFrames.Next(still, window.visible(), look), window, renderer, scene);
        if (session.done() || offer.asked()) break;
        // Runs of a set number of frames (screenshots, tests) go as fast as they can.
        if (!fixedStep) pacer.Pace(window, idle);
    }
    end.replayAsked = offer.asked();
    end.played = session.Summary(0).attempts > 0;
    session.Finish();
    if (session.outputFailed()) end.status = 1;
    if (!options.screenshotPath.empty() && !renderer.Screenshot(options.screenshotPath)) {
        SayOnStderr("cannot write the screenshot " + engine::Quote(options.screenshotPath));
        end.status = 1;
    }
    return end;
}

// A run asked for from the menu: the last attempt of the newest of `recordings` that holds one,
// played in the window, then back to the player's own store and services, with the run's globals
// as a fresh start leaves them. Gives what to tell the player when there was nothing to show: a
// recording that cannot be played (the reason goes to stderr), or none with an attempt in it.
const char* ReplayFromMenu(engine::Window& window, engine::Renderer& renderer, engine::DevOverlay* overlay,
                           const Options& options, const std::vector<std::string>& recordings) {
    engine::PreferenceStore* stores[] = {&engine::PreferenceStore::Instance(), &engine::ServiceStore()};
    std::string paths[2];
    for (int i = 0; i < 2; ++i) {
        paths[i] = stores[i]->path();
        stores[i]->Save();
    }
    hoop::GameStats::ResetToStart();
    hoop::TESTING::ResetSwitches();
    // The replay is watched, not kept: no recording, screenshot or frame limit of the run's own.
    Options watch = options;
    watch.recordPath.clear();
    watch.screenshotPath.clear();
    watch.frames.reset();
    const char* refused = hoop::ReplayOffer::kNothingYet;
    for (const std::string& path : recordings) {
        PreparedReplay prepared = PrepareReplay(watch, path);
        if (!prepared.playback) {
            SayOnStderr(prepared.error);
            refused = hoop::ReplayOffer::kCannotPlay;
            break;
        }
        // A run of the game that only looked at the menu has no attempt to show: an older one may.
        if (prepared.playback->recording().end.attempts == 0) continue;
        PlayInWindow(window, renderer, overlay, prepared.options, prepared.seed, std::move(prepared.playback),
                     true);
        refused = nullptr;
        break;
    }
    for (int i = 0; i < 2; ++i) {
        if (paths[i].empty())
            stores[i]->ResetInMemory();
        else if (!stores[i]->Open(paths[i]))
            SayOnStderr(stores[i]->problem() + "; starting from defaults");
    }
    hoop::PublisherServices::UseProvider(options.services);
    hoop::PublisherServices::SetCohort(options.cohort);
    hoop::GameStats::ResetToStart();
    hoop::TESTING::ResetSwitches();
    return refused;
}

}  // namespace

int RunWindowed(const Options& options, std::uint64_t seed, std::unique_ptr<Playback> playback,
                const std::function<void()>& storesReady) {
    // The screens' pictures are painted while the window and its GL context are made.
    const hoop::PicturesAhead pictures;
    std::string error;
    engine::WindowConfig shape;
    shape.appId = kAppId;
    shape.iconPath = FindWindowIcon();
    if (options.windowSize) std::tie(shape.width, shape.height) = *options.windowSize;
    engine::Window::Failure failure = engine::Window::Failure::None;
    auto window = engine::Window::Create(shape, &error, &failure);
    if (!window) {
        if (const std::string display = DisplayName();
            failure == engine::Window::Failure::Video && !display.empty())
            SayOnStderr("cannot open the display " + engine::Quote(display));
        else
            SayOnStderr("cannot open a window: " + error + " (try --headless)");
        return 1;
    }
    if (storesReady) storesReady();
    engine::RendererConfig look;
    // Baked glyphs are kept so that the next start draws text at once: in the player's cache
    // folder when the run plays on the player's data folder, else in the folder it keeps its
    // files in (a bot's temporary one, or --data-dir's), which then holds everything of the run.
    const bool playersFolder = options.dataDir.empty() || options.dataDir == engine::DefaultDataFolder();
    look.glyphFolder = playersFolder ? engine::DefaultCacheFolder()
                                     : (std::filesystem::path(options.dataDir) / "glyphs").string();
    auto renderer = engine::Renderer::Create(look, &error);
    if (!renderer) {
        std::fprintf(stderr, "hooprun: cannot start the renderer: %s\n", error.c_str());
        return 1;
    }
    if (!renderer->fontProblem().empty())
        std::fprintf(stderr, "hooprun: %s\n", renderer->fontProblem().c_str());
    // No sound device is not a reason to stop playing: the game stays silent.
    const engine::AudioOutputInstallation audio(engine::OpenDeviceAudio(1024, &error));
    const std::unique_ptr<engine::Haptics> haptics = engine::OpenDeviceHaptics();
    const engine::HapticsInstallation vibration(haptics.get());
    // Developers get the tuning panel drawn over the game; without --dev nothing of it exists.
    std::unique_ptr<engine::DevOverlay> overlay;
    if (options.dev && !(overlay = engine::DevOverlay::Create(*window, &error)))
        std::fprintf(stderr, "hooprun: no tuning panel: %s\n", error.c_str());
    if (playback) return PlayInWindow(*window, *renderer, overlay.get(), options, seed, std::move(playback));

    // A person's runs keep their recordings, the last few, beside the store (a bot's temporary
    // one, for its runs).
    const ReplayFolder replays(options.dataDir.empty() ? engine::DefaultDataFolder() : options.dataDir);
    const char* notice = nullptr;
    for (bool first = true;; first = false) {
        Options run = options;
        if (run.recordPath.empty() || !first) run.recordPath = replays.StartRun();
        // After a replay the next run is a new one, with a seed of its own.
        const std::uint64_t runSeed =
            first ? seed
                  : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        engine::Random::Shared().Seed(runSeed);
        const LiveEnd end = PlayLive(*window, *renderer, overlay.get(), run, runSeed, notice);
        if (end.status != 0 || !end.replayAsked) return end.status;
        const std::vector<std::string> recordings =
            end.played ? std::vector<std::string>{run.recordPath} : replays.NewestFirst(run.recordPath);
        notice = ReplayFromMenu(*window, *renderer, overlay.get(), run, recordings);
    }
}

}  // namespace app
