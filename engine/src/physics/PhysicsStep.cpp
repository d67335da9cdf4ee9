/*
 * Advances the physics by one frame and hands the result back to the scene. After Sync has matched
 * Bullet to the scene, Step cuts the frame into equal sub-steps; each one places the geometry that
 * moves, applies forces, runs Bullet and records touches. Only then do the new poses go back to
 * the transforms and the contact events go out. Contact speeds rely on velocities saved just
 * before each Bullet run.
 */
#include <algorithm>
#include <cmath>

#include "BulletMath.h"
#include "PhysicsWorldImpl.h"
#include "TurnSweep.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace engine {

using namespace physics_detail;

void PhysicsWorldImpl::Step(float dt) {
    // Returning before Sync leaves pending forces and velocity changes in place for the next valid
    // step.
    if (!std::isfinite(dt) || dt <= 0.0f) return;
    Sync(false);

    struct Mover {
        ColliderRecord* record;
        TurnSweep turn;
    };
    std::vector<Mover> movers;
    movers.reserve(colliders_.size());
    std::vector<ColliderRecord*> riders;
    for (auto& record : colliders_) {
        if (record->placement == Placement::Follower) {
            // A teleported follower has equal poses here and is no mover, but its posed flag still
            // keeps it awake for this one step.
            const bool moves = record->prevPos != record->targetPos || record->prevRot != record->targetRot;
            if (moves) movers.push_back({record.get(), TurnSweep(record->prevRot, record->targetRot)});
            KeepAwake(*record, moves || record->posed);
            record->posed = false;
        } else if (record->placement == Placement::AttachedTrigger) {
            riders.push_back(record.get());
        }
    }
    // No game code runs between the sub-steps: the bodies stay the same through them.
    std::vector<BodyRecord*> bodies;
    bodies.reserve(bodies_.size());
    for (auto& [serial, body] : bodies_) {
        bodies.push_back(body.get());
        // Frozen axes hold whatever velocity game code gave them.
        btRigidBody& object = *body->object;
        const btVector3 change = ToBt(body->rigidbody->pendingVelocityChange_);
        // Added once per step, unlike forces. With a linear factor of (1, 0, 1), a velocity of (1,
        // 2, 3) becomes (1, 0, 3).
        object.setLinearVelocity((object.getLinearVelocity() + change) * object.getLinearFactor());
        object.setAngularVelocity(object.getAngularVelocity() * object.getAngularFactor());
    }

    const float h = dt / static_cast<float>(subSteps_);
    for (int k = 1; k <= subSteps_; ++k) {
        // Moving geometry sweeps from its last pose to its new one; Bullet derives its velocity.
        const float f = static_cast<float>(k) / static_cast<float>(subSteps_);
        for (const Mover& mover : movers) {
            // With two sub-steps f is 0.5, then exactly 1, so the last one ends on the target
            // itself.
            const glm::vec3 position = glm::mix(mover.record->prevPos, mover.record->targetPos, f);
            mover.record->object->setWorldTransform(ToBt(position, mover.turn.At(f)));
        }
        // Bullet does not move these static objects, so each is set to the pose its body reached
        // in the sub-step before.
        for (ColliderRecord* rider : riders) PlaceAttachedTrigger(*rider);
        for (BodyRecord* body : bodies) {
            btRigidBody& object = *body->object;
            // Saved before the solver runs: afterwards a bounce has already changed them, and
            // VelocityAt would report the rebound instead of the impact.
            body->stepLinearVelocity = object.getLinearVelocity();
            body->stepAngularVelocity = object.getAngularVelocity();
            const glm::vec3 force = body->rigidbody->pendingForce_;
            // Bullet clears forces after each stepSimulation, so the force is applied again every
            // sub-step and acts over the whole dt.
            if (force != glm::vec3(0.0f)) object.applyCentralForce(ToBt(force));
        }
        // Zero maximum sub-steps makes Bullet take one step of length h, without its own time
        // accumulator.
        world_->stepSimulation(h, 0, h);
        // Gathered every sub-step, so a touch that ends before the last one still counts.
        GatherContacts();
    }

    for (const Mover& mover : movers) {
        mover.record->prevPos = mover.record->targetPos;
        mover.record->prevRot = mover.record->targetRot;
    }
    // Covers kinematic bodies too, which have no BodyRecord: their forces must not pile up until
    // they turn dynamic.
    for (auto& [serial, rigidbody] : rigidbodies_)
        rigidbody->pendingForce_ = rigidbody->pendingVelocityChange_ = glm::vec3(0.0f);
    WriteBack();
    // Last, because handlers are game code: they see the new poses, and no loop here still holds
    // record pointers.
    ContactTracker::Deliver(contacts_.FinishStep());
}

