#include "app/Session.h"

#include "app/PanelTunings.h"
#include "app/Runs.h"
#include "app/ShownScreens.h"
#include "audio/SoundBase.h"
#include "core/DateTime.h"
#include "core/GameStats.h"
#include "core/LocalClock.h"
#include "core/Main.h"
#include "engine/dev/DevPanel.h"
#include "engine/random/Random.h"
#include "engine/render/RenderWorld.h"
#include "engine/services/ServiceStore.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/trace/Quote.h"
#include "engine/trace/Trace.h"
#include "game/GameScene.h"
#include "ui/BackNavigation.h"
#include "ui/PauseUI.h"
#include "ui/SponsorCard.h"

#ifndef HOOPRUN_VERSION
#define HOOPRUN_VERSION "0.0.0"
#endif

namespace app {

namespace {

// What decides how a run plays, as a recording keeps it (paths and display are left out).
nlohmann::json PlayOptions(const Options& options) {
    nlohmann::json j = nlohmann::json::object();
    j["headless"] = options.headless;
    j["autopilot"] = options.autopilot;
    if (options.levels) j["levels"] = *options.levels;
    if (options.startLevel) j["start_level"] = *options.startLevel;
    if (options.challenge) j["challenge"] = *options.challenge;
    if (options.skin) j["skin"] = *options.skin;
    if (!options.show.empty()) j["show"] = options.show;
    if (options.dev) j["dev"] = true;
    if (!options.tunings.empty()) j["tunings"] = options.tunings;
    return j;
}

}  // namespace

Session::Session(const Options& options, std::uint64_t seed, std::unique_ptr<Playback> playback)
    : playback_(std::move(playback)), options_(options) {
    engine::Random::Shared().Seed(seed);
    hoop::SoundBase::SeedVariants(seed);
    scene_.MakeActive();
    auto& trace = engine::Trace::Instance();
    trace.SetClock([this] { return scene_.time().time(); });
    // A trace is a recording too; a played back run records itself to be compared.
    if (trace.enabled() || !options.recordPath.empty() || playback_)
        recorder_ = std::make_unique<Recorder>(options.recordPath);
    const auto store = engine::PreferenceStore::Instance().values();
    const auto serviceStore = engine::ServiceStore().values();
    trace.Emit("app_start", {{"version", HOOPRUN_VERSION}, {"seed", seed}, {"cohort", options.cohort}});
    if (playback_) scene_.input().SetScreenSize(playback_->recording().screen);
    // A person's run follows the wall clock, and is played back from its start on game time; a
    // bot's only with --now, so that its trace repeats.
    std::optional<std::int64_t> clock;
    if (playback_)
        clock = playback_->recording().clock;
    else if (options.now)
        clock = options.now->ticks;
    else if (!options.headless)
        clock = hoop::DateTime::Now().ticks;
    if (recorder_)
        recorder_->WriteHeader({PlayOptions(options), options.services, clock, scene_.input().screenSize(),
                                store, serviceStore});
    if (playback_) trace.Emit("playback", {{"recorded_by", playback_->recording().version}});
    if (playback_ ? clock.has_value() : options.now.has_value())
        hoop::LocalClock::StartAt(hoop::DateTime{*clock, hoop::DateTime::Kind::Local},
                                  [this] { return scene_.time().time(); });
    hoop::Main::AppStart();
    // What the tuning panel's level field and the skins screen would store.
    if (options.startLevel) hoop::Main::SetLevel(*options.startLevel);
    if (options.skin) hoop::Main::SetSkin(*options.skin);
    // Nothing draws a headless run: its particles and trails need not move.
    if (options.headless) engine::RenderWorld::Of(scene_).SetDrawn(false);
    hoop::BuildGameScene(scene_);
    if (options.dev) hoop::AddTuningPanel(scene_);
    problem_ = CheckTunings(engine::DevPanel::Find(scene_), options.tunings);
    if (problem_.empty()) tunings_ = options.tunings;
    // The desktop provider's adverts and store show on the sponsor card; offline ignores it.
    if (hoop::SponsorCard::Instance) hoop::SponsorCard::Instance->Attach();

    // Headless runs are played by the bot; in a window only when asked for (the idle bot presses
    // the screens' buttons and never puts a finger on the run). A person at the window still gets
    // the challenge and the number of attempts asked for. Every run counts its attempts the same
    // way, so that a played back run, which keeps the counting without the hands, ends with the
    // counts its recording does.
    const bool bot = options.headless || !options.autopilot.empty();
    if (bot && !playback_ && options.autopilot != "idle") {
        const auto mode = options.autopilot == "random" ? Autopilot::Mode::Random : Autopilot::Mode::Smart;
        autopilot_ = std::make_unique<Autopilot>(mode, seed);
    }
    driver_ = std::make_unique<RunDriver>(
        RunDriver::Settings{options.levels.value_or(0), options.challenge, !options.skin, bot});
}

Session::~Session() {
    Finish();
    engine::PreferenceStore::Instance().Save();
    engine::ServiceStore().Save();
    recorder_.reset();
    engine::Trace::Instance().SetClock({});
    hoop::LocalClock::UseDevice();
}

void Session::BeginFrame() {
    if (frameBegun_) return;
    frameBegun_ = true;
    if (!recorder_) return;
    const FrameCheck check = recorder_->StartFrame(frames_);
    if (playback_) playback_->Compare(frames_ - 1, check);
}

bool Session::OnWindow(const WindowFlags& flags) {
    // The player answered the quit question with quit in the frame before. A played back run
    // ends where its recording does instead.
    const hoop::BackNavigation* asked = hoop::BackNavigation::Instance;
    if (!playback_ && asked && asked->quitChosen()) return true;
    if (!flags.any()) return false;
    // What the window did belongs to the coming frame, and so does all the screens do about it
    // (the buttons the back key presses), after the frame before has been summed up.
    BeginFrame();
    if (recorder_) recorder_->NoteWindow(frames_, flags);
    hoop::BackNavigation* back = hoop::BackNavigation::Instance;
    hoop::PauseUI* pause = back ? back->pause : nullptr;
    if (flags.focusLost && pause) pause->OnFocusLost();
    if (flags.focusGained && pause) pause->OnFocusGained();
    if (flags.back && back) back->Back();
    if (recorder_) recorder_->WindowHandled();
    return false;  // the back key alone never quits: on the menu it asks first
}

void Session::Frame(float seconds) {
    if (playback_ && OnWindow(playback_->WindowBefore(frames_))) return;
    BeginFrame();
    if (playback_) {
        if (driver_) driver_->Watch(scene_);
        for (int started = playback_->PressBefore(scene_, frames_); started > 0 && driver_; --started)
            driver_->ChallengeStarted();
        seconds = playback_->InputFor(scene_, frames_);
    } else {
        if (driver_) driver_->BeforeFrame(scene_);
        if (autopilot_) autopilot_->Drive(scene_);
    }
    if (recorder_) recorder_->CaptureInput(scene_.input(), seconds);
    scene_.Frame(seconds);
    ++frames_;
    frameBegun_ = false;
    // After the panel's first frame, as a developer would: set the controls, then close the
    // panel so that the level is rebuilt with them.
    if (frames_ == 1 && !tunings_.empty())
        if (engine::DevPanel* panel = engine::DevPanel::Find(scene_)) {
            ApplyTunings(*panel, tunings_);
            panel->Close();
        }
    if (frames_ == 1 && !options_.show.empty()) ShowScreen(scene_, options_);
}

bool Session::done() const {
    if (playback_) return frames_ >= playback_->frames() || playback_->partedAt().has_value();
    return driver_ && driver_->done();
}

RecordingEnd Session::End() const {
    const RunSummary summary = Summary(0.0);
    return {frames_,        summary.attempts,       summary.wins,
            summary.losses, hoop::GameStats::score, static_cast<int>(hoop::GameStats::state)};
}

void Session::Finish() {
    if (!recorder_ || recorder_->finished()) return;
    const RecordingEnd end = End();
    const FrameCheck check = recorder_->Finish(end);
    if (!recorder_->writeError().empty()) {
        SayOnStderr("writing the recording " + engine::Quote(recorder_->path()) + " failed (" +
                    recorder_->writeError() + ")");
        outputFailed_ = true;
    }
    if (playback_) {
        playback_->Compare(frames_ - 1, check);
        // A run stopped early (--frames) is compared as far as it went.
        if (frames_ >= playback_->frames()) playback_->CompareEnd(end);
    }
}

RunSummary Session::Summary(double wallSeconds) const {
    RunSummary summary;
    if (driver_) {
        summary.attempts = driver_->attempts();
        summary.wins = driver_->wins();
        summary.losses = driver_->losses();
    }
    summary.frames = frames_;
    summary.gameSeconds = scene_.time().time();
    summary.wallSeconds = wallSeconds;
    return summary;
}

}  // namespace app
