#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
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
#include "engine/platform/FrameLoop.h"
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

// A person's run in the window, a frame at a time, until it ends or the menu asks for a replay.
// `notice`, if given, is said on the menu as the run starts (a replay asked for that could not be shown).
class LiveRun {
  public:
    LiveRun(engine::Window& window, engine::Renderer& renderer, engine::DevOverlay* overlay,
            const Options& options, std::uint64_t seed, const char* notice = nullptr)
        : window_(window),
          renderer_(renderer),
          overlay_(overlay),
          options_(options),
          session_(options, seed) {
        engine::Scene& scene = session_.scene();
        if (!session_.problem().empty()) {
            SayOnStderr(session_.problem());
            end_.status = 2;
            over_ = true;
            started_ = false;
            return;
        }
        if (overlay) renderer_.SetOverlay([overlay, &scene](glm::ivec2 size) { overlay->Draw(scene, size); });
        // A store that takes no writes is said on screen too, once: at start, or at the first failed save.
        auto& store = engine::PreferenceStore::Instance();
        if (store.isOpen() && !store.writable()) hoop::SaveNotice::Show(scene);
        if (notice) hoop::Notice::Show(scene, "ReplayNotice", notice);
        store.SetWarningSink([&scene](const std::string& message) {
            SayOnStderr(message);
            hoop::SaveNotice::Show(scene);
        });
    }
    // The overlay and the warning sink point into this session's scene: they go when it does.
    ~LiveRun() {
        renderer_.SetOverlay({});
        engine::PreferenceStore::Instance().SetWarningSink(SayOnStderr);
    }
    LiveRun(const LiveRun&) = delete;
    LiveRun& operator=(const LiveRun&) = delete;

    // False once the run is over (quit, the bot done, a frame count reached, a replay asked for).
    bool Frame() {
        if (over_ || (options_.frames && frame_ >= *options_.frames)) return false;
        ++frame_;
        engine::Scene& scene = session_.scene();
        const engine::WindowEvents events = window_.PumpEvents(scene.input());
        if (events.quit || QuitRequested()) return false;
        if (session_.OnWindow({events.focusLost, events.focusGained, events.back})) return false;
        const auto now = std::chrono::steady_clock::now();
        const float elapsed = std::chrono::duration<float>(now - last_).count();
        last_ = now;
        session_.Frame(fixedStep() ? engine::Time::kDefaultStep : elapsed);
        // Only the pause screen and an unseen window idle: an advert's countdown still moves.
        const hoop::BackNavigation* back = hoop::BackNavigation::Instance;
        const bool paused = back && back->pause && back->pause->showing();
        const bool idle = paused || !window_.focused() || !window_.visible();
        // The developers' panel answers the mouse at once: with it the frame is always drawn.
        const bool still = idle && !overlay_;
        const std::uint64_t look = still ? SceneLook(scene, window_.viewSize()) : 0;
        ShowFrame(idleFrames_.Next(still, window_.visible(), look), window_, renderer_, scene);
        if (session_.done() || offer_.asked()) return false;
        // Runs of a set number of frames (screenshots, tests) go as fast as they can.
        if (!fixedStep()) pacer_.Pace(window_, idle);
        return true;
    }

    LiveEnd Finish() {
        // A session that could not start has nothing to finish or show.
        if (!started_) return end_;
        end_.replayAsked = offer_.asked();
        end_.played = session_.Summary(0).attempts > 0;
        session_.Finish();
        if (session_.outputFailed()) end_.status = 1;
        if (!options_.screenshotPath.empty() && !renderer_.Screenshot(options_.screenshotPath)) {
            SayOnStderr("cannot write the screenshot " + engine::Quote(options_.screenshotPath));
            end_.status = 1;
        }
        return end_;
    }

  private:
    // Runs that must repeat (screenshots, frame counts) step at exactly 60 frames a second.
    bool fixedStep() const { return options_.frames.has_value(); }

    engine::Window& window_;
    engine::Renderer& renderer_;
    engine::DevOverlay* overlay_;
    Options options_;
    LastRunOffer offer_;  // before the session, whose menu finds it
    Session session_;
    LiveEnd end_;
    bool over_ = false;
    bool started_ = true;
    IdleFrames idleFrames_;
    std::int64_t frame_ = 0;
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
    FramePacer pacer_;
};

