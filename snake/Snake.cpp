/*
 * Grows, drags and shrinks a chain of balls and books each change in GameStats. Added balls first
 * enter waiting_ through AddWaiting, which counts them at once; MakeNext later takes them from the
 * pool and appends them to spheres, so chain order is waiting_ after spheres. Player::Move drives
 * both MakeWaiting and Follow, and Follow also makes balls early when the rope reaches them. The
 * Hit methods turn contacts into score, new or lost balls, labels and sounds.
 */
#include "snake/Snake.h"

#include <algorithm>

#include "audio/SoundBase.h"
#include "core/FloatingLabel.h"
#include "core/GameStats.h"
#include "core/HapticFeedback.h"
#include "core/RunContext.h"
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
void UpdateScoreLabel(engine::Scene& scene) {
    if (HudCounters* hud = RunContext::Of(scene).hud()) hud->UpdateScore();
}

void ChallengeScored(engine::Scene& scene) {
    if (RunControl* run = RunContext::Of(scene).control()) run->ChallengeScored();
}

void TracePickup(const char* kind) {
    engine::Trace::Instance().Emit("pickup", {{"kind", kind}, {"score", GameStats::score}});
}
}  // namespace

// Erasing keeps the order of the rest, which the chain needs: index 0 is the lead and each ball
// trails the one before it.
void Snake::Remove(std::vector<Sphere*>& list, const Sphere* sphere) {
    auto it = std::find(list.begin(), list.end(), sphere);
    if (it != list.end()) list.erase(it);
}

void Snake::Start() {
    scoreToAdd = 1;
    if (countLabel && !TESTING::removeSnakeCounter) countLabel->gameObject().SetActive(true);
    originPos = transform().localPosition();
}

void Snake::CreateSpheres(int count, bool isInitial) {
    // The lead is added first with the largest k, so the tail lands last. Of 20 balls, k = 19
    // gives 0.75 - 0.95, clamped to 0, and k = 0 gives 0.75 s; 3 balls get 0.65, 0.70 and 0.75 s.
    for (int k = count - 1; k >= 0; --k)
        AddWaiting(!isInitial, std::max(0.0f, kFlyInLastDelay - kFlyInStagger * static_cast<float>(k)));
    MakeWaiting(kMadePerFrame);
    if (!spheres.empty()) spheres.front()->SetFirst();
}

void Snake::AddSpheres(int count) {
    if (count <= 0) return;
    const bool wasEmpty = Count() == 0;
    for (int k = 0; k < count; ++k) AddWaiting(true, kFlyInStagger * static_cast<float>(k), kDropInOffset);
    // An empty chain has no lead to follow the player, so its first balls are made now and the
    // front one promoted; otherwise the new balls can wait on the tail.
    if (wasEmpty) {
        MakeWaiting(kMadePerFrame);
        if (!spheres.empty()) spheres.front()->SetFirst();
    }
    if (!TESTING::removePlus) ShowPlus(TailPosition(), count);
}

void Snake::CreateSphere() {
    AddWaiting(false, 0.0f);
    // One ball at a time is made at once, unless others wait before it.
    if (waiting_.size() == 1) MakeNext();
}

glm::vec3 Snake::TailPosition() const {
    if (!waiting_.empty()) return waiting_.back().place;
    return spheres.empty() ? transform().position() : spheres.back()->transform().position();
}

