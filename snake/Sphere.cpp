#include "snake/Sphere.h"

#include "core/GameStats.h"
#include "core/RunContext.h"
#include "core/TESTING.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/trace/Trace.h"
#include "engine/tween/TweenEngine.h"
#include "snake/BallOutline.h"
#include "snake/Breakable.h"
#include "snake/Layers.h"
#include "snake/LooseBall.h"
#include "snake/Player.h"
#include "snake/Snake.h"

namespace hoop {

namespace {
std::shared_ptr<engine::Material> SharedBallMaterial(engine::Scene& scene) {
    return RunContext::Of(scene).sphereColorMaterial;
}

// The causes passed are "gap", "spike" and "obstacle". A launched ball ended by the cheat branch
// emits none.
void TraceLost(const char* cause) {
    engine::Trace::Instance().Emit("ball_lost", {{"cause", cause}});
}
}  // namespace

void Sphere::Reset(Snake* onSnake) {
    snake = onSnake;
    player = onSnake ? onSnake->parent : nullptr;
    gameObject().SetLayer(layers::kFollowBall);
    exploded = isFirst = isReleased = isOnJump = isOnRing = folded = false;
    originPos = glm::vec3(0.0f);
    // Tweens of the previous life (the fly-in, the shrink into the ring) must not reach this one.
    scene().tweens().Kill(&transform());
    if (mesh) scene().tweens().Kill(&mesh->transform());
    transform().SetLocalScale(glm::vec3(1.0f));
    transform().SetRotation(glm::quat(1, 0, 0, 0));
    if (rigid) {
        rigid->SetPosition(transform().position());
        rigid->ResetInertiaTensor();
        rigid->SetVelocity(glm::vec3(0.0f));
        rigid->SetAngularVelocity(glm::vec3(0.0f));
        // In the chain the chain places it every frame: no need for the solver, only for its
        // contacts. It turns into a simulated body when it leaves (launched, falling).
        rigid->SetKinematic(true);
        rigid->SetKinematicCollisions(true);
    }
    if (coll) {
        coll->SetEnabled(true);
        // The chain holds its balls on the platform: touching it tells a chained ball nothing,
        // and leaving it out spares the physics step a pair test for every ball and every
        // piece under it. A ball meets the surfaces again once it moves on its own
        // (BecomeSimulated).
        coll->SetExcludeLayers(engine::LayerBit(layers::kSurface));
    }
    if (auto material = SharedBallMaterial(scene())) {
        if (mesh) mesh->SetMaterial(material);
        if (explodeParticles) explodeParticles->SetMaterial(material);
    }
    if (mesh) {
        ShowMesh(true);
        mesh->transform().SetLocalPosition(glm::vec3(0.0f));
    }
    if (outline) outline->SetColor(BallOutlineColor(GameStats::color));
    if (trail) {
        trail->Clear();
        trail->SetEmitting(true);
    }
    TESTING_update();
}

// Reset ran TESTING_update with `isFirst` still false, which hides the tracking marker. Running it
// again after the flag is set lets the lead ball show it.
void Sphere::SetFirst() {
    gameObject().SetLayer(layers::kLeadBall);
    isFirst = true;
    TESTING_update();
}

void Sphere::Fold() {
    folded = true;
    if (coll) coll->SetEnabled(false);
}

void Sphere::UpdatePosition(const glm::vec3& position) {
    // Off the ramp a chain's ball rolls on the platform, whose top is at y = 0.
    const float y = isOnJump ? originPos.y + position.z - originPos.z : kRadius;
    transform().SetPosition({position.x, y, position.z});
    Unfold();
}

// An ended ball is skipped, so a late position update cannot give a burst ball its collider back.
void Sphere::Unfold() {
    if (!folded || exploded) return;
    folded = false;
    if (coll) coll->SetEnabled(true);
}

void Sphere::BecomeSimulated() {
    Unfold();
    if (coll) coll->SetExcludeLayers(0);
    if (!rigid) return;
    rigid->SetKinematic(false);
    rigid->SetUseGravity(true);
}

// Further ramp contacts return at once, so `originPos` keeps the first touch point, from which
// UpdatePosition measures the climb.
void Sphere::HitJump() {
    if (isOnJump || isReleased) return;
    isOnJump = true;
    originPos = transform().position();
    gameObject().SetLayer(layers::kLeadBall);
    if (Player* steered = player.get()) steered->followCam = false;
    if (Snake* owner = snake.get(); owner && owner->countLabel)
        owner->countLabel->gameObject().SetActive(false);
}

void Sphere::ReleaseFromJump() {
    if (!isOnJump || isReleased) return;
    isReleased = true;
    isOnJump = false;
    BecomeSimulated();
    if (rigid) rigid->SetVelocity({0.0f, kLaunchUp, kLaunchForward});
    Invoke(
        kJudgedWithin, [this] { JudgeOverdue(); }, "JudgeOverdue");
    if (Snake* owner = snake.get()) {
        owner->spheresInAir.push_back(this);
        Snake::Remove(owner->spheres, this);
        if (isFirst) owner->ChangePivot();
    }
}

void Sphere::LaunchFrom(const glm::vec3& at) {
    if (exploded || isReleased) return;
    HitJump();
    transform().SetPosition(at);
    if (rigid) rigid->SetPosition(at);
    ReleaseFromJump();
}

void Sphere::JudgeOverdue() {
    if (exploded) return;
    Explode();
    // The controller's player judges, as the ring does; a bare scene's ball tells its own.
    const RunContext& run = RunContext::Of(scene());
    Player* judge = run.control() ? run.player.get() : player.get();
    if (judge) judge->MissRingIn();
}

// Runs on each contact a launched ball has with a layer other than ramp or obstacle, so one ball
// can come here several times.
void Sphere::HitRingSurface() {
    isOnRing = true;
    if (Snake* owner = snake.get()) Snake::Remove(owner->spheresInAir, this);
}

// The false result on a second call keeps an ending's effects, and its scheduled return to the
// pool, from happening twice.
bool Sphere::BeginEnding() {
    if (exploded) return false;
    exploded = true;
    // The ribbon fades behind the ball's last place instead of twisting after a burst or piling
    // up over a ball that shrinks in the ring.
    if (trail) trail->SetEmitting(false);
    if (Snake* owner = snake.get()) {
        Snake::Remove(owner->spheres, this);
        if (isFirst) owner->ChangePivot();
    }
    return true;
}

void Sphere::ScheduleDespawn(float delay) {
    Invoke(
        delay, [this] { Despawn(); }, "Despawn");
}

void Sphere::Explode() {
    if (!BeginEnding()) return;
    if (coll) coll->SetEnabled(false);
    ShowMesh(false);
    if (!TESTING::trackingPoint && explodeParticles) {
        if (mesh && mesh->material()) explodeParticles->SetStartColor(mesh->material()->color());
        explodeParticles->Play();
    }
    ScheduleDespawn(kBurstDespawnDelay);
}

void Sphere::ExplodeIn(bool missed) {
    if (!BeginEnding()) return;
    // Judged once: while it shrinks in the ring the judges would only ignore it, at the cost of
    // a convex test against each of their volumes every sub-step.
    if (coll) coll->SetExcludeLayers(engine::LayerBit(layers::kRingJudge));
    auto& tweens = scene().tweens();
    if (!missed) tweens.MoveX(transform(), 0.0f, 0.25f).SetDelay(0.25f);
    tweens.Scale(transform(), 0.0f, 0.25f).SetDelay(0.25f);
    ScheduleDespawn(kBurstDespawnDelay);
}

void Sphere::FallToGap(const glm::vec3& gapPosition) {
    if (!BeginEnding()) return;
    BecomeSimulated();
    // The offset used as a velocity covers the distance in one second, gravity aside: from (1,
    // 0.25, 10) to a gap at (0, 0, 12) it is (-1, -0.25, 2).
    if (rigid) rigid->SetVelocity(gapPosition - transform().position());
    if (mesh && mesh->material()) {
        // Its own copy: the queue change must not reach the other balls.
        auto own = mesh->material()->Clone();
        own->SetRenderQueue(kFallingQueue);
        mesh->SetMaterial(own);
    }
    gameObject().SetLayer(layers::kFalling);
    ScheduleDespawn(kGapDespawnDelay);
}

void Sphere::Stick(engine::Transform& toStick) {
    if (exploded) return;
    exploded = true;
    transform().SetParent(&toStick, true);
    if (Snake* owner = snake.get()) Snake::Remove(owner->spheres, this);
    if (coll) coll->SetEnabled(false);
    if (rigid) {
        rigid->SetUseGravity(false);
        rigid->SetKinematic(true);
    }
    // The target's world directions, laid out under it: a turned target turns where the ball sits.
    scene().tweens().LocalMove(transform(), toStick.up() * 2.0f + toStick.forward() * 2.5f, 0.2f);
}

void Sphere::ShowMesh(bool shown) {
    if (mesh) mesh->SetEnabled(shown);
    if (outline) outline->SetEnabled(shown);
}

void Sphere::Despawn() {
    scene().pool().Return(&gameObject());
}

void Sphere::TESTING_update() {
    if (!TESTING::present()) return;
    TESTING_change();
    if (!isFirst && TESTING::trackingPoint) {
        ShowMesh(false);
        if (TESTING_trackingPoint) TESTING_trackingPoint->SetEnabled(false);
    }
}

void Sphere::TESTING_change() {
    if (trail) trail->SetEnabled(!TESTING::removeTrail);
    if (mesh) {
        mesh->SetCastShadows(!TESTING::removeShadow);
        ShowMesh(!TESTING::trackingPoint);
    }
    if (TESTING_trackingPoint) TESTING_trackingPoint->SetEnabled(TESTING::trackingPoint);
}

void Sphere::OnTriggerEnter(engine::Collider& other) {
    if (exploded) return;
    engine::GameObject& object = other.gameObject();
    Snake* owner = snake.get();
    switch (object.layer()) {
        case layers::kJump:
            ReleaseFromJump();
            break;
        // A trigger on the obstacle layer is something to collect, told apart by its LooseBall
        // component. Solid obstacles arrive through OnCollisionEnter instead.
        case layers::kObstacle:
            if (isReleased || !owner) break;
            if (object.GetComponent<LooseBall>())
                owner->HitSphereToCollect(transform().position());
            else
                owner->HitBooster(transform().position());
            break;
        case layers::kGap:
            if (isReleased) break;
            // The ball leaves the chain before the snake hears of the hit.
            FallToGap(object.transform().position());
            TraceLost("gap");
            if (owner) owner->HitObstacle();
            break;
        default:
            break;
    }
}

void Sphere::HitObstacleLayer(engine::GameObject& other) {
    Snake* owner = snake.get();
    if (isReleased) {
        if (TESTING::cheat) {
            ExplodeIn(false);
            GameStats::ringMissed = true;
            if (Player* steered = player.get()) steered->HitRingIn();
            return;
        }
        Explode();
        TraceLost("spike");
        Snake::HitSpike(scene());
        return;
    }
    if (GameStats::isFever) {
        if (auto* obstacle = other.GetComponent<Breakable>()) obstacle->Explode();
        return;
    }
    if (TESTING::cheat && owner && owner->Count() == 1) {
        if (Player* steered = player.get()) steered->CHEAT_isMoving = true;
        return;
    }
    Explode();
    TraceLost("obstacle");
    if (owner) owner->HitObstacle();
}

void Sphere::OnCollisionEnter(const engine::Collision& collision) {
    if (exploded || !collision.gameObject) return;
    switch (collision.gameObject->layer()) {
        case layers::kJump:
            HitJump();
            break;
        case layers::kObstacle:
            HitObstacleLayer(*collision.gameObject);
            break;
        default:
            if (isReleased) HitRingSurface();
            break;
    }
}

// Takes back the flag that HitObstacleLayer set for the last ball, once it is clear of the
// obstacle.
void Sphere::OnCollisionExit(const engine::Collision& collision) {
    if (!TESTING::cheat || !collision.gameObject || collision.gameObject->layer() != layers::kObstacle)
        return;
    if (Player* steered = player.get()) steered->CHEAT_isMoving = false;
}

}  // namespace hoop
