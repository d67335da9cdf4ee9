/*
 * Turns the start and end of a run into stored progress, publisher events and trace lines. The
 * methods take the score, platform and challenge index straight from GameStats, so call them
 * before those values are reset for another run. None of them calls another: the caller picks the
 * ones that fit a loss, a win or a challenge.
 */
#include "game/RunOutcomes.h"

#include <string>

#include "core/GameStats.h"
#include "core/Main.h"
#include "core/RunContext.h"
#include "engine/scene/Scene.h"
#include "engine/trace/Trace.h"
#include "services/PublisherServices.h"
#include "snake/Sphere.h"
#include "ui/ChallengesUI.h"
#include "ui/SkinsUI.h"

namespace hoop {

void RunOutcomes::ReportStarted() {
    PublisherServices::OnGameStarted(std::to_string(Main::level()));
    engine::Trace::Instance().Emit("game_started", {{"level", Main::level()}});
}

void RunOutcomes::ReportFinished(bool complete, int level) {
    PublisherServices::OnGameFinished(complete, static_cast<float>(GameStats::score), std::to_string(level));
    engine::Trace::Instance().Emit("game_finished",
                                   {{"complete", complete}, {"score", GameStats::score}, {"level", level}});
}

void RunOutcomes::RecordLoss() {
    // Strictly greater, so equalling the best writes nothing: with a best of 40, a score of 40
    // changes nothing and 41 is stored.
    if (GameStats::score > Main::scoreBest()) Main::SetScoreBest(GameStats::score);
    engine::Trace::Instance().Emit("run_lost",
                                   {{"platform", GameStats::spawnCounter}, {"score", GameStats::score}});
}

void RunOutcomes::RecordWin(int wonLevel) {
    // From here on the stored level is the next one, so the won level has to come in as an
    // argument: winning 7 stores 8 and traces what 8 unlocks.
    Main::SetLevel(wonLevel + 1);
    SkinsUI::TraceUnlocksAt(wonLevel + 1);
    if (GameStats::score > Main::scoreBest()) Main::SetScoreBest(GameStats::score);
    Main::ReportScore();
    Main::ReportLevel();
}

void RunOutcomes::TraceLevelWon(int wonLevel) {
    engine::Trace::Instance().Emit("level_won", {{"level", wonLevel}, {"score", GameStats::score}});
}

void RunOutcomes::ExplodeAllSpheres() {
    const std::vector<Sphere*>& balls = RunContext::Of(owner_.scene()).allSpheres;
    // The index sets the delay: ball 0 is due at once, ball 4 after 0.1 s. A null slot is skipped
    // but still counts, leaving a gap in the rhythm.
    for (std::size_t i = 0; i < balls.size(); ++i) {
        Sphere* ball = balls[i];
        if (!ball) continue;
        // The ball's own timed call: a ball returned to the pool meanwhile is left alone.
        ball->Invoke(
            0.025f * static_cast<float>(i), [ball] { ball->Explode(); }, "Explode");
    }
}

void RunOutcomes::RecordChallengeLost() {
    engine::Trace::Instance().Emit("challenge_lost", {{"index", GameStats::challengeIndex}});
}

void RunOutcomes::RecordChallengeWon() {
    // These two run on every call; the flag, cleared by ChallengeStarted(), holds back just the
    // trace line.
    Main::ChallengeWin(GameStats::challengeIndex);
    ChallengesUI::showWinAnimation = true;
    // The HUD's counter and the platform's end may both declare the win; the trace tells it once
    // an attempt.
    if (!challengeWonThisAttempt_)
        engine::Trace::Instance().Emit("challenge_won", {{"index", GameStats::challengeIndex}});
    challengeWonThisAttempt_ = true;
}

}  // namespace hoop