void Snake::AddWaiting(bool flyIn, float flyInDelay, const glm::vec3& flyInFrom) {
    WaitingBall ball;
    const bool first = spheres.empty() && waiting_.empty();
    const glm::vec3 before = TailPosition();
    ball.place = before;
    // On the platform, not sunk into it: the chain holds its balls at their rolling height.
    const bool beforeOnJump = waiting_.empty() && !spheres.empty() && spheres.back()->isOnJump;
    if (first || !beforeOnJump) ball.place.y = Sphere::kRadius;
    // The exact comparison works because place is a copy of before. It fails only when the height
    // was corrected, and such a ball is left unfolded. Of several balls added to an empty chain,
    // the first is unfolded and the others, sharing its place, are folded.
    ball.folded = !first && ball.place == before;
    ball.flyIn = flyIn;
    ball.flyInFrom = flyInFrom;
    ball.flyInDelay = flyInDelay;
    ball.addedAt = scene().tweens().clock();
    waiting_.push_back(ball);
    // Counted when added, not when made, so the run's total and the label already include waiting
    // balls.
    GameStats::spheresCount += 1;
    if (GameStats::type == GameType::ChallengeSnakeSize) {
        GameStats::score = GameStats::spheresCount;
        ChallengeScored(scene());
    }
    UpdateCountLabel();
}

void Snake::MakeWaiting(int budget) {
    for (int made = 0; made < budget && !waiting_.empty(); ++made) MakeNext();
}

Sphere* Snake::MakeNext() {
    const WaitingBall next = waiting_.front();
    // The entry goes even if the pool yields no ball, so loops that run until waiting_ is empty
    // still end.
    waiting_.pop_front();
    engine::GameObject* object = scene().pool().Take(sphereTemplate, next.place);
    Sphere* ball = object ? object->GetComponent<Sphere>() : nullptr;
    if (!ball) return nullptr;
    ball->Reset(this);
    if (next.folded) ball->Fold();
    spheres.push_back(ball);
    RunContext::Of(scene()).allSpheres.push_back(ball);
    if (GameStats::isFever && !TESTING::trackingPoint && ball->feverParticles) ball->feverParticles->Play();
    if (next.flyIn && ball->mesh) {
        engine::Transform& meshNode = ball->mesh->transform();
        meshNode.SetLocalPosition(next.flyInFrom);
        // Time spent waiting is taken off the fly-in: a ball with a 0.1 s delay made 0.3 s after
        // it was added starts 0.2 s into its drop.
        const auto late = static_cast<float>(scene().tweens().clock() - next.addedAt);
        scene()
            .tweens()
            .LocalMove(meshNode, glm::vec3(0.0f), kFlyInDuration)
            .SetEase(engine::Ease::OutSine)
            .SetDelay(next.flyInDelay)
            .Skip(late);
    }
    return ball;
}

void Snake::Follow() {
    if (spheres.empty() && !waiting_.empty()) MakeNext();
    if (spheres.empty()) return;
    // The snake's own offset, ±0.3 in x for a pair, is added unrotated to the player's position.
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
        // The ball keeps its direction from the one ahead and is drawn in to the rope's length: at
        // distance 0.8 with spacing 0.5 it moves 0.3 closer.
        ball->UpdatePosition(ahead + (here - ahead) / d * spacing);
    }
    // The rope reaches the pile on the tail: the balls it pulls off are made now.
    while (!waiting_.empty()) {
        const glm::vec3 ahead = spheres.back()->transform().position();
        const glm::vec3 here = waiting_.front().place;
        const float d = glm::distance(here, ahead);
        if (d < kSpacing || d <= 0.0f) break;
        Sphere* ball = MakeNext();
        if (ball) ball->UpdatePosition(ahead + (here - ahead) / d * kSpacing);
    }
}

void Snake::ChangePivot() {
    if (spheres.empty() && !waiting_.empty()) MakeNext();
    if (spheres.empty()) return;
    Sphere* lead = spheres.front();
    lead->SetFirst();
    if (!parent) return;
    engine::Transform& player = parent->transform();
    // Follow puts the lead at the player's z, so the player drops back to the new lead; otherwise
    // that ball would jump forward to the old lead's place. The steering in x is kept.
    player.SetPosition({player.position().x, 0.0f, lead->transform().position().z});
}

