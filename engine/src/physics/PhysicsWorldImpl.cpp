#include "PhysicsWorldImpl.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "BulletMath.h"
#include "BulletShapes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

using namespace physics_detail;

namespace {

// Scale applies first, then rotation, then translation, so a point in the child's space comes out
// in its parent's.
glm::mat4 LocalMatrix(const Transform& t) {
    return glm::translate(glm::mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
           glm::scale(glm::mat4(1.0f), t.localScale());
}

// The collider's pose in its body's frame, from local values only: exact, and the same wherever
// the body is, so that an unchanged child never looks moved.
void RelativePose(const Collider& collider, const Rigidbody& owner, glm::vec3& position,
                  glm::quat& rotation) {
    // Climbs from the collider up to, but not including, the body, putting each parent's matrix on
    // the left. Rotation is gathered apart from the matrix, which also holds scale. With a body
    // scale of 2 and a child at local x = 1 with its centre at zero, the position is x = 2. On the
    // body's own object the loop does not run, and the result is the scaled centre with no
    // rotation.
    const Transform* bodyTransform = &owner.transform();
    glm::mat4 chain(1.0f);
    rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    for (const Transform* t = &collider.transform(); t && t != bodyTransform; t = t->parent()) {
        chain = LocalMatrix(*t) * chain;
        rotation = t->localRotation() * rotation;
    }
    // Bullet bodies carry no scale: the body's own scale goes into the offset (and the shape).
    position = bodyTransform->lossyScale() * glm::vec3(chain * glm::vec4(collider.center(), 1.0f));
}

// `scale` is the transform's lossy scale, which the caller has at hand.
void WorldPose(const Collider& collider, const glm::vec3& scale, glm::vec3& position, glm::quat& rotation) {
    const Transform& t = collider.transform();
    rotation = t.rotation();
    position = t.position() + rotation * (collider.center() * scale);
}

}  // namespace

PhysicsWorldImpl::PhysicsWorldImpl(PhysicsWorld& facade, Scene& scene) : facade_(facade), scene_(scene) {
    InstallBulletHooks();
    configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
    boxSphere_.m_swapped = true;
    dispatcher_->registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox_);
    dispatcher_->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere_);
    sphereHull_ = SphereHullAlgorithm::Register(*configuration_, *dispatcher_);
    // Chain balls and the turning ring move a little every sub-step: with Bullet's 5 cm of slack
    // round each moving box they leave it every other sub-step, and each exit re-queries both
    // trees. 12 cm halves those exits for few more (cheaply rejected) pairs. Bullet keeps this
    // for the whole process; every world sets the same.
    gDbvtMargin = 0.12f;
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get());
    world_->setGravity(ToBt(gravity_));
    // Push penetrations apart by position alone: balls placed into geometry by game code must
    // not gain speed from it, and a bounce must not gain energy.
    world_->getSolverInfo().m_splitImpulse = true;
    world_->getSolverInfo().m_splitImpulsePenetrationThreshold = 0.0f;
    // Most geometry never moves: Bullet refreshes the bounds of awake objects only, and a
    // follower sleeps through every step it stands still (see Step).
    world_->setForceUpdateAllAabbs(false);
}

PhysicsWorldImpl::~PhysicsWorldImpl() {
    for (auto& record : colliders_) {
        if (record->object) world_->removeRigidBody(record->object.get());
        record->collider->world_ = nullptr;
    }
    for (auto& [serial, body] : bodies_) {
        if (body->inWorld) world_->removeRigidBody(body->object.get());
        body->rigidbody->body_ = nullptr;
    }
    for (auto& [serial, rigidbody] : rigidbodies_) rigidbody->world_ = nullptr;
    colliders_.clear();
    bodies_.clear();
}

std::vector<std::unique_ptr<ColliderRecord>>::iterator PhysicsWorldImpl::ColliderAt(std::uint64_t serial) {
    return std::lower_bound(
        colliders_.begin(), colliders_.end(), serial,
        [](const auto& record, std::uint64_t s) { return record->collider->serial() < s; });
}

void PhysicsWorldImpl::AddCollider(Collider& collider) {
    auto record = std::make_unique<ColliderRecord>();
    record->collider = &collider;
    record->matrix = &matrix_;
    auto at = ColliderAt(collider.serial());
    if (at != colliders_.end() && (*at)->collider->serial() == collider.serial())
        *at = std::move(record);
    else
        colliders_.insert(at, std::move(record));
    collider.world_ = &facade_;
}

void PhysicsWorldImpl::RemoveCollider(Collider& collider) {
    contacts_.Forget(collider);
    collider.world_ = nullptr;
    auto it = ColliderAt(collider.serial());
    if (it == colliders_.end() || (*it)->collider->serial() != collider.serial()) return;
    Unplace(**it);
    colliders_.erase(it);
}