void PhysicsWorldImpl::KeepAwake(ColliderRecord& record, bool awake) {
    // A sleeping kinematic object still touches awake bodies, but Bullet neither saves its
    // motion nor refreshes its bounds. Asleep, it stands still: no speed left from its last move.
    btRigidBody& object = *record.object;
    const bool asleep = object.getActivationState() == ISLAND_SLEEPING;
    if (awake && asleep) {
        object.forceActivationState(DISABLE_DEACTIVATION);
    } else if (!awake && !asleep) {
        SetPose(object, object.getWorldTransform(), true);
        // Forced, because setActivationState ignores a change away from DISABLE_DEACTIVATION.
        object.forceActivationState(ISLAND_SLEEPING);
    }
}

void PhysicsWorldImpl::GatherContacts() {
    btBroadphasePairArray& pairs = broadphase_->getOverlappingPairCache()->getOverlappingPairArray();
    btManifoldArray manifolds;
    for (int i = 0; i < pairs.size(); ++i) {
        // A pair without an algorithm has not been through the narrowphase and has no contacts.
        if (!pairs[i].m_algorithm) continue;
        // getAllContactManifolds appends, so the last pair's manifolds must go first.
        manifolds.resize(0);
        pairs[i].m_algorithm->getAllContactManifolds(manifolds);
        for (int m = 0; m < manifolds.size(); ++m) {
            const btPersistentManifold& manifold = *manifolds[m];
            const ObjectTag* tagA = TagOf(manifold.getBody0());
            const ObjectTag* tagB = TagOf(manifold.getBody1());
            if (!tagA || !tagB) continue;
            for (int p = 0; p < manifold.getNumContacts(); ++p) {
                const btManifoldPoint& point = manifold.getContactPoint(p);
                // Manifolds also keep points whose surfaces are still apart; the distance is
                // negative when they overlap.
                if (point.getDistance() > kTouchDistance) continue;
                ColliderRecord* a = ResolveCollider(*tagA, point.m_index0);
                ColliderRecord* b = ResolveCollider(*tagB, point.m_index1);
                if (!a || !b || a == b || !LayersMeet(*a, *b)) continue;
                // Only a step's first contact of a pair is kept, and trigger events carry none.
                if (contacts_.TouchedThisStep(*a->collider, *b->collider)) continue;
                const bool trigger = a->collider->isTrigger() || b->collider->isTrigger();
                ContactSample sample;
                if (!trigger) {
                    sample.point = ToGlm((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
                    sample.normal = ToGlm(point.m_normalWorldOnB);
                    // Velocity of B as seen from A: if A falls at (0, -3, 0) onto a resting B,
                    // this is (0, 3, 0), along the normal, which points from B to A.
                    sample.relativeVelocity =
                        VelocityAt(*tagB, sample.point) - VelocityAt(*tagA, sample.point);
                }
                contacts_.Touch(*a->collider, *b->collider, trigger, sample);
            }
        }
    }
}

glm::vec3 PhysicsWorldImpl::VelocityAt(const ObjectTag& tag, const glm::vec3& point) const {
    if (tag.body) {
        const btVector3 arm = ToBt(point) - tag.body->object->getCenterOfMassPosition();
        // Spin adds to the speed off centre: turning at (0, 0, 2) with an arm of (0, -1, 0) adds
        // (2, 0, 0).
        return ToGlm(tag.body->stepLinearVelocity + tag.body->stepAngularVelocity.cross(arm));
    }
    if (!tag.collider || !tag.collider->object) return glm::vec3(0.0f);
    const btRigidBody& object = *tag.collider->object;
    // The live velocity serves here, since the solver does not change that of kinematic or static
    // objects.
    return ToGlm(object.getVelocityInLocalPoint(ToBt(point) - object.getCenterOfMassPosition()));
}

void PhysicsWorldImpl::WriteBack() {
    // Parents first: a child's world pose depends on its parent's.
    std::vector<std::pair<int, BodyRecord*>> order;
    for (auto& [serial, body] : bodies_) {
        if (!body->inWorld) continue;
        int depth = 0;
        for (const Transform* t = body->rigidbody->transform().parent(); t; t = t->parent()) ++depth;
        order.emplace_back(depth, body.get());
    }
    // Stable, so bodies of equal depth stay in serial order and every run writes them alike.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [depth, body] : order) {
        const btTransform& pose = body->object->getWorldTransform();
        Transform& t = body->rigidbody->transform();
        t.SetPosition(ToGlm(pose.getOrigin()));
        t.SetRotation(ToGlm(pose.getRotation()));
        // Read back from the transform, not from Bullet, because storing a world pose under a
        // parent can round it.
        body->writtenPos = t.position();
        body->writtenRot = t.rotation();
    }
}

}  // namespace engine
