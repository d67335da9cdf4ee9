// How a run ends or pauses between platforms: loss, win, revive, the challenge verdicts and the
// release of the snake on a new platform.
#include "audio/SoundBase.h"
#include "core/GameStats.h"
#include "core/HapticFeedback.h"
#include "core/Main.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/trace/Trace.h"
#include "engine/tween/TweenEngine.h"
#include "game/GamePlay.h"
#include "level/Platform.h"
#include "level/Rings.h"
#include "services/PublisherServices.h"
#include "snake/Player.h"
#include "snake/Snake.h"
#include "snake/Sphere.h"
#include "ui/ChallengesUI.h"
#include "ui/ProgressBar.h"
#include "ui/SkinsUI.h"
#include "ui/UI.h"

namespace hoop {

namespace {
// Reads the level at the moment of the call, which suits a start or a loss. WinGame formats its
// own saved number instead, because it raises the level on the way.
std::string LevelText() {
    return std::to_string(Main::level());
}
}  // namespace

void GamePlay::EndGame() {
    SoundBase::StopBackgroundMusic();
    PublisherServices::OnGameFinished(false, static_cast<float>(GameStats::score), LevelText());
    engine::Trace::Instance().Emit(
        "game_finished", {{"complete", false}, {"score", GameStats::score}, {"level", Main::level()}});
    if (mainCamera) scene().tweens().ShakePosition(mainCamera->transform(), 0.25f, 0.25f, 25, 90.0f, true);
    Vibrate();
    SoundBase::PlayOneShot(SoundBase::Instance().gameLose);
    GameStats::SetState(State::Ended);
    // The state is already Ended here, so ChallengeLose does not set it. The best score, the end
    // screen and the score report below are for normal runs.
    if (GameStats::type != GameType::Normal) {
        ChallengeLose();
        return;
    }
    if (GameStats::score > Main::scoreBest()) Main::SetScoreBest(GameStats::score);
    engine::Trace::Instance().Emit("run_lost",
                                   {{"platform", GameStats::spawnCounter}, {"score", GameStats::score}});
    if (UI::Instance) UI::Instance->ShowEnd();
    LowerRing();
    if (ProgressBar::Instance) ProgressBar::Instance->PlaceDeadFlag();
    Main::ReportScore();
}

// With no player the ring is told the same as for a snake on the ramp; with no ring nothing
// happens.
void GamePlay::LowerRing() {
    Player* pl = player.get();
    // True when the snake had already reached the ramp.
    if (Rings* r = rings.get()) r->MoveDown(pl ? !pl->followCam : true);
}

void GamePlay::BackToChallengesSoon() {
    Invoke(
        2.0f,
        [] {
            // The screen is looked up when the call fires, so one that has gone in the two seconds
            // is simply skipped.
            if (UI::Instance) UI::Instance->BackToChallenge();
        },
        "BackToChallenge");
}

void GamePlay::ChallengeLose() {
    LowerRing();
    if (ProgressBar::Instance) ProgressBar::Instance->ShowChallengeFail();
    engine::Trace::Instance().Emit("challenge_lost", {{"index", GameStats::challengeIndex}});
    BackToChallengesSoon();
}

void GamePlay::ChallengeWon() {
    LowerRing();
    GameStats::SetState(State::Ended);
    if (ProgressBar::Instance) ProgressBar::Instance->ShowChallengeWin();
    // Runs on every call, unlike the trace below, which is held to one per attempt.
    Main::ChallengeWin(GameStats::challengeIndex);
    ChallengesUI::showWinAnimation = true;
    // The HUD and the platform's end may both report the win; the trace tells it once an attempt.
    if (!challengeWonThisAttempt_)
        engine::Trace::Instance().Emit("challenge_won", {{"index", GameStats::challengeIndex}});
    challengeWonThisAttempt_ = true;
    BackToChallengesSoon();
}

void GamePlay::ExplodeAllSpheres() {
    for (std::size_t i = 0; i < allSpheres.size(); ++i) {
        Sphere* ball = allSpheres[i];
        // An empty slot is skipped but keeps its place in the timing, leaving a short gap in the
        // burst.
        if (!ball) continue;
        // The ball's own timed call: a ball returned to the pool meanwhile is left alone.
        ball->Invoke(
            0.025f * static_cast<float>(i), [ball] { ball->Explode(); }, "Explode");
    }
}

void GamePlay::WinGame() {
    // Without this a second call would read the level already raised and raise it again, from 7 to
    // 8 and then to 9.
    if (GameStats::state == State::Won) return;
    SoundBase::StopBackgroundMusic();
    // Kept from before SetLevel. Winning level 7 reports and traces 7, while the stored level and
    // the unlock check use 8.
    const int wonLevel = Main::level();
    PublisherServices::OnGameFinished(true, static_cast<float>(GameStats::score), std::to_string(wonLevel));
    engine::Trace::Instance().Emit("game_finished",
                                   {{"complete", true}, {"score", GameStats::score}, {"level", wonLevel}});
    Main::SetLevel(wonLevel + 1);
    SkinsUI::TraceUnlocksAt(wonLevel + 1);
    if (GameStats::score > Main::scoreBest()) Main::SetScoreBest(GameStats::score);
    Main::ReportScore();
    Main::ReportLevel();
    SoundBase::PlayOneShot(SoundBase::Instance().gameWin);
    ExplodeAllSpheres();
    if (Rings* r = rings.get()) r->MoveDown(true);
    if (Platform* p = platform.get(); p && p->winParticles) p->winParticles->Play();
    GameStats::SetState(State::Won);
    engine::Trace::Instance().Emit("level_won", {{"level", wonLevel}, {"score", GameStats::score}});
    if (UI::Instance) UI::Instance->ShowWin();
    if (ProgressBar::Instance) ProgressBar::Instance->Win();
}

// Rebuilds the platform the run was lost on. The order matters: the counters step back before the
// camera is placed and the platform built, and fever and movement come last because they act on
// the new player.
void GamePlay::Revive() {
    const bool wasFever = GameStats::isFever;
    DestroyAll();
    GameStats::spawnCounter -= 1;
    GameStats::spawnCounterTotal -= 1;
    // The place is worked out from the track's start and the reduced total, not from where the
    // camera stands. A total of 0 gives kCameraStart itself.
    if (mainCamera)
        mainCamera->transform().SetPosition(
            kCameraStart +
            glm::vec3(0.0f, 0.0f, kPlatformSpacing * static_cast<float>(GameStats::spawnCounterTotal)));
    GameStats::ResetRevive();
    if (ProgressBar::Instance) {
        ProgressBar::Instance->Reset();
        // Puts the bar back at the share already played, without animation, right after the reset.
        ProgressBar::Instance->UpdateProgress(
            static_cast<float>(GameStats::spawnCounter) / static_cast<float>(GameStats::spawnCounterMax),
            false);
    }
    // Adds back the one taken off above, so the trace names the platform being replayed.
    engine::Trace::Instance().Emit("revive", {{"platform", GameStats::spawnCounter + 1}});
    CreateBulk();
    if (wasFever) SetFever();
    if (Player* pl = player.get()) pl->StartMoving(true);
    GameStats::SetState(State::Starting);
    SoundBase::PlayBackgroundMusic();
    PublisherServices::OnGameStarted(LevelText());
    engine::Trace::Instance().Emit("game_started", {{"level", Main::level()}});
}

void GamePlay::ShowFSAd() {
    // The snake is not started on this path; ContinuePlaying does that. On any other platform, or
    // with no ad available, it runs on at once.
    if (GameStats::spawnCounter == 7 && PublisherServices::IsInterstitialAvailable()) {
        if (UI::Instance && UI::Instance->midGame) UI::Instance->midGame->SetActive(true);
        return;
    }
    if (Player* pl = player.get()) pl->StartMovingImmidiately();
    if (speedParticles) speedParticles->Play();
}

void GamePlay::ContinuePlaying() {
    Invoke(
        0.5f,
        [this] {
            // The player is looked up after the half second, so the snake that starts is the one
            // in place by then.
            if (Player* pl = player.get()) pl->StartMovingImmidiately();
            if (speedParticles) speedParticles->Play();
        },
        "ContinuePlaying");
}

void GamePlay::ContinuePlayingAdd5Balls() {
    if (Player* pl = player.get()) {
        // The snake the player had until now bursts, so that no ball is left frozen on the track.
        for (Snake* old : {pl->snake1.get(), pl->snake2.get()}) {
            if (!old) continue;
            // The loop runs over a copy, so it stays valid even if exploding a ball changes the
            // snake's own list.
            const std::vector<Sphere*> chain = old->spheres;
            for (Sphere* ball : chain) ball->Explode();
            // The snake object goes only after its balls have been told to burst.
            scene().Destroy(&old->gameObject());
        }
        // Comes after the loop, so the five new balls are not caught in the burst of the old ones.
        pl->CreateSpheres(5, false);
    }
    ContinuePlaying();
}

}  // namespace hoop
