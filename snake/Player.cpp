/*
 * Drives one snake, or a fever pair, along +z and books what the rings decide about launched
 * balls. CreateSpheres or AddSpheres fills the chains, StartMoving ramps initialSpeed with a
 * tween, and Move turns that speed into a step before the snakes follow. GameStats::spheresCount
 * is shared with Snake, which raises it for each ball added; the verdicts here lower it, then ask
 * the run to check for its end.
 */
#include "snake/Player.h"

#include "audio/SoundBase.h"
#include "core/GameStats.h"
#include "core/HapticFeedback.h"
#include "core/RunContext.h"
#include "core/TESTING.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/trace/Trace.h"
#include "engine/tween/TweenEngine.h"
#include "snake/Snake.h"
#include "snake/Sphere.h"

namespace hoop {

Snake* Player::MakeSnake(float localX) {
    engine::GameObject* object = scene().Spawn(snakeTemplate);
    if (!object) return nullptr;
    object->transform().SetParent(&transform(), true);
    object->transform().SetLocalPosition({localX, 0.0f, 0.0f});
    Snake* snake = object->GetComponent<Snake>();
    if (snake) snake->parent = this;
    return snake;
}

void Player::CreateSpheres(int count, bool isInitial) {
    // Snake counts its balls back in as it adds them, so the total must be cleared before either
    // chain is filled.
    GameStats::spheresCount = 0;
    snake1 = MakeSnake(0.0f);
    if (count >= 2 && GameStats::feverCounter >= 1) {
        snake2 = MakeSnake(kPairOffset);
        // Snake::Start copies the local position into originPos, which Follow uses to place the
        // lead, so this shift has to come before Start runs.
        if (snake1) snake1->transform().SetLocalPosition({-kPairOffset, 0.0f, 0.0f});
        // The odd ball goes to the first snake: 5 balls give 2 + 1 = 3 here and 2 to the other.
        if (snake1) snake1->CreateSpheres(count / 2 + count % 2, isInitial);
        if (snake2) snake2->CreateSpheres(count / 2, isInitial);
    } else if (snake1) {
        snake1->CreateSpheres(count, isInitial);
    }
}

void Player::AddSpheres(int count) {
    Snake* first = snake1.get();
    Snake* second = snake2.get();
    if (first && second) {
        first->AddSpheres(count / 2 + count % 2);
        second->AddSpheres(count / 2);
    } else if (Snake* only = first ? first : second) {
        only->AddSpheres(count);
    } else {
        CreateSpheres(count, false);
    }
}

void Player::StartMovingImmidiately() {
    followCam = true;
    isMoving = true;
    initialMoving =
        scene().tweens().To([this] { return initialSpeed; }, [this](const float& v) { initialSpeed = v; },
                            kCruiseSpeed, 0.5f, this);
}

void Player::StartMoving(bool isInitial) {
    followCam = true;
    scene().tweens().DelayedCall(0.5f, [this, isInitial, self = engine::Ref<Player>(this)] {
        // The player may be destroyed during the half-second wait; the Ref then reads as null.
        if (!self) return;
        isMoving = true;
        initialMoving =
            scene().tweens().To([this] { return initialSpeed; }, [this](const float& v) { initialSpeed = v; },
                                kCruiseSpeed, isInitial ? 4.0f : 0.5f, this);
    });
}

void Player::BoosterActivate() {
    // A ramp still running would write its own value over the booster speed at its next step.
    initialMoving.Kill(false);
    initialSpeed = kBoosterSpeed;
}

void Player::Move() {
    // Balls added by the hundred are made a few a frame, standing still or not.
    for (Snake* s : {snake1.get(), snake2.get()})
        if (s) s->MakeWaiting(Snake::kMadePerFrame);
    // While followCam is false the snakes follow even before the start; once StartMoving sets it,
    // they hold still until isMoving is set too.
    if (!isMoving && followCam && !CHEAT_isMoving) return;
    if (!CHEAT_isMoving)
        transform().SetPosition(transform().position() + glm::vec3(0.0f, 0.0f, 1.0f) * initialSpeed *
                                                             scene().time().smoothDeltaTime());
    if (Snake* s = snake1.get()) s->Follow();
    if (Snake* s = snake2.get()) s->Follow();
}

void Player::HitRingIn() {
    if (GameStats::type == GameType::Normal) {
        GameStats::score += GameStats::isFever ? 2 : 1;
        if (HudCounters* hud = RunContext::Of(scene()).hud()) hud->UpdateScore();
    }
    GameStats::spheresIn += 1;
    GameStats::spheresCount -= 1;
    engine::Trace::Instance().Emit("ball_in", {{"score", GameStats::score}});
    if (RunControl* run = RunContext::Of(scene()).control()) run->CheckEnd();
    SoundBase::PlayOneShotTimeLock(SoundBase::Instance().hitRingIn, 0.01f);
    LightImpact();
}

void Player::MissRingIn() {
    GameStats::ringMissed = true;
    GameStats::spheresCount -= 1;
    engine::Trace::Instance().Emit("ball_missed");
    if (RunControl* run = RunContext::Of(scene()).control()) run->CheckEnd();
    SoundBase::PlayOneShot(SoundBase::Instance().missRing);
}

void Player::SetFever() {
    if (TESTING::trackingPoint) return;
    for (Snake* snake : {snake1.get(), snake2.get()}) {
        if (!snake) continue;
        // A ball still waiting is not in this list; Snake::MakeNext starts its particles if the
        // fever is still on.
        for (Sphere* ball : snake->spheres)
            if (ball->feverParticles) ball->feverParticles->Play();
    }
}

void Player::Explode() {
    if (Snake* s = snake1.get()) s->Explode();
    if (Snake* s = snake2.get()) s->Explode();
    scene().Destroy(&gameObject());
}

void Player::OnDestroy() {
    // The tween's callbacks hold a bare this, so it must not outlive the player.
    initialMoving.Kill(false);
}

}  // namespace hoop