// The menu's "Replay last run": the last attempt of the newest of `recordings` that holds one,
// played in the window on a copy of the recorded store, then back to the player's own store and
// services, with the run's globals as a fresh start leaves them. refused() says what to tell the
// player when there was nothing to show: a recording that cannot be played (the reason goes to
// stderr), or none with an attempt in it.
class ReplayFromMenu {
  public:
    ReplayFromMenu(engine::Window& window, engine::Renderer& renderer, engine::DevOverlay* overlay,
                   const Options& options, const std::vector<std::string>& recordings)
        : options_(options) {
        for (int i = 0; i < 2; ++i) {
            paths_[i] = stores_[i]->path();
            stores_[i]->Save();
        }
        hoop::GameStats::ResetToStart();
        hoop::TESTING::ResetSwitches();
        // The replay is watched, not kept: no recording, screenshot or frame limit of the run's own.
        Options watch = options;
        watch.recordPath.clear();
        watch.screenshotPath.clear();
        watch.frames.reset();
        for (const std::string& path : recordings) {
            PreparedReplay prepared = PrepareReplay(watch, path);
            if (!prepared.playback) {
                SayOnStderr(prepared.error);
                refused_ = hoop::ReplayOffer::kCannotPlay;
                break;
            }
            // A run of the game that only looked at the menu has no attempt to show: an older one may.
            if (prepared.playback->recording().end.attempts == 0) continue;
            replay_ = std::make_unique<WindowedReplay>(window, renderer, overlay, prepared.options,
                                                       prepared.seed, std::move(prepared.playback), true);
            refused_ = nullptr;
            break;
        }
    }
    ~ReplayFromMenu() {
        if (replay_) replay_->Finish();
        replay_.reset();
        for (int i = 0; i < 2; ++i) {
            if (paths_[i].empty())
                stores_[i]->ResetInMemory();
            else if (!stores_[i]->Open(paths_[i]))
                SayOnStderr(stores_[i]->problem() + "; starting from defaults");
        }
        hoop::PublisherServices::UseProvider(options_.services);
        hoop::PublisherServices::SetCohort(options_.cohort);
        hoop::GameStats::ResetToStart();
        hoop::TESTING::ResetSwitches();
    }
    ReplayFromMenu(const ReplayFromMenu&) = delete;
    ReplayFromMenu& operator=(const ReplayFromMenu&) = delete;

    bool Frame() { return replay_ && replay_->Frame(); }
    const char* refused() const { return refused_; }

  private:
    Options options_;
    const char* refused_ = hoop::ReplayOffer::kNothingYet;
    engine::PreferenceStore* stores_[2] = {&engine::PreferenceStore::Instance(), &engine::ServiceStore()};
    std::string paths_[2];
    std::unique_ptr<WindowedReplay> replay_;
};

// Everything a window needs, and what plays in it: a person's runs one after another, with
// the menu's replays between them, or one recording played back (--replay).
class WindowedGame {
  public:
    WindowedGame(const Options& options, std::uint64_t seed, std::unique_ptr<Playback> playback,
                 const std::function<void()>& storesReady)
        : options_(options), seed_(seed) {
        std::string error;
        engine::WindowConfig shape;
        shape.appId = kAppId;
        shape.iconPath = FindWindowIcon();
        if (options.windowSize) std::tie(shape.width, shape.height) = *options.windowSize;
        engine::Window::Failure failure = engine::Window::Failure::None;
        window_ = engine::Window::Create(shape, &error, &failure);
        if (!window_) {
            if (const std::string display = DisplayName();
                failure == engine::Window::Failure::Video && !display.empty())
                SayOnStderr("cannot open the display " + engine::Quote(display));
            else
                SayOnStderr("cannot open a window: " + error + " (try --headless)");
            return;
        }
        if (storesReady) storesReady();
        engine::RendererConfig look;
        // Baked glyphs are kept so that the next start draws text at once: in the player's cache
        // folder when the run plays on the player's data folder, else in the folder it keeps its
        // files in (a bot's temporary one, or --data-dir's), which then holds everything of the run.
        const bool playersFolder = options.dataDir.empty() || options.dataDir == engine::DefaultDataFolder();
        look.glyphFolder = playersFolder ? engine::DefaultCacheFolder()
                                         : (std::filesystem::path(options.dataDir) / "glyphs").string();
        renderer_ = engine::Renderer::Create(look, &error);
        if (!renderer_) {
            std::fprintf(stderr, "hooprun: cannot start the renderer: %s\n", error.c_str());
            return;
        }
        if (!renderer_->fontProblem().empty())
            std::fprintf(stderr, "hooprun: %s\n", renderer_->fontProblem().c_str());
        // No sound device is not a reason to stop playing: the game stays silent.
        audio_.emplace(engine::OpenDeviceAudio(1024, &error));
        haptics_ = engine::OpenDeviceHaptics();
        vibration_.emplace(haptics_.get());
        // Developers get the tuning panel drawn over the game; without --dev nothing of it exists.
        if (options.dev && !(overlay_ = engine::DevOverlay::Create(*window_, &error)))
            std::fprintf(stderr, "hooprun: no tuning panel: %s\n", error.c_str());
        status_ = 0;
        if (playback) {
            recorded_ = std::make_unique<WindowedReplay>(*window_, *renderer_, overlay_.get(), options, seed,
                                                         std::move(playback));
            return;
        }
        // A person's runs keep their recordings, the last few, beside the store (a bot's temporary
        // one, for its runs).
        replays_.emplace(options.dataDir.empty() ? engine::DefaultDataFolder() : options.dataDir);
        StartLive();
    }

