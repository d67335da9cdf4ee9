#include "app/Session.h"

#include "app/PanelTunings.h"
#include "app/ShownScreens.h"
#include "core/LocalClock.h"
#include "core/Main.h"
#include "engine/dev/DevPanel.h"
#include "engine/services/ServiceStore.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/trace/Trace.h"
#include "game/GameScene.h"
#include "ui/SponsorCard.h"

#ifndef HOOPRUN_VERSION
#define HOOPRUN_VERSION "0.0.0"
#endif

namespace app {

Session::Session(const Options& options, std::uint64_t seed) : options_(options) {
    scene_.MakeActive();
    engine::Trace::Instance().SetClock([this] { return scene_.time().time(); });
    engine::Trace::Instance().Emit(
        "app_start", {{"version", HOOPRUN_VERSION}, {"seed", seed}, {"cohort", options.cohort}});
    if (options.now) hoop::LocalClock::StartAt(*options.now, [this] { return scene_.time().time(); });
    hoop::Main::AppStart();
    // What the tuning panel's level field and the skins screen would store.
    if (options.startLevel) hoop::Main::SetLevel(*options.startLevel);
    if (options.skin) hoop::Main::SetSkin(*options.skin);
    hoop::BuildGameScene(scene_);
    if (options.dev) hoop::AddTuningPanel(scene_);
    problem_ = CheckTunings(engine::DevPanel::Find(scene_), options.tunings);
    if (problem_.empty()) tunings_ = options.tunings;
    // The desktop provider's adverts and store show on the sponsor card; offline ignores it.
    if (hoop::SponsorCard::Instance) hoop::SponsorCard::Instance->Attach();

    // Headless runs are played by the bot; in a window only when asked for.
    if (options.headless || !options.autopilot.empty()) {
        const auto mode = options.autopilot == "random" ? Autopilot::Mode::Random : Autopilot::Mode::Smart;
        autopilot_ = std::make_unique<Autopilot>(mode, seed);
        driver_ = std::make_unique<RunDriver>(
            RunDriver::Settings{options.levels.value_or(0), options.challenge, !options.skin});
    }
}

Session::~Session() {
    engine::PreferenceStore::Instance().Save();
    engine::ServiceStore().Save();
    engine::Trace::Instance().SetClock({});
    hoop::LocalClock::UseDevice();
}

void Session::Frame(float seconds) {
    if (driver_) driver_->BeforeFrame(scene_);
    if (autopilot_) autopilot_->Drive(scene_);
    scene_.Frame(seconds);
    ++frames_;
    // After the panel's first frame, as a developer would: set the controls, then close the
    // panel so that the level is rebuilt with them.
    if (frames_ == 1 && !tunings_.empty())
        if (engine::DevPanel* panel = engine::DevPanel::Find(scene_)) {
            ApplyTunings(*panel, tunings_);
            panel->Close();
        }
    if (frames_ == 1 && !options_.show.empty()) ShowScreen(scene_, options_);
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
