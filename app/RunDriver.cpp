#include "app/RunDriver.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/GameStats.h"
#include "core/Main.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/UIButton.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/GamePlay.h"
#include "services/PublisherServices.h"
#include "ui/BackNavigation.h"
#include "ui/ChallengeTable.h"
#include "ui/ChallengesUI.h"
#include "ui/PauseUI.h"
#include "ui/ProgressBar.h"
#include "ui/SkinsButton.h"
#include "ui/SkinsUI.h"
#include "ui/SponsorCard.h"
#include "ui/UI.h"

namespace app {

using hoop::GameStats;
using hoop::State;

namespace {
bool Visible(const engine::GameObject* screen) {
    return screen && screen->activeInHierarchy();
}

bool Paused() {
    const hoop::BackNavigation* back = hoop::BackNavigation::Instance;
    return back && back->pause && back->pause->showing();
}

// A run may already be played by the frame after the tap that started it.
bool Running(State state) {
    return state == State::Starting || state == State::Playing;
}
}  // namespace

bool RunDriver::Tap(engine::Scene& scene, std::string_view name) {
    engine::UIButton* button = engine::Canvas::FindActiveButton(scene, name);
    return button && button->Click();
}

namespace {
bool Shows(engine::Scene& scene, std::string_view button) {
    return engine::Canvas::FindActiveButton(scene, button) != nullptr;
}
}  // namespace

// Packs what is visible into bits: 0 to 4 for the screens in array order, 5 for the challenge
// pop-up, 6 to 8 for the card's kind, 9 to 11 for reward, settings and pause. The menu with the
// reward on it is 1 + 512 = 513. A kind above 7 would run into the reward's bit, and a sixth
// screen into the pop-up's.
RunDriver::View RunDriver::Look(engine::Scene& scene) {
    View view;
    view.state = GameStats::state;
    if (const hoop::UI* ui = hoop::UI::Instance) {
        const engine::GameObject* screens[] = {ui->menu, ui->midGame, ui->endGame, ui->challenges, ui->skins};
        for (int i = 0; i < 5; ++i)
            if (Visible(screens[i])) view.overlays |= 1 << i;
        if (const auto* challenges =
                ui->challenges ? ui->challenges->GetComponent<hoop::ChallengesUI>() : nullptr)
            view.overlays |= static_cast<int>(challenges->popupShown()) << 5;
    }
    if (const hoop::SponsorCard* card = hoop::SponsorCard::Instance)
        view.overlays |= static_cast<int>(card->showing()) << 6;
    if (Shows(scene, "DailyClaim")) view.overlays |= 1 << 9;
    if (Shows(scene, "SettingsClose")) view.overlays |= 1 << 10;
    if (Paused()) view.overlays |= 1 << 11;
    return view;
}

// Needs settings_.challenge to be set. After the first play the search starts at the current
// challenge itself, so a lost one is tried again; from 2, with 2 and 3 won and 4 still open, it
// gives 4.
int RunDriver::NextChallenge() const {
    const int first = *settings_.challenge;
    if (!challengePlayed_) return first;
    const std::vector<std::int32_t>& won = hoop::Main::challengesWon();
    const int from = GameStats::challengeIndex;
    for (int step = 0; step < hoop::kChallengeCount; ++step) {
        const int i = (from + step) % hoop::kChallengeCount;
        if (std::find(won.begin(), won.end(), i) == won.end()) return i;
    }
    return (from + 1) % hoop::kChallengeCount;  // all won: round the table again
}

void RunDriver::TapChallengesScreen(engine::Scene& scene) {
    const auto* screen = hoop::UI::Instance->challenges->GetComponent<hoop::ChallengesUI>();
    const int next = NextChallenge();
    if (!screen || !screen->popupShown()) {
        Tap(scene, "Challenge" + std::to_string(next));
    } else if (GameStats::challengeIndex != next) {
        Tap(scene, "ChallengeClose");
    } else if (Tap(scene, kChallengePlay)) {
        ChallengeStarted();
    }
}

void RunDriver::TapSkinsScreen(engine::Scene& scene) {
    const auto* screen = hoop::UI::Instance->skins->GetComponent<hoop::SkinsUI>();
    if (skinChosen_ || !screen) {
        Tap(scene, "SkinsBack");
        return;
    }
    const hoop::SkinsButton* newest = nullptr;
    // On equal levels >= lets the later button win: of skins unlocked at 1, 5 and 5 the last is
    // taken.
    for (const hoop::SkinsButton* b : screen->buttons)
        if (b && !b->isLocked && (!newest || b->levelUnlocked >= newest->levelUnlocked)) newest = b;
    if (newest) Tap(scene, "Skin" + std::to_string(newest->index));
    // Set even when no skin could be tapped, so the next call leaves the screen.
    skinChosen_ = true;
}

// Runs at the tap, ahead of any state change; awaitingOutcome_ then keeps BeforeFrame off the
// challenge screens until Observe sees a result.
void RunDriver::ChallengeStarted() {
    challengePlayed_ = true;
    ++attempts_;
    awaitingOutcome_ = true;
}

void RunDriver::OpenChallengeForPlayer() {
    // As the challenges button and the challenge's own button would open it: the player presses Play.
    hoop::UI::Instance->ShowChallenges();
    auto* screen = hoop::UI::Instance->challenges->GetComponent<hoop::ChallengesUI>();
    const auto i = static_cast<std::size_t>(*settings_.challenge);
    // A negative index becomes a huge size_t and fails this check like one past the end, leaving
    // just the list open.
    if (screen && i < screen->buttons.size()) screen->Set(screen->buttons[i]);
}

void RunDriver::Observe(const View& view) {
    if (view == last_) return;
    screenWaited_ = 0.0f;
    const State state = view.state;
    if (state != last_.state) {
        waited_ = 0.0f;
        skipTries_ = 0;
        purchaseTried_ = false;
        const bool started = Running(state) && !Running(last_.state);
        // The game's own word on a revive and on a skip, so that a replay, which has the taps
        // but not the bot's intentions, counts the same.
        if (started && GameStats::revived && lostAttempt_) {
            // The loss counted when the run ended was not the end of the attempt.
            lostAttempt_ = false;
            if (losses_ > 0) --losses_;
            awaitingOutcome_ = true;
        } else if (started && (!settings_.challenge || !settings_.taps)) {
            ++attempts_;
            awaitingOutcome_ = true;
            lostAttempt_ = false;
        } else if (awaitingOutcome_ && state == State::Won) {
            ++wins_;
            awaitingOutcome_ = false;
        } else if (lostAttempt_ && state == State::Won) {
            // The skip offer's video won the level the attempt had lost.
            lostAttempt_ = false;
            if (losses_ > 0) --losses_;
            ++wins_;
        } else if (awaitingOutcome_ && state == State::Ended) {
            // The controller's own word: a challenge attempt is won when it reported the win.
            const bool challengeWon = GameStats::type != hoop::GameType::Normal && hoop::GamePlay::Instance &&
                                      hoop::GamePlay::Instance->outcomes.challengeWonThisAttempt();
            challengeWon ? ++wins_ : ++losses_;
            lostAttempt_ = !challengeWon;
            awaitingOutcome_ = false;
        }
    }
    last_ = view;
}

void RunDriver::TapSponsorCard(engine::Scene& scene) {
    if (hoop::SponsorCard::Instance->showing() == hoop::SponsorCard::Kind::Purchase) {
        Tap(scene, livesAsked_ ? "SponsorBuy" : "SponsorCancel");
        // Good for one purchase: the next one is cancelled unless an end screen has asked for
        // lives again.
        livesAsked_ = false;
    } else {
        Tap(scene, "SponsorClose");  // there once the advert may be closed or the video has ended
    }
}

void RunDriver::TapEndScreen(engine::Scene& scene) {
    const int lives = hoop::Main::lives();
    if (lives > 0 && Tap(scene, "ReviveLivesButton")) return;
    if (lives == 0 && !purchaseTried_ && Tap(scene, "ReviveLivesButton")) {
        // With no lives the offer starts a purchase; the revive is the next tap, with a life.
        purchaseTried_ = true;
        livesAsked_ = true;
        return;
    }
    if (Tap(scene, "ReviveWatchButton")) return;
    if (Tap(scene, "SkipButton")) {
        // Without a video the skip fails and the end screen offers nothing else.
        if (++skipTries_ > 1) stuck_ = true;
        return;
    }
    Tap(scene, "RetryButton");
}

// BeforeFrame calls this inside a condition: true ends its turn, false lets the later branches use
// the menu.
bool RunDriver::TapMenuExtras(engine::Scene& scene) {
    if (Tap(scene, "DailyClaim")) return true;
    // Asked before settingsSeen_, which is already set while the settings are open.
    if (Shows(scene, "SettingsClose")) return Tap(scene, "SettingsClose");
    if (settingsSeen_) return false;
    settingsSeen_ = true;
    return Tap(scene, "SettingsButton");
}

void RunDriver::BeforeFrame(engine::Scene& scene) {
    Observe(Look(scene));
    // A player looks in real time: a sponsor card pauses the game, not the player.
    waited_ += scene.time().unscaledDeltaTime();
    screenWaited_ += scene.time().unscaledDeltaTime();
    if (done() || !hoop::UI::Instance || !hoop::GamePlay::Instance) return;
    const hoop::UI& ui = *hoop::UI::Instance;
    const State state = GameStats::state;
    const bool looked = screenWaited_ >= kThinkTime;
    const hoop::SponsorCard* card = hoop::SponsorCard::Instance;
    if (card && card->showing() != hoop::SponsorCard::Kind::None) {
        if (looked && settings_.taps) TapSponsorCard(scene);
        return;
    }
    if (Paused()) {
        // Back from another window: the player looks, then plays on.
        if (looked && settings_.taps) Tap(scene, "ResumeButton");
        return;
    }
    if (Visible(ui.midGame)) {
        if (!settings_.taps) return;
        if (!looked) return;
        if (!hoop::PublisherServices::IsRewardedVideoAvailable() || !Tap(scene, "WatchButton"))
            Tap(scene, "ContinueButton");
        return;
    }
    if (waited_ < kThinkTime) return;

    if (!settings_.taps) {
        // A person plays: the challenge asked for waits on its screen, once, with its pop-up open.
        if (settings_.challenge && !challengeOpened_ && state == State::Initial && Visible(ui.menu)) {
            OpenChallengeForPlayer();
            challengeOpened_ = true;
        }
        return;
    }
    if (Visible(ui.skins)) {
        if (!looked) return;
        TapSkinsScreen(scene);
    } else if (Visible(ui.menu) && (state == State::Initial || state == State::Won) && TapMenuExtras(scene)) {
        // The reward and the settings come first: the reward calendar covers the menu.
    } else if (Visible(ui.menu) && state == State::Initial && settings_.visitSkins && !skinsVisited_) {
        skinsVisited_ = Tap(scene, "SkinsButton");
    } else if (settings_.challenge) {
        if (awaitingOutcome_ || !looked) return;
        if (Visible(ui.challenges))
            TapChallengesScreen(scene);
        else if (Visible(ui.menu))
            Tap(scene, "ChallengesButton");
        else
            return;
    } else if ((state == State::Initial || state == State::Won) && Visible(ui.menu)) {
        Tap(scene, "PlayButton");
    } else if (state == State::Ended && Visible(ui.endGame) && !awaitingOutcome_) {
        TapEndScreen(scene);
    } else {
        return;
    }
    waited_ = 0.0f;
}

}  // namespace app