void PhysicsWorldImpl::AddRigidbody(Rigidbody& rigidbody) {
    ownersStale_ = true;
    if (rigidbodies_.emplace(rigidbody.serial(), &rigidbody).second) ++bodyHolders_[&rigidbody.gameObject()];
    rigidbody.world_ = &facade_;
}

void PhysicsWorldImpl::RemoveRigidbody(Rigidbody& rigidbody) {
    if (auto it = bodies_.find(rigidbody.serial()); it != bodies_.end()) DestroyBody(it);
    if (rigidbodies_.erase(rigidbody.serial()) != 0) {
        auto holder = bodyHolders_.find(&rigidbody.gameObject());
        if (--holder->second == 0) bodyHolders_.erase(holder);
    }
    rigidbody.world_ = nullptr;
    ownersStale_ = true;
    rigidbody.velocity_ = rigidbody.angularVelocity_ = glm::vec3(0.0f);
    rigidbody.pendingForce_ = rigidbody.pendingVelocityChange_ = glm::vec3(0.0f);
    rigidbody.teleportRequested_ = false;
}

void PhysicsWorldImpl::OnObjectDestroyed(GameObject& object) {
    contacts_.Drop(object);
}

// A gravity with a NaN or infinite component is ignored and the old one stays. Bullet stores
// gravity in each body and skips sleeping ones when the world's value changes, so every body is
// also marked stale.
void PhysicsWorldImpl::SetGravity(const glm::vec3& gravity) {
    if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y) || !std::isfinite(gravity.z)) return;
    gravity_ = gravity;
    world_->setGravity(ToBt(gravity));
    for (auto& [serial, body] : bodies_) body->propertiesStale = true;
}

// Out-of-range values are pulled in, not refused: 0 becomes 1 and 40 becomes 16.
void PhysicsWorldImpl::SetSubSteps(int subSteps) {
    subSteps_ = std::clamp(subSteps, 1, 16);
}

// An unchanged pair returns early because a real change makes the next Sync rebuild every
// collider.
void PhysicsWorldImpl::SetLayerCollision(int a, int b, bool collide) {
    if (matrix_.Collide(a, b) == collide) return;
    matrix_.Set(a, b, collide);
    matrixChanged_ = true;
}

void PhysicsWorldImpl::AddObject(btRigidBody& object, const ObjectTag& tag) {
    // The solver sees only real contacts: speculative ones would eat the bounce of a body that
    // arrives within the contact margin.
    object.setContactProcessingThreshold(0.0f);
    // The group and mask repeat the layers for Bullet's own swept-collision filtering.
    world_->addRigidBody(&object, static_cast<int>(tag.layerBits), static_cast<int>(tag.collideMask));
}

Rigidbody* PhysicsWorldImpl::BodyAbove(const Collider& collider) const {
    for (const Transform* t = &collider.transform(); t; t = t->parent()) {
        if (!bodyHolders_.count(&t->gameObject())) continue;
        for (const auto& component : t->gameObject().components())
            if (auto* body = dynamic_cast<Rigidbody*>(component.get()); body && body->world()) return body;
    }
    return nullptr;
}

Rigidbody* PhysicsWorldImpl::AttachedBody(ColliderRecord& record) {
    if (!record.attachedKnown) {
        record.attached = BodyAbove(*record.collider);
        record.attachedKnown = true;
    }
    return record.attached;
}

void PhysicsWorldImpl::Sync(bool placeFollowers) {
    if (matrixChanged_) {
        for (auto& record : colliders_) record->built = false;
        matrixChanged_ = false;
    }
    if (ownersStale_ || ownersHierarchy_ != scene_.hierarchyRevision()) {
        for (auto& record : colliders_) record->attachedKnown = false;
        ownersStale_ = false;
        ownersHierarchy_ = scene_.hierarchyRevision();
    }
    for (auto& [serial, rigidbody] : rigidbodies_) {
        auto it = bodies_.find(serial);
        if (!rigidbody->isKinematic() && it == bodies_.end())
            CreateBody(*rigidbody);
        else if (rigidbody->isKinematic() && it != bodies_.end())
            DestroyBody(it);
    }
    for (auto& record : colliders_) UpdateCollider(*record);
    ForgetResizedContacts();
    for (auto& [serial, body] : bodies_) {
        UpdateBody(*body);
        if (placeFollowers && body->inWorld) world_->updateSingleAabb(body->object.get());
    }
    for (auto& record : colliders_) {
        if (record->placement == Placement::Follower)
            UpdateFollowerTarget(*record, placeFollowers);
        else if (record->placement == Placement::AttachedTrigger)
            PlaceAttachedTrigger(*record);
        if (placeFollowers && record->object) world_->updateSingleAabb(record->object.get());
    }
    for (auto& [serial, rigidbody] : rigidbodies_) rigidbody->teleportRequested_ = false;
}