    // One frame of what is playing; false once the game is over.
    bool Frame() {
        if (status_ != 0) return false;
        if (recorded_) return recorded_->Frame();
        if (menuReplay_) {
            if (menuReplay_->Frame()) return true;
            const char* notice = menuReplay_->refused();
            menuReplay_.reset();
            StartLive(notice);
            return true;
        }
        if (!live_ || live_->Frame()) return live_ != nullptr;
        const LiveEnd end = live_->Finish();
        live_.reset();
        if (end.status != 0 || !end.replayAsked) {
            status_ = end.status;
            return false;
        }
        const std::vector<std::string> recordings =
            end.played ? std::vector<std::string>{runRecording_} : replays_->NewestFirst(runRecording_);
        menuReplay_ =
            std::make_unique<ReplayFromMenu>(*window_, *renderer_, overlay_.get(), runOptions_, recordings);
        return true;
    }

    int Finish() {
        if (recorded_) status_ = recorded_->Finish();
        return status_;
    }

  private:
    // `notice`: what to say on the menu as the run starts, if anything.
    void StartLive(const char* notice = nullptr) {
        runOptions_ = options_;
        if (runOptions_.recordPath.empty() || !first_) runOptions_.recordPath = replays_->StartRun();
        runRecording_ = runOptions_.recordPath;
        // After a replay the next run is a new one, with a seed of its own.
        const std::uint64_t runSeed =
            first_ ? seed_
                   : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        first_ = false;
        engine::Random::Shared().Seed(runSeed);
        live_ = std::make_unique<LiveRun>(*window_, *renderer_, overlay_.get(), runOptions_, runSeed, notice);
    }

    Options options_;
    std::uint64_t seed_;
    int status_ = 1;  // until the window and the renderer are made
    // The screens' pictures are painted while the window and its GL context are made.
    const hoop::PicturesAhead pictures_;
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::optional<engine::AudioOutputInstallation> audio_;
    std::unique_ptr<engine::Haptics> haptics_;
    std::optional<engine::HapticsInstallation> vibration_;
    std::unique_ptr<engine::DevOverlay> overlay_;
    std::optional<ReplayFolder> replays_;
    std::unique_ptr<WindowedReplay> recorded_;
    Options runOptions_;
    std::string runRecording_;
    bool first_ = true;
    std::unique_ptr<LiveRun> live_;
    std::unique_ptr<ReplayFromMenu> menuReplay_;
};

}  // namespace

int RunWindowed(const Options& options, std::uint64_t seed, std::unique_ptr<Playback> playback,
                const std::function<void()>& storesReady, const std::function<int(int)>& closing) {
    // Kept alive by the loop's functions: in the browser this call never returns.
    auto game = std::make_shared<WindowedGame>(options, seed, std::move(playback), storesReady);
    return engine::RunFrames([game] { return game->Frame(); },
                             [game, closing] {
                                 const int status = game->Finish();
                                 return closing ? closing(status) : status;
                             });
}

}  // namespace app