void Snake::HitBooster(const glm::vec3& atPosition) {
    const int n = GameStats::isFever ? 2 : 5;
    GameStats::score += n;
    UpdateScoreLabel(scene());
    if (!TESTING::removePlus) ShowPlus(atPosition, n);
    if (parent) parent->BoosterActivate();
    // With none waiting, each ball is made within its own call; otherwise all of them queue behind
    // the earlier ones. For ChallengeSnakeSize, adding a ball sets the score to the ball count,
    // replacing the points added above.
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
            UpdateScoreLabel(scene());
            if (!TESTING::removePlus) ShowPlus(atPosition, kPickupPlus);
            break;
        case GameType::ChallengeCollectBalls:
            GameStats::score += 1;
            ChallengeScored(scene());
            break;
        default:
            break;
    }
    CreateSphere();
    TracePickup("ball");
    const auto& combo = SoundBase::Instance().combo;
    if (!combo.empty()) {
        // The counter has already gone up, so with 8 sounds the first pick-up plays index 1, and
        // the seventh and later ones index 7. The empty check above keeps size() - 1 from wrapping
        // round.
        const std::size_t index =
            std::min(static_cast<std::size_t>(GameStats::spheresToCollectCount), combo.size() - 1);
        SoundBase::PlayOneShot(combo[index], 0.25f);
    }
    LightImpact();
}

void Snake::HitSpike(engine::Scene& scene) {
    GameStats::spheresCount -= 1;
    GameStats::ringMissed = true;
    if (RunControl* run = RunContext::Of(scene).control()) run->CheckEnd();
    SoundBase::PlayOneShotTimeLock(SoundBase::Instance().hitSpikes, 0.01f, 0.5f);
}

void Snake::HitObstacle() {
    // The label shows Count(), so the lost ball must already be out of spheres when this is
    // called; the check for an empty chain below relies on that too.
    UpdateCountLabel();
    GameStats::spheresCount -= 1;
    // This total spans both snakes of a pair, while Count() covers this chain alone: one snake can
    // go while the run continues.
    if (GameStats::spheresCount == 0) {
        if (countLabel) countLabel->SetEnabled(false);
        if (RunControl* run = RunContext::Of(scene()).control()) run->EndGame();
    }
    if (Count() == 0) scene().Destroy(&gameObject());
    SoundBase::PlayOneShot(SoundBase::Instance().hitObstacle);
}

void Snake::Explode() {
    // Returning a ball takes it out of the chain's life, so walk a copy.
    const std::vector<Sphere*> chain = spheres;
    for (Sphere* ball : chain) scene().pool().Return(&ball->gameObject());
    spheres.clear();
    // Waiting balls were never taken from the pool, so there is nothing to return for them.
    waiting_.clear();
    scene().Destroy(&gameObject());
}

void Snake::UpdateCountLabel() {
    if (countLabel) countLabel->SetText(std::to_string(Count()));
}

void Snake::ShowPlus(const glm::vec3& atPosition, int points) {
    // A pick-up while the last label still shows adds to it: a row of pick-ups counts up in one
    // label instead of piling labels up over the chain.
    if (engine::GameObject* shown = plusShown_.get(); shown && !shown->destroyPending()) {
        // A +1 label still showing when a +5 arrives is replaced by a +6 that starts its rise
        // afresh at the new place.
        points += plusPoints_;
        scene().Destroy(shown);
    }
    // Over the chain, above its count, and kept off the platform's edges: it rides with the chain
    // and rises, so it never slides back over the count labels or out of the view.
    const glm::vec3 at(std::clamp(atPosition.x, -kPlusMaxX, kPlusMaxX), atPosition.y + kPlusHeight,
                       atPosition.z);
    plusShown_ = ShowFloatingLabel(scene(), plusSphereTemplate, at, "+" + std::to_string(points),
                                   {0.0f, kPlusRise, 0.0f}, &transform());
    plusPoints_ = points;
}

}  // namespace hoop