// Undoes whichever placement the record has and leaves it at None. The shape itself stays in the
// record until UpdateCollider replaces it or the record is erased.
void PhysicsWorldImpl::Unplace(ColliderRecord& record) {
    // The object leaves the world before it is freed, as Bullet holds a plain pointer to it.
    if (record.object) {
        world_->removeRigidBody(record.object.get());
        record.object.reset();
    }
    record.tag = ObjectTag{};
    if (record.body) {
        // The current placement tells which list holds the record, so it must not be reset before
        // this point.
        auto& list = record.placement == Placement::Compound ? record.body->children : record.body->triggers;
        list.erase(std::remove(list.begin(), list.end(), &record), list.end());
        if (record.placement == Placement::Compound) {
            // Keep the compound valid until its rebuild: the shape is about to go.
            if (record.shape) {
                record.body->compound->removeChildShape(record.shape.get());
                // A body may use a child's shape directly instead of the compound; it is switched
                // back so that it does not keep a pointer to a freed shape.
                if (record.body->object->getCollisionShape() == record.shape.get())
                    record.body->object->setCollisionShape(record.body->compound.get());
            }
            record.body->dirty = true;
        }
        record.body = nullptr;
    }
    // A follower keeps its previous pose through a rebuild, so a change of shape in mid-motion
    // does not lose that motion. Any other placement makes the pose meaningless.
    if (record.placement != Placement::Follower) record.hasPose = false;
    record.placement = Placement::None;
    record.childIndex = -1;
}

void PhysicsWorldImpl::UpdateCollider(ColliderRecord& record) {
    Collider& collider = *record.collider;
    Rigidbody* owner = AttachedBody(record);
    BodyRecord* body = owner ? owner->body_ : nullptr;
    const Placement want = !body ? Placement::Follower
                                 : (collider.isTrigger() ? Placement::AttachedTrigger : Placement::Compound);
    // A built record's scale is always the safe one of the scale it last saw: an equal scale
    // needs no second look.
    const glm::vec3 lossy = collider.transform().lossyScale();
    const glm::vec3 scale = record.built && lossy == record.worldScale ? record.builtScale : SafeScale(lossy);
    record.worldScale = lossy;
    const bool likeDynamic = !body && owner && owner->kinematicCollisions();
    const bool sameBuild = record.built && record.owner == owner && record.intended == want &&
                           record.builtRevision == collider.revision() &&
                           record.tag.collidesLikeDynamic == likeDynamic;
    if (sameBuild && record.builtScale != scale && record.shape && collider.shape() == ColliderShape::Sphere)
        ResizeSphere(record, scale);
    if (sameBuild && record.builtScale == scale) {
        if (record.body) {
            glm::vec3 position;
            glm::quat rotation;
            RelativePose(collider, *owner, position, rotation);
            if (position != record.relPos || rotation != record.relRot) {
                record.relPos = position;
                record.relRot = rotation;
                if (record.placement == Placement::Compound) record.body->dirty = true;
            }
        }
        return;
    }

    Unplace(record);
    record.built = true;
    record.builtRevision = collider.revision();
    record.builtScale = scale;
    record.owner = owner;
    record.intended = want;
    record.layer = collider.gameObject().layer();
    record.excludeLayers = collider.excludeLayers();
    BuiltShape built = BuildShape(collider, scale, want == Placement::Compound, record.mesh);
    record.shape = std::move(built.shape);
    record.innerRadius = built.innerRadius;
    if (!record.shape) return;
    record.shape->setUserPointer(&record);
    record.placement = want;
    if (want == Placement::Follower) {
        PlaceSingle(record);
        return;
    }
    record.body = body;
    RelativePose(collider, *owner, record.relPos, record.relRot);
    if (want == Placement::AttachedTrigger) {
        body->triggers.push_back(&record);
        PlaceSingle(record);
        return;
    }
    auto& children = body->children;
    auto at = std::lower_bound(children.begin(), children.end(), &record,
                               [](const ColliderRecord* a, const ColliderRecord* b) {
                                   return a->collider->serial() < b->collider->serial();
                               });
    children.insert(at, &record);
    body->dirty = true;
}

