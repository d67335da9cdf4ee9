#pragma once
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class MeshRenderer;
class TrailRenderer;
class Rigidbody;
class SphereCollider;
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace hoop {

class Player;
class Snake;

// One ball of a snake: a pooled physics body that classifies its contacts by the other object's
// layer and its own state, and reports them to its snake or player. It keeps no score.
// States: in the chain (layer 11, or 10 as the lead) -> on the ramp -> launched -> on a ring
// surface; any of them can end it (burst, in the ring, missed, fallen into a gap). An ended ball
// ignores every contact and goes back to the pool after its delay.
class Sphere : public engine::Component {
  public:
    static constexpr float kLaunchUp = 7.0f;  // launch velocity (0, 7, 7)
    static constexpr float kLaunchForward = 7.0f;
    static constexpr float kBurstDespawnDelay = 0.5f;
    static constexpr float kGapDespawnDelay = 2.5f;
    static constexpr int kFallingQueue = 1995;  // just before the opaque queue
    static constexpr float kRadius = 0.25f;
    // A launched ball is judged (in or beside the ring, or burst) well within this many seconds
    // of its launch; one that is not by then rests or flies where no judge reaches and counts as
    // missed, so that its platform still ends.
    static constexpr float kJudgedWithin = 6.0f;

    // Settings, filled in by the ball template.
    engine::MeshRenderer* mesh = nullptr;  // on the child whose local position the fly-in animates
    engine::TrailRenderer* trail = nullptr;
    engine::Rigidbody* rigid = nullptr;
    engine::SphereCollider* coll = nullptr;
    engine::ParticleSystem* explodeParticles = nullptr;  // also its renderer: it takes the ball material
    engine::ParticleSystem* feverParticles = nullptr;
    engine::SpriteRenderer* TESTING_trackingPoint = nullptr;
    engine::SpriteRenderer* outline = nullptr;  // shown and hidden with the mesh

    // Run-time state.
    // The snake and player of this life, null once their objects are gone (a snake whose chain
    // empties is destroyed while its launched balls still fly).
    engine::Ref<Snake> snake;
    engine::Ref<Player> player;
    bool isFirst = false;
    bool isReleased = false;
    bool isOnJump = false;
    bool isOnRing = false;
    bool exploded = false;
    // Made on top of the ball before it and not yet pulled off by the rope: out of the physics
    // world (see Fold).
    bool folded = false;
    glm::vec3 originPos{0.0f};  // where the ball touched the ramp

    void Reset(Snake* onSnake);
    void SetFirst();
    // A new ball made where the ball before it stands waits there, on the slack rope, until the
    // chain pulls it off. Many at once (a level that starts with hundreds) would pile up on one
    // point, where every pair of them costs the physics world work although balls never touch
    // balls; so a waiting ball keeps its collider off until UpdatePosition moves it or it
    // leaves the chain as a body of its own.
    void Fold();
    void UpdatePosition(const glm::vec3& position);
    void HitJump();
    void ReleaseFromJump();
    // Launches a ball of the chain from `at` as the launch trigger would: for a ball the chain
    // carried past the trigger between two physics steps (a long frame), or that never met the
    // ramp.
    void LaunchFrom(const glm::vec3& at);
    void HitRingSurface();
    void Explode();
    void ExplodeIn(bool missed);
    void FallToGap(const glm::vec3& gapPosition);
    void Stick(engine::Transform& toStick);  // nothing in the game calls it
    void Despawn();
    // Out of the chain: a body of its own under gravity.
    void BecomeSimulated();
    void TESTING_update();
    void TESTING_change();

    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

  private:
    void Unfold();
    void ShowMesh(bool shown);
    // The steps every ending shares; false when the ball had already ended.
    bool BeginEnding();
    void ScheduleDespawn(float delay);
    void HitObstacleLayer(engine::GameObject& other);
    // Still unjudged kJudgedWithin after the launch: a miss.
    void JudgeOverdue();
};

}  // namespace hoop
