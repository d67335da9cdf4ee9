/*
 * Builds a chain of pooled balls, pulls it along behind the player and books the balls' hits into
 * the shared GameStats. A ball joins through CreateSphere, which appends it to the chain, raises
 * the run's ball count and lists it with RunControl. Follow then works from the lead backwards,
 * each ball being drawn to the one before it, so the order of the vector is the order on the
 * platform. HitSpike and HitObstacle lower the run's count but do not take the ball out of the
 * chain; that is left to the caller.
 */
#include "snake/Snake.h"

#include <algorithm>

#include "audio/SoundBase.h"
#include "core/FloatingLabel.h"
#include "core/GameStats.h"
#include "core/HapticFeedback.h"
#include "core/HudCounters.h"
#include "core/RunControl.h"
#include "core/TESTING.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/Scene.h"
#include "engine/trace/Trace.h"
#include "engine/tween/TweenEngine.h"
#include "snake/Player.h"
#include "snake/Sphere.h"

namespace hoop {

namespace {
void UpdateScoreLabel() {
    if (HudCounters::Instance) HudCounters::Instance->UpdateScore();
}

void UpdateChallengeLabel() {
    if (HudCounters::Instance) HudCounters::Instance->UpdateChallenge();
}

void TracePickup(const char* kind) {
    engine::Trace::Instance().Emit("pickup", {{"kind", kind}, {"score", GameStats::score}});
}
}  // namespace

// Keeps the order of the remaining balls, which Follow depends on.
void Snake::Remove(std::vector<Sphere*>& list, const Sphere* sphere) {
    auto it = std::find(list.begin(), list.end(), sphere);
    if (it != list.end()) list.erase(it);
}

void Snake::Start() {
    scoreToAdd = 1;
    if (countLabel && !TESTING::removeSnakeCounter) countLabel->gameObject().SetActive(true);
    // The chain's offset from the player, such as x = -0.3 for the first snake of a pair; Follow
    // adds it to the player's position.
    originPos = transform().localPosition();
}

void Snake::CreateSpheres(int count, bool isInitial) {
    // Counting down gives the first ball made the shortest delay. With 10 balls, k runs from 9 to
    // 0 and the delay from 0.75 - 0.45 = 0.3 up to 0.75. In longer chains the clamp lets the balls
    // with k of 15 or more start at once.
    for (int k = count - 1; k >= 0; --k) {
        CreateSphere();
        if (isInitial) continue;
        Sphere* ball = spheres.back();
        if (!ball->mesh) continue;
        engine::Transform& meshNode = ball->mesh->transform();
        meshNode.SetLocalPosition(kFlyInOffset);
        const float delay = std::max(0.0f, kFlyInLastDelay - kFlyInStagger * static_cast<float>(k));
        scene()
            .tweens()
            .LocalMove(meshNode, glm::vec3(0.0f), kFlyInDuration)
            .SetEase(engine::Ease::OutSine)
            .SetDelay(delay);
    }
    if (!spheres.empty()) spheres.front()->SetFirst();
}

void Snake::CreateSphere() {
    // A new ball starts on top of the last one and stays there until the ball ahead has moved a
    // rope's length away.
    glm::vec3 place = spheres.empty() ? transform().position() : spheres.back()->transform().position();
    // On the platform, not sunk into it: the chain holds its balls at their rolling height.
    if (spheres.empty() || !spheres.back()->isOnJump) place.y = Sphere::kRadius;
    engine::GameObject* object = scene().pool().Take(sphereTemplate, place);
    if (!object) return;
    Sphere* ball = object->GetComponent<Sphere>();
    if (!ball) return;
    ball->Reset(this);
    // Exact equality can hold because the place was copied from the last ball; it fails when y was
    // changed to the rolling height above.
    if (!spheres.empty() && spheres.back()->transform().position() == ball->transform().position())
        ball->Fold();
    spheres.push_back(ball);
    GameStats::spheresCount += 1;
    // Here the score is the number of balls itself, so it is overwritten and not added to.
    if (GameStats::type == GameType::ChallengeSnakeSize) {
        GameStats::score = GameStats::spheresCount;
        UpdateChallengeLabel();
    }
    // The label shows the size of the chain, so this has to follow the push_back.
    UpdateCountLabel();
    if (RunControl::Instance) RunControl::Instance->allSpheres.push_back(ball);
    if (GameStats::isFever && !TESTING::trackingPoint && ball->feverParticles) ball->feverParticles->Play();
}

void Snake::Follow() {
    if (spheres.empty()) return;
    // Without a parent the chain follows the snake's own position.
    const glm::vec3 lead = (parent ? parent->transform().position() : transform().position()) + originPos;
    spheres[0]->UpdatePosition(lead);
    for (std::size_t i = 1; i < spheres.size(); ++i) {
        Sphere* ball = spheres[i];
        const glm::vec3 ahead = spheres[i - 1]->transform().position();
        const glm::vec3 here = ball->transform().position();
        const float spacing = ball->isOnJump ? kJumpSpacing : kSpacing;
        const float d = glm::distance(here, ahead);
        // A rope, not a rod: a ball closer than the rope's length waits until it tightens.
        if (d < spacing || d <= 0.0f) continue;
        // Keeps the direction from the ball ahead and shortens the distance to the rope's length:
        // with the ball ahead at z 10 and this one at z 9.2, d is 0.8 and the target is z 9.5.
        ball->UpdatePosition(ahead + (here - ahead) / d * spacing);
    }
}

// Meant for when the front ball has changed. Follow aims the lead at the player, so the player is
// set to the new lead's z; otherwise the chain would jump forward by the gap. The player's x is
// kept, so the steering does not shift.
void Snake::ChangePivot() {
    if (spheres.empty()) return;
    Sphere* lead = spheres.front();
    lead->SetFirst();
    if (!parent) return;
    engine::Transform& player = parent->transform();
    player.SetPosition({player.position().x, 0.0f, lead->transform().position().z});
}

void Snake::HitBooster(const glm::vec3& atPosition) {
    // The same number serves as points and as balls added, and is smaller during fever.
    const int n = GameStats::isFever ? 2 : 5;
    GameStats::score += n;
    UpdateScoreLabel();
    if (!TESTING::removePlus) ShowPlus(atPosition, "+" + std::to_string(n));
    if (parent) parent->BoosterActivate();
    for (int i = 0; i < n; ++i) CreateSphere();
    TracePickup("booster");
    SoundBase::PlayOneShot(SoundBase::Instance().colorChange, 0.25f);
    MediumImpact();
}

void Snake::HitSphereToCollect(const glm::vec3& atPosition) {
    GameStats::spheresToCollectCount += 1;
    switch (GameStats::type) {
        case GameType::Normal:
            GameStats::score += scoreToAdd;
            UpdateScoreLabel();
            if (!TESTING::removePlus) ShowPlus(atPosition, {});
            break;
        case GameType::ChallengeCollectBalls:
            GameStats::score += 1;
            UpdateChallengeLabel();
            break;
        default:
            break;
    }
    CreateSphere();
    TracePickup("ball");
    const auto& combo = SoundBase::Instance().combo;
    if (!combo.empty()) {
        // Moves one sound further with each ball collected and stays on the last: with 8 sounds, a
        // count of 3 plays index 3 and a count of 20 plays index 7.
        const std::size_t index =
            std::min(static_cast<std::size_t>(GameStats::spheresToCollectCount), combo.size() - 1);
        SoundBase::PlayOneShot(combo[index], 0.25f);
    }
    LightImpact();
}

void Snake::HitSpike() {
    GameStats::spheresCount -= 1;
    // A ball lost on a spike counts as a missed ring, and the flag is set before the end check.
    GameStats::ringMissed = true;
    if (RunControl::Instance) RunControl::Instance->CheckEnd();
    SoundBase::PlayOneShotTimeLock(SoundBase::Instance().hitSpikes, 0.01f, 0.5f);
}

void Snake::HitObstacle() {
    // The label and the empty test below both read the chain, so the ball that was hit must
    // already be out of it.
    UpdateCountLabel();
    GameStats::spheresCount -= 1;
    // This count spans both snakes and the balls in flight, so one chain can run empty while the
    // run goes on.
    if (GameStats::spheresCount == 0) {
        if (countLabel) countLabel->SetEnabled(false);
        if (RunControl::Instance) RunControl::Instance->EndGame();
    }
    // The player's Ref to this snake then reads as null, and Move skips it.
    if (spheres.empty()) scene().Destroy(&gameObject());
    SoundBase::PlayOneShot(SoundBase::Instance().hitObstacle);
}

void Snake::Explode() {
    // Returning a ball takes it out of the chain's life, so walk a copy.
    const std::vector<Sphere*> chain = spheres;
    for (Sphere* ball : chain) scene().pool().Return(&ball->gameObject());
    spheres.clear();
    scene().Destroy(&gameObject());
}

// Shows this chain's length, not the run-wide GameStats::spheresCount.
void Snake::UpdateCountLabel() {
    if (countLabel) countLabel->SetText(std::to_string(spheres.size()));
}

void Snake::ShowPlus(const glm::vec3& atPosition, const std::string& text) {
    ShowFloatingLabel(scene(), plusSphereTemplate, atPosition + glm::vec3(0.0f, 0.5f, 0.0f), text);
}

}  // namespace hoop