// A shrinking or growing ball keeps its Bullet object and its broadphase entry: rebuilding it
// would re-insert it and search both trees for its pairs, step after step.
void PhysicsWorldImpl::ResizeSphere(ColliderRecord& record, const glm::vec3& scale) {
    const float radius = SphereRadius(static_cast<const SphereCollider&>(*record.collider), scale);
    static_cast<btSphereShape&>(*record.shape).setUnscaledRadius(radius);
    record.innerRadius = radius;
    record.builtScale = scale;
    // Its pairs stay, but their contact points were measured on the old surface and would hold
    // it where that surface touched: they are measured afresh at the next step.
    resized_.push_back(record.placement == Placement::Compound ? record.body->object.get()
                                                               : record.object.get());
    if (record.placement == Placement::Compound) {
        // Its inertia and swept radius follow the size.
        record.body->compound->recalculateLocalAabb();
        record.body->propertiesStale = true;
    } else {
        // Awake for the next step, which refreshes its bounds.
        record.posed = true;
    }
}

// One walk over the manifolds for all the balls resized in a Sync, which often shrink together.
// Nothing between their resizing and this reads a manifold.
void PhysicsWorldImpl::ForgetResizedContacts() {
    if (resized_.empty()) return;
    auto resized = [&](const btCollisionObject* object) {
        return std::find(resized_.begin(), resized_.end(), object) != resized_.end();
    };
    for (int m = 0; m < dispatcher_->getNumManifolds(); ++m) {
        btPersistentManifold& manifold = *dispatcher_->getManifoldByIndexInternal(m);
        if (resized(manifold.getBody0()) || resized(manifold.getBody1())) manifold.clearManifold();
    }
    resized_.clear();
}

void PhysicsWorldImpl::PlaceSingle(ColliderRecord& record) {
    const Collider& collider = *record.collider;
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, record.shape.get());
    record.object = std::make_unique<btRigidBody>(info);
    btRigidBody& object = *record.object;
    // A trigger pushes nothing and its events carry no contact, so its speed is never needed:
    // as static geometry that we place, it spares Bullet deriving that speed every sub-step.
    int flags = object.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (collider.isTrigger())
        flags |= btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE;
    else
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    object.setCollisionFlags(flags);
    object.forceActivationState(DISABLE_DEACTIVATION);
    ApplyMaterial(object, collider.material());
    record.tag = ObjectTag{};
    record.tag.collider = &record;
    record.tag.layerBits = LayerBit(record.layer);
    record.tag.collideMask = MeetsMask(record);
    record.tag.owner = record.owner;
    record.tag.collidesLikeDynamic =
        record.placement == Placement::Follower && record.owner && record.owner->kinematicCollisions();
    record.tag.trigger = collider.isTrigger();
    object.setUserPointer(&record.tag);
    if (record.placement == Placement::AttachedTrigger) {
        PlaceAttachedTrigger(record);
    } else {
        if (!record.hasPose) {
            WorldPose(collider, record.worldScale, record.prevPos, record.prevRot);
            record.targetPos = record.prevPos;
            record.targetRot = record.prevRot;
            record.hasPose = true;
        }
        SetPose(object, ToBt(record.prevPos, record.prevRot), true);
    }
    record.posed = true;
    AddObject(object, record.tag);
}

// Uses the body's Bullet pose, not its scene transform. The body's scale is already in relPos, so
// a body at (10, 0, 0) without rotation and an offset of (0, 1, 0) put the trigger at (10, 1, 0).
void PhysicsWorldImpl::PlaceAttachedTrigger(ColliderRecord& record) {
    const btTransform pose = record.body->object->getWorldTransform() * ToBt(record.relPos, record.relRot);
    SetPose(*record.object, pose, true);
}

void PhysicsWorldImpl::UpdateFollowerTarget(ColliderRecord& record, bool placeNow) {
    glm::vec3 position;
    glm::quat rotation;
    WorldPose(*record.collider, record.worldScale, position, rotation);
    if (!Finite(position) || !Finite(rotation)) return;  // a broken transform: stay where it was
    record.targetPos = position;
    record.targetRot = rotation;
    const bool jump = (record.owner && record.owner->teleportRequested_) ||
                      glm::distance(record.prevPos, record.targetPos) > kTeleportDistance ||
                      TurnsFurtherThanTeleport(record.prevRot, record.targetRot);
    if (jump) {
        record.prevPos = record.targetPos;
        record.prevRot = record.targetRot;
        SetPose(*record.object, ToBt(record.targetPos, record.targetRot), true);
        record.posed = true;
    } else if (placeNow) {
        // Only the pose: the step still moves it from its previous pose, at its real speed.
        record.object->setWorldTransform(ToBt(record.targetPos, record.targetRot));
        record.posed = true;
    }
}

}  // namespace engine
