// The controller's every-frame steering and camera, the end-of-platform check and the move to
// the next platform.
#include <algorithm>

#include "audio/SoundBase.h"
#include "core/FloatingLabel.h"
#include "core/GameStats.h"
#include "core/TESTING.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/text/Localization.h"
#include "engine/trace/Trace.h"
#include "engine/tween/TweenEngine.h"
#include "game/GamePlay.h"
#include "level/Platform.h"
#include "level/PlatformTemplates.h"
#include "level/Rings.h"
#include "level/RingsFunnel.h"
#include "snake/Player.h"
#include "snake/Snake.h"
#include "snake/Sphere.h"
#include "ui/BossBar.h"
#include "ui/ProgressBar.h"
#include "ui/Tutorial.h"

namespace hoop {

// The order of the steps matters. Balls that overshot the launch trigger are dealt with first, and
// the camera moves before Steer turns the finger into a world point through it. Move runs before
// Steer, so the sideways change is added to this frame's position. Once the state is Ended or Won,
// only the pending platform trace is still tried.
void GamePlay::Update() {
    TracePlatformBuilt();
    Player* pl = player.get();
    if (!pl) return;
    if (GameStats::state == State::Ended || GameStats::state == State::Won) return;
    LaunchCarriedPastEdge();
    FollowWithCamera();
    const engine::Input& input = scene().input();
    // A finger on a screen's button is the button's, not the steering's.
    const bool fingerDown = input.fingerDown() && !engine::Canvas::ConsumedFinger(scene());
    // With no finger down the position rests at (1, 1, 1), while a real touch has z 0; Steer runs
    // only for a real touch.
    touchPosition = glm::vec3(1.0f);
    if (fingerDown) touchPosition = glm::vec3(input.fingerPosition(), 0.0f);
    if (!isPaused) pl->Move();
    // Clearing the flag makes the next touch take fresh origins in Steer, so a finger put down
    // elsewhere does not pull the snake across. It stands ahead of the pause check so that a
    // finger lifted during a pause counts too.
    if (!fingerDown) {
        isTouchDown = false;
        return;
    }
    if (isPaused) return;
    Steer();
}

void GamePlay::LaunchCarriedPastEdge() {
    Player* pl = player.get();
    Platform* p = platform.get();
    if (!pl || !p) return;
    using namespace platform_shape;
    // The physics step has seen where the last frame left each ball: one still in the chain
    // beyond the trigger's far side stepped over it. It flies from where it would have touched.
    const float edge = p->transform().position().z + kRampEnd;
    // Positions are ball centres, so a radius is added at the far side and taken off at the near
    // one. With an edge at 40, a depth of 1 and a radius of 0.5, a ball is caught beyond 41.5 and
    // put back to 39.5.
    const float beyond = edge + kLaunchDepth + Sphere::kRadius;
    const float touch = edge - Sphere::kRadius;
    for (Snake* s : {pl->snake1.get(), pl->snake2.get()}) {
        if (!s) continue;
        // The loop walks a copy, so it stays valid even if a launch changes the snake's own list.
        const std::vector<Sphere*> chain = s->spheres;
        for (Sphere* ball : chain) {
            const glm::vec3 at = ball->transform().position();
            if (at.z <= beyond) continue;
            // Back down its climb (the ramp rises one for one), or onto the ramp's top.
            const float y = ball->isOnJump ? at.y - (at.z - touch) : kRampHeight + Sphere::kRadius;
            // A climbing ball goes back by the same amount in height and depth: from y 3, z 42
            // with touch at 39.5 it starts at y 0.5. Its x is kept.
            ball->LaunchFrom({at.x, y, touch});
        }
    }
}

void GamePlay::FollowWithCamera() {
    Player* pl = player.get();
    if (!mainCamera || !pl) return;
    if (!pl->followCam) {
        // The stored id limits the view to one start per player object. Without it each frame
        // would start another relative move and add to the offset again.
        if (pl->isMoving && ringViewFor_ != pl->gameObject().id()) ShowRingView();
        return;
    }
    engine::Transform& camera = mainCamera->transform();
    const glm::vec3 target(0.0f, 2.5f, pl->transform().position().z - 6.0f);
    const glm::vec3 from = camera.position();
    const float step = followSpeed * scene().time().smoothDeltaTime();
    const float distance = glm::distance(from, target);
    // The camera moves at a steady speed and cannot overshoot: with a step of 0.2 it covers a
    // tenth of a distance of 2, and lands on the target from 0.15 away. A distance of zero never
    // reaches the division.
    camera.SetPosition(distance <= step || distance <= 0.0f ? target
                                                            : from + (target - from) / distance * step);
}

void GamePlay::ShowRingView() {
    Rings* ring = rings.get();
    Player* pl = player.get();
    if (!ring || !pl) return;
    // Marked only after the ring was found, so without a ring FollowWithCamera tries again next
    // frame.
    ringViewFor_ = pl->gameObject().id();
    engine::Transform& camera = mainCamera->transform();
    const glm::vec3 lift = ring->transform().position() + kRingViewFromRing - camera.position();
    // The whole lift is noted at the start, whatever the tween has covered so far;
    // MoveToNextPlatform takes it back with an opposite move.
    ringViewOffset_ += lift;
    ringView_ = scene().tweens().MoveBy(camera, lift, kRingViewSeconds).SetEase(engine::Ease::InOutSine);
}

// With the offset at zero, MoveToNextPlatform has no lift to take back, and with the id cleared
// FollowWithCamera can start the view again.
void GamePlay::DropRingView() {
    ringView_.Kill(false);
    ringViewOffset_ = glm::vec3(0.0f);
    ringViewFor_ = 0;
}

// Steering is relative: the first frame of a touch stores where the finger and the player are, and
// later frames use only how far the finger has gone since.
void GamePlay::Steer() {
    Player* pl = player.get();
    if (!pl || !mainCamera) return;
    const glm::vec3 w = mainCamera->ScreenToWorldPoint({touchPosition.x, touchPosition.y, kSteeringDepth});
    const float a = kSteeringGain * w.x;
    if (!isTouchDown) {
        touchPositionOrigin = {a, w.y, w.z};
        isTouchDown = true;
        playerPositionOrigin = pl->transform().position();
    }
    // The origins are stored before this check, so a finger held while the state leaves Initial is
    // still measured from its first touch.
    if (GameStats::state == State::Initial) return;
    if (GameStats::state == State::Starting) {
        if (tutorial) tutorial->Hide();
        GameStats::SetState(State::Playing);
    }
    const float limit = pl->hasSecondSnake() ? kLimitTwoSnakes : kLimitOneSnake;
    // The clamp acts on the target and not on the origins, so a finger dragged past the limit must
    // come back over the excess before the snake turns.
    const float target = std::clamp(playerPositionOrigin.x + (a - touchPositionOrigin.x), -limit, limit);
    // The share of the gap closed this frame: 0.2 closes a fifth of it, and a long frame giving
    // 1.5 counts as 1, so the snake cannot swing past the target.
    const float t = std::clamp(scene().time().smoothDeltaTime() * kSteeringSmoothing, 0.0f, 1.0f);
    glm::vec3 position = pl->transform().position();
    position.x += (target - position.x) * t;
    pl->transform().SetPosition(position);
}

// Nothing is decided until spheresCount is down to zero. The checks then run from worst to best:
// no ball in the ring, the platform past the maximum, and last the ordinary move onwards.
void GamePlay::CheckEnd() {
    if (GameStats::spheresCount != 0) return;
    if (GameStats::spheresIn == 0) {
        Invoke(
            0.25f, [this] { EndGame(); }, "EndGame");
        return;
    }
    if (GameStats::spawnCounter > GameStats::spawnCounterMax) {
        if (GameStats::isFinish && BossBar::Instance && BossBar::Instance->isDone())
            WinGame();
        else
            Invoke(
                0.25f, [this] { EndGame(); }, "EndGame");
        return;
    }
    if (GameStats::type == GameType::ChallengeFnish) {
        GameStats::score += 1;
        if (ProgressBar::Instance) ProgressBar::Instance->UpdateChallenge();
    }
    if (ProgressBar::Instance)
        ProgressBar::Instance->UpdateProgress(
            static_cast<float>(GameStats::spawnCounter) / static_cast<float>(GameStats::spawnCounterMax),
            true);
    // With a maximum of 5, a Normal game moves on from platform 5 to 6, while the other types stop
    // at 5 and are judged by score. The score is read when the delayed call runs.
    if (GameStats::type == GameType::Normal || GameStats::spawnCounter != GameStats::spawnCounterMax) {
        MoveToNextPlatform();
        return;
    }
    Invoke(
        0.25f,
        [this] {
            if (GameStats::score >= GameStats::challengeToScore)
                ChallengeWon();
            else
                EndGame();
        },
        "ChallengeOutcome");
}

void GamePlay::MoveToNextPlatform() {
    if (speedParticles) speedParticles->Stop();
    Rings* ring = rings.get();
    // A funnel counts as a missed ring, so the fever count below comes out as zero after it.
    if (dynamic_cast<RingsFunnel*>(ring)) {
        GameStats::ringMissed = true;
        GameStats::feverCounter = 0;
    }
    if (Platform* p = platform.get()) p->Explode();
    if (Player* pl = player.get()) pl->Explode();
    if (ring) ring->MoveOnNext();

    if (mainCamera) {
        auto& tweens = scene().tweens();
        engine::Transform& camera = mainCamera->transform();
        // Two yoyo loops of 0.75 seconds go out and back in 1.5, the length of the forward move,
        // so the tilt and rise are undone as the camera arrives.
        tweens.Rotate(camera, {32.5f, 0.0f, 0.0f}, 0.75f).SetLoops(2, engine::LoopType::Yoyo);
        tweens.MoveBy(camera, {0.0f, 3.25f, 0.0f}, 0.75f).SetLoops(2, engine::LoopType::Yoyo);
        tweens.MoveBy(camera, {0.0f, 0.0f, 9.45f}, 1.5f);
        // Down from watching the flight, so the swoop ends where the camera follows the snake.
        if (ringViewOffset_ != glm::vec3(0.0f)) tweens.MoveBy(camera, -ringViewOffset_, 1.5f);
        ringViewOffset_ = glm::vec3(0.0f);
    }
    SoundBase::PlayOneShot(SoundBase::Instance().whoosh);

    // Must be read before ringMissed is cleared below. A count of 2 becomes 3 after a platform
    // without a miss and 0 after one with a miss, so a single good platform is enough for fever.
    GameStats::feverCounter = GameStats::ringMissed ? 0 : GameStats::feverCounter + 1;
    GameStats::spheresToCollectCount = 0;
    GameStats::ringMissed = false;
    GameStats::isFever = false;
    CreateBulk();

    if (GameStats::feverCounter < 1) {
        UnsetFever();
    } else {
        if (!TESTING::removeFever && mainCamera) {
            const glm::vec3 at = mainCamera->transform().position() + glm::vec3(0.0f, 0.0f, 5.5f) +
                                 glm::vec3(0.0f, 1.0f, 0.0f);
            ShowFloatingLabel(scene(), plusFeverTemplate, at, engine::Localization::Instance().Get("FEVER!"));
        }
        // The reference is tested when the call fires, so nothing is done for a controller
        // destroyed within the half second.
        scene().tweens().DelayedCall(0.5f, [this, self = engine::Ref<GamePlay>(this)] {
            if (self) SetFever();
        });
    }
    Invoke(
        1.5f, [this] { ShowFSAd(); }, "ShowFSAd");
}

void GamePlay::SetFever() {
    GameStats::isFever = true;
    if (Player* pl = player.get()) pl->SetFever();
    if (ProgressBar::Instance) ProgressBar::Instance->ShowFever();
    if (sphereColorMaterial) {
        // Both lambdas hold this shared pointer, which keeps the material alive for the tween even
        // if sphereColorMaterial is replaced meanwhile.
        auto material = sphereColorMaterial;
        scene().tweens().Color([material] { return material->color(); },
                               [material](const glm::vec4& c) { material->SetColor(c); }, feverColor, 0.25f,
                               material.get());
    }
    // The flag holds the last state sent, so fever kept over several platforms gives one "on"
    // event, and UnsetFever sends "off" only after an "on".
    if (!feverTraced_) engine::Trace::Instance().Emit("fever", {{"on", true}});
    feverTraced_ = true;
}

void GamePlay::UnsetFever() {
    ResetObstacleColour();
    if (sphereColorMaterial) {
        auto material = sphereColorMaterial;
        scene()
            .tweens()
            .Color([material] { return material->color(); },
                   [material](const glm::vec4& c) { material->SetColor(c); }, normalColor, 0.25f,
                   material.get())
            .SetDelay(0.5f);
    }
    if (ProgressBar::Instance) ProgressBar::Instance->HideFever();
    if (feverTraced_) engine::Trace::Instance().Emit("fever", {{"on", false}});
    feverTraced_ = false;
}

}  // namespace hoop
