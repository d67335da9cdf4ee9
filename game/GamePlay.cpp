/*
 * Drives a run from the first platform to its verdict. CheckEnd is the junction: once spheresCount
 * is down to zero it moves on to the next platform, ends the run or wins it. Reset, Revive and the
 * platform advance all go through CreateBulk to build, and the counters, fever flag and run state
 * they share live in the GameStats statics. The player is looked up afresh in the scene's
 * RunContext because each rebuild may replace it. Delayed steps carry the serial of their level,
 * so they lapse once Reset has started another.
 */
#include "game/GamePlay.h"

#include "audio/SoundBase.h"
#include "core/FloatingLabel.h"
#include "core/GameStats.h"
#include "core/HapticFeedback.h"
#include "core/Main.h"
#include "core/RunContext.h"
#include "core/TESTING.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/text/Localization.h"
#include "engine/trace/Trace.h"
#include "engine/tween/TweenEngine.h"
#include "level/Platform.h"
#include "level/RingsFunnel.h"
#include "snake/Player.h"
#include "ui/BossBar.h"
#include "ui/ProgressBar.h"
#include "ui/Tutorial.h"
#include "ui/UI.h"

namespace hoop {

namespace {
Player* PlayerOf(engine::Scene& scene) {
    return RunContext::Of(scene).player.get();
}
}  // namespace

void GamePlay::Awake() {
    Instance = this;
}

void GamePlay::OnDestroy() {
    // Clears the pointer only if it still points here, so a controller that woke later keeps its
    // place.
    if (Instance == this) Instance = nullptr;
}

void GamePlay::Start() {
    UpdateBackground();
    UpdateSkin();
}

void GamePlay::Update() {
    level.TracePlatformBuilt();
    Player* player = PlayerOf(scene());
    if (!player) return;
    // After a loss or a win the camera and the steering stand still, while the platform trace
    // above still runs.
    if (GameStats::state == State::Ended || GameStats::state == State::Won) return;
    level.LaunchCarriedPastEdge(*player);
    cameraRig.Follow(*player, level.rings.get());
    steering.Frame(*player, tutorial);
}

// ---- Set-up and level assembly ----

void GamePlay::GetColor() {
    RunColours::GetColor();
}

void GamePlay::UpdateSkin() {
    colours.UpdateSkin(level.platform.get(), level.rings.get());
}

void GamePlay::UpdateBackground() {
    colours.UpdateBackground();
}

void GamePlay::DestroyAll() {
    // The lift is forgotten along with the level: its tween stops where it is and its offset goes
    // to zero, so a later swoop does not take back a lift that no longer applies.
    cameraRig.DropRingView();
    level.DestroyAll();
}

void GamePlay::CreateBulk() {
    GetColor();
    steering.Release();
    level.Build();
}

void GamePlay::InvokeForThisLevel(float delay, std::function<void()> action, std::string name) {
    // The serial is copied when the call is scheduled and compared when it fires. A call made at
    // serial 3 does nothing once Reset has raised it to 4. Revive and the platform advance leave
    // the serial alone, so calls pending across them still run.
    Invoke(
        delay,
        [this, serial = levelSerial_, action = std::move(action)] {
            if (serial == levelSerial_) action();
        },
        std::move(name));
}

void GamePlay::Reset() {
    // Raised before anything is torn down, so timed calls of the old level are void from here on.
    ++levelSerial_;
    DestroyAll();
    colours.ResetColours();
    // Sets an absolute position, so it also wipes out whatever part of a lift or swoop the camera
    // had covered.
    cameraRig.PlaceAt(0.0f);
    // The old state tells whether the level was won, so it has to be read before SetState(Initial)
    // below overwrites it.
    GameStats::Reset(GameStats::state == State::Won);
    GameStats::spawnCounterTotal = 0;
    if (ProgressBar::Instance) ProgressBar::Instance->Reset();
    if (BossBar::Instance) BossBar::Instance->Reset();
    GameStats::SetState(State::Initial);
    CreateBulk();
}

void GamePlay::ResetWin() {
    GetColor();
    colours.ResetColours();
    GameStats::Reset(true);
    if (ProgressBar::Instance) ProgressBar::Instance->Reset();
    if (BossBar::Instance) BossBar::Instance->Reset();
}

void GamePlay::Play() {
    // After a win the finished level is still standing, so it is rebuilt first. The player is
    // fetched after this, since Reset destroys the old level and a pointer taken earlier could be
    // stale.
    if (GameStats::state == State::Won) Reset();
    Player* player = PlayerOf(scene());
    // The tutorial shows only at the very start of level 1. Any other start skips it and sets the
    // snake moving at once.
    if (GameStats::spawnCounter == 1 && Main::level() == 1) {
        if (tutorial) tutorial->Show();
        if (player) player->StartMoving(true);
    } else if (player) {
        player->StartMovingImmidiately();
        player->isMoving = true;
    }
    GameStats::SetState(State::Starting);
    SoundBase::PlayBackgroundMusic();
    RunOutcomes::ReportStarted();
}

void GamePlay::PlayChallenge() {
    outcomes.ChallengeStarted();
    if (Player* player = PlayerOf(scene())) player->StartMoving(false);
    GameStats::SetState(State::Starting);
}

// ---- Platform advance ----

void GamePlay::ProgressOnHud(bool animated) {
    // The casts keep the division in floating point: platform 3 of 10 gives 0.3, where whole
    // numbers would give 0.
    if (ProgressBar::Instance)
        ProgressBar::Instance->UpdateProgress(
            static_cast<float>(GameStats::spawnCounter) / static_cast<float>(GameStats::spawnCounterMax),
            animated);
}

void GamePlay::CheckEnd() {
    // Nothing is decided until the count reaches zero, so this can be called after every ball.
    if (GameStats::spheresCount != 0) return;
    // No ball counted in means a loss, a quarter of a second later.
    if (GameStats::spheresIn == 0) {
        InvokeForThisLevel(
            0.25f, [this] { EndGame(); }, "EndGame");
        return;
    }
    // Past the last counted platform the run ends either way: a win needs the finish flag and a
    // boss bar that is done, and anything else is a loss.
    if (GameStats::spawnCounter > GameStats::spawnCounterMax) {
        if (GameStats::isFinish && BossBar::Instance && BossBar::Instance->isDone())
            WinGame();
        else
            InvokeForThisLevel(
                0.25f, [this] { EndGame(); }, "EndGame");
        return;
    }
    if (GameStats::type == GameType::ChallengeFnish) {
        GameStats::score += 1;
        ChallengeScored();
    }
    ProgressOnHud(true);
    // A normal run moves on even when the two counters are equal. A challenge at 5 of 5 stops here
    // and is judged by its score instead.
    if (GameStats::type == GameType::Normal || GameStats::spawnCounter != GameStats::spawnCounterMax) {
        MoveToNextPlatform();
        return;
    }
    InvokeForThisLevel(
        0.25f,
        [this] {
            // The score is read when the call fires, so points added during the quarter second
            // still count.
            if (GameStats::score >= GameStats::challengeToScore)
                ChallengeWon();
            else
                EndGame();
        },
        "ChallengeOutcome");
}

void GamePlay::MoveToNextPlatform() {
    midGameOffer.StopSpeedLines();
    Rings* ring = level.rings.get();
    // A funnel counts as a missed ring, so it breaks the fever streak. The cast gives null for a
    // missing ring as well, which leaves the streak alone.
    if (dynamic_cast<RingsFunnel*>(ring)) {
        GameStats::ringMissed = true;
        GameStats::feverCounter = 0;
    }
    if (Platform* p = level.platform.get()) p->Explode();
    if (Player* player = PlayerOf(scene())) player->Explode();
    if (ring) ring->MoveOnNext();
    cameraRig.Swoop();
    SoundBase::PlayOneShot(SoundBase::Instance().whoosh);

    // Has to run before ringMissed is cleared below. A streak of 2 becomes 3 after a clean
    // platform and 0 after a miss.
    GameStats::feverCounter = GameStats::ringMissed ? 0 : GameStats::feverCounter + 1;
    GameStats::spheresToCollectCount = 0;
    GameStats::ringMissed = false;
    // Each platform starts without fever, even in mid-streak; the delayed call below turns it on
    // again.
    GameStats::isFever = false;
    CreateBulk();

    if (GameStats::feverCounter < 1) {
        UnsetFever();
    } else {
        if (!TESTING::removeFever)
            if (const auto at = cameraRig.FeverLabelPoint())
                ShowFloatingLabel(scene(), plusFeverTemplate, *at,
                                  engine::Localization::Instance().Get("FEVER!"));
        // This call belongs to the tween engine, not to the component, so it checks that the
        // controller still exists before it reads the serial through it.
        scene().tweens().DelayedCall(0.5f, [this, self = engine::Ref<GamePlay>(this), serial = levelSerial_] {
            if (self && serial == levelSerial_) SetFever();
        });
    }
    // The delay matches the 1.5 seconds of the camera's swoop, so the offer or the release comes
    // as the camera arrives.
    InvokeForThisLevel(
        1.5f, [this] { ShowFSAd(); }, "ShowFSAd");
}

void GamePlay::SetFever() {
    GameStats::isFever = true;
    if (Player* player = PlayerOf(scene())) player->SetFever();
    if (ProgressBar::Instance) ProgressBar::Instance->ShowFever();
    colours.TweenToFever();
    // Traced only on a change: three fever platforms in a row emit one "on", and feverTraced_
    // stays set until UnsetFever emits the "off".
    if (!feverTraced_) engine::Trace::Instance().Emit("fever", {{"on", true}});
    feverTraced_ = true;
}

// Undoes the looks of fever only; the caller has already cleared GameStats::isFever. It also runs
// when no fever was on, in which case nothing is traced.
void GamePlay::UnsetFever() {
    colours.ResetObstacleColour();
    colours.TweenToNormal();
    if (ProgressBar::Instance) ProgressBar::Instance->HideFever();
    if (feverTraced_) engine::Trace::Instance().Emit("fever", {{"on", false}});
    feverTraced_ = false;
}

// ---- Run outcomes ----

void GamePlay::EndGame() {
    SoundBase::StopBackgroundMusic();
    RunOutcomes::ReportFinished(false, Main::level());
    cameraRig.Shake();
    Vibrate();
    SoundBase::PlayOneShot(SoundBase::Instance().gameLose);
    GameStats::SetState(State::Ended);
    // A challenge leaves here, so it records no normal loss, shows no end screen and reports no
    // score.
    if (GameStats::type != GameType::Normal) {
        ChallengeLose();
        return;
    }
    RunOutcomes::RecordLoss();
    if (UI::Instance) UI::Instance->ShowEnd();
    level.LowerRing(level.SnakeOnRamp());
    if (ProgressBar::Instance) ProgressBar::Instance->PlaceDeadFlag();
    Main::ReportScore();
}

// The call is tied to the level, so a Reset within the two seconds cancels the return to the
// challenge screen.
void GamePlay::BackToChallengesSoon() {
    InvokeForThisLevel(
        2.0f,
        [] {
            if (UI::Instance) UI::Instance->BackToChallenge();
        },
        "BackToChallenge");
}

void GamePlay::ChallengeLose() {
    level.LowerRing(level.SnakeOnRamp());
    if (ProgressBar::Instance) ProgressBar::Instance->ShowChallengeFail();
    RunOutcomes::RecordChallengeLost();
    BackToChallengesSoon();
}

void GamePlay::ChallengeScored() {
    if (ProgressBar::Instance) ProgressBar::Instance->UpdateChallenge();
    if (GameStats::score >= GameStats::challengeToScore) ChallengeWon();
}

// Reached from ChallengeScored as soon as the score meets the target, or from CheckEnd's delayed
// verdict. It sets the Ended state itself, as it does not pass through EndGame.
void GamePlay::ChallengeWon() {
    level.LowerRing(level.SnakeOnRamp());
    GameStats::SetState(State::Ended);
    if (ProgressBar::Instance) ProgressBar::Instance->ShowChallengeWin();
    outcomes.RecordChallengeWon();
    BackToChallengesSoon();
}

void GamePlay::WinGame() {
    if (GameStats::state == State::Won) return;
    SoundBase::StopBackgroundMusic();
    // Read once, before the win is recorded, so that the report, the record and the trace all name
    // the same level.
    const int wonLevel = Main::level();
    RunOutcomes::ReportFinished(true, wonLevel);
    RunOutcomes::RecordWin(wonLevel);
    SoundBase::PlayOneShot(SoundBase::Instance().gameWin);
    outcomes.ExplodeAllSpheres();
    level.LowerRing(true);
    if (Platform* p = level.platform.get(); p && p->winParticles) p->winParticles->Play();
    GameStats::SetState(State::Won);
    RunOutcomes::TraceLevelWon(wonLevel);
    if (UI::Instance) UI::Instance->ShowWin();
    if (ProgressBar::Instance) ProgressBar::Instance->Win();
}

void GamePlay::Revive() {
    // Saved first, because the teardown and ResetRevive come before the point where it is needed.
    const bool wasFever = GameStats::isFever;
    DestroyAll();
    // Both counters step back so that CreateBulk builds the lost platform again. Lost on 4, the
    // counter drops to 3, and the trace below adds one to name platform 4.
    GameStats::spawnCounter -= 1;
    GameStats::spawnCounterTotal -= 1;
    cameraRig.PlaceAt(LevelBuilder::PlatformStart(GameStats::spawnCounterTotal));
    GameStats::ResetRevive();
    if (ProgressBar::Instance) ProgressBar::Instance->Reset();
    ProgressOnHud(false);
    engine::Trace::Instance().Emit("revive", {{"platform", GameStats::spawnCounter + 1}});
    CreateBulk();
    // Follows CreateBulk so that the fever reaches the new player.
    if (wasFever) SetFever();
    if (Player* player = PlayerOf(scene())) player->StartMoving(true);
    GameStats::SetState(State::Starting);
    SoundBase::PlayBackgroundMusic();
    RunOutcomes::ReportStarted();
}

void GamePlay::ShowFSAd() {
    // When the offer is made the snake stays held, and ContinuePlaying releases it later.
    if (midGameOffer.Offer()) return;
    midGameOffer.Release();
}

void GamePlay::ContinuePlaying() {
    InvokeForThisLevel(
        0.5f, [this] { midGameOffer.Release(); }, "ContinuePlaying");
}

void GamePlay::ContinuePlayingAdd5Balls() {
    midGameOffer.AddRewardBalls();
    ContinuePlaying();
}

}  // namespace hoop
