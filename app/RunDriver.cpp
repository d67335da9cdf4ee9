#include "app/RunDriver.h"

#include "core/GamePlay.h"
#include "core/GameStats.h"
#include "core/UI.h"
#include "engine/scene/Scene.h"
#include "services/PublisherServices.h"
#include "ui/ChallengeTable.h"
#include "ui/ProgressBar.h"

namespace app {

using hoop::GameStats;
using hoop::State;

void RunDriver::StartChallenge() {
    const auto challenge = hoop::ChallengeAt(*settings_.challenge);
    if (!challenge) return;
    // What the challenges screen does when its pop-up's play button is pressed.
    GameStats::challengeIndex = challenge->index;
    GameStats::challengeToScore = challenge->target;
    GameStats::type = challenge->type;
    if (hoop::GamePlay::Instance) hoop::GamePlay::Instance->Reset();
    if (hoop::ProgressBar::Instance) hoop::ProgressBar::Instance->PrepareForChallenge();
    if (hoop::UI::Instance) hoop::UI::Instance->PlayChallenge();
    if (hoop::GamePlay::Instance) hoop::GamePlay::Instance->PlayChallenge();
}

void RunDriver::Retry() {
    // The end screen's retry: a full-screen advert, then the level again behind the menu.
    hoop::PublisherServices::ShowInterstitial([] {
        if (hoop::GamePlay::Instance) hoop::GamePlay::Instance->Reset();
        if (hoop::UI::Instance) hoop::UI::Instance->ShowMenu();
    });
}

void RunDriver::Observe(State state) {
    if (state == lastState_) return;
    if (awaitingOutcome_ && state == State::Won) {
        ++wins_;
        awaitingOutcome_ = false;
    } else if (awaitingOutcome_ && state == State::Ended) {
        const bool challengeWon = GameStats::type != hoop::GameType::Normal && hoop::ProgressBar::Instance &&
                                  hoop::ProgressBar::Instance->challengeLabel == "Complete";
        challengeWon ? ++wins_ : ++losses_;
        awaitingOutcome_ = false;
    }
    lastState_ = state;
    waited_ = 0.0f;
}

void RunDriver::BeforeFrame(engine::Scene& scene) {
    const State state = GameStats::state;
    Observe(state);
    waited_ += scene.time().smoothDeltaTime();
    if (done() || waited_ < kThinkTime || !hoop::UI::Instance || !hoop::GamePlay::Instance) return;
    hoop::UI& ui = *hoop::UI::Instance;

    if (settings_.challenge) {
        const bool onChallenges = ui.challenges && ui.challenges->activeSelf();
        const bool atStart = state == State::Initial || (state == State::Ended && onChallenges);
        if (!atStart || awaitingOutcome_) return;
        StartChallenge();
        ++attempts_;
        awaitingOutcome_ = true;
        waited_ = 0.0f;
        return;
    }
    if (state == State::Initial || state == State::Won) {
        ui.Play();
        if (GameStats::state == State::Starting) {
            ++attempts_;
            awaitingOutcome_ = true;
        }
        waited_ = 0.0f;
    } else if (state == State::Ended && !awaitingOutcome_) {
        Retry();
        waited_ = 0.0f;
    }
}

}  // namespace app
