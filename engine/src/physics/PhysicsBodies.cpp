/*
 * Carries a dynamic body from creation to removal and keeps its Bullet object in step with its
 * Rigidbody. CreateBody leaves the record dirty and outside the Bullet world. UpdateBody then lets
 * RebuildCompound assemble the shape and insert the object, or calls ApplyProperties alone when
 * just the settings changed, and finally takes over a pose set by game code. DestroyBody undoes
 * this and marks the collider records as unbuilt.
 */
#include <algorithm>
#include <cmath>

#include "BulletMath.h"
#include "BulletShapes.h"
#include "PhysicsWorldImpl.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

// The dynamic bodies: one Bullet rigid body per dynamic Rigidbody, its solid colliders in one
// compound.
namespace engine {

using namespace physics_detail;

namespace {

// Bullet scales velocities by (1 - damping)^dt: this damping makes them decay as e^(-drag t).
btScalar DragToDamping(float drag) {
    // Drag 1 gives damping 0.632; over half a second Bullet multiplies by 0.368^0.5 = 0.607, which
    // is e^-0.5. The clamp turns a negative drag into no damping.
    return std::clamp(1.0f - std::exp(-drag), 0.0f, 1.0f);
}

// The bits for y and z must directly follow the one for x. A set bit gives factor 0, which stops
// motion on that axis.
btVector3 Factor(std::uint32_t constraints, std::uint32_t xBit) {
    return {constraints & xBit ? 0.0f : 1.0f, constraints & (xBit << 1) ? 0.0f : 1.0f,
            constraints & (xBit << 2) ? 0.0f : 1.0f};
}

}  // namespace

void PhysicsWorldImpl::CreateBody(Rigidbody& rigidbody) {
    auto body = std::make_unique<BodyRecord>();
    body->rigidbody = &rigidbody;
    body->compound = std::make_unique<btCompoundShape>(false);
    // The unit inertia is a placeholder: ApplyProperties sets the real one before RebuildCompound
    // inserts the body.
    btRigidBody::btRigidBodyConstructionInfo info(rigidbody.mass(), nullptr, body->compound.get(),
                                                  btVector3(1, 1, 1));
    body->object = std::make_unique<btRigidBody>(info);
    body->tag.body = body.get();
    body->tag.owner = &rigidbody;
    body->tag.dynamic = true;
    body->object->setUserPointer(&body->tag);
    // Without this flag Bullet would overwrite the body's gravity with the world's on insertion,
    // undoing the useGravity choice made in ApplyProperties.
    body->object->setFlags(body->object->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body->object->forceActivationState(DISABLE_DEACTIVATION);
    const Transform& t = rigidbody.transform();
    // Recording the starting pose keeps the first UpdateBody from taking it for a teleport.
    body->writtenPos = t.position();
    body->writtenRot = t.rotation();
    SetPose(*body->object, ToBt(body->writtenPos, body->writtenRot), true);
    body->object->setLinearVelocity(ToBt(rigidbody.velocity_));
    body->object->setAngularVelocity(ToBt(rigidbody.angularVelocity_));
    rigidbody.body_ = body.get();
    bodies_[rigidbody.serial()] = std::move(body);
}

void PhysicsWorldImpl::DestroyBody(std::map<std::uint64_t, std::unique_ptr<BodyRecord>>::iterator it) {
    BodyRecord& body = *it->second;
    // The Bullet world holds a raw pointer to the object, so it must be removed before the erase
    // at the end frees it.
    if (body.inWorld) world_->removeRigidBody(body.object.get());
    for (ColliderRecord* record : body.children) {
        record->placement = Placement::None;
        record->body = nullptr;
        record->childIndex = -1;
        record->built = false;
        record->hasPose = false;
    }
    for (ColliderRecord* record : body.triggers) {
        // Unlike compound children, attached triggers have Bullet objects of their own, which must
        // leave the world before they are freed.
        if (record->object) world_->removeRigidBody(record->object.get());
        record->object.reset();
        record->placement = Placement::None;
        record->body = nullptr;
        record->built = false;
        record->hasPose = false;
    }
    Rigidbody& rigidbody = *body.rigidbody;
    rigidbody.body_ = nullptr;
    rigidbody.velocity_ = rigidbody.angularVelocity_ = glm::vec3(0.0f);
    bodies_.erase(it);
}

void PhysicsWorldImpl::RebuildCompound(BodyRecord& body) {
    btRigidBody& object = *body.object;
    // Taking the body out drops the broadphase pairs found with the old shape and layers;
    // AddObject below has them filtered afresh.
    if (body.inWorld) world_->removeRigidBody(&object);
    auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(body.children.size()));
    body.tag.layerBits = 0;
    body.tag.collideMask = 0;
    for (std::size_t i = 0; i < body.children.size(); ++i) {
        ColliderRecord& child = *body.children[i];
        compound->addChildShape(ToBt(child.relPos, child.relRot), child.shape.get());
        // Contacts report a child index that ResolveCollider looks up in body.children, so both
        // orders must agree.
        child.childIndex = static_cast<int>(i);
        body.tag.layerBits |= LayerBit(child.layer);
        body.tag.collideMask |= MeetsMask(child);
    }
    // Bullet sweeps only convex shapes: a lone, centred child goes in without the compound, so
    // that a ball keeps its continuous collision.
    const bool lone = body.children.size() == 1 && body.children[0]->relPos == glm::vec3(0.0f) &&
                      body.children[0]->relRot == glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    // The object must switch shapes before the next line frees the old compound. The new compound
    // is kept even for a lone child, because CompoundInertia reads it.
    object.setCollisionShape(lone ? body.children[0]->shape.get() : compound.get());
    body.compound = std::move(compound);
    body.dirty = false;
    ApplyProperties(body);
    AddObject(object, body.tag);
    body.inWorld = true;
}

void PhysicsWorldImpl::ApplyProperties(BodyRecord& body) {
    const Rigidbody& rigidbody = *body.rigidbody;
    btRigidBody& object = *body.object;
    object.setMassProps(rigidbody.mass(), CompoundInertia(*body.compound, rigidbody.mass()));
    object.updateInertiaTensor();
    object.setDamping(DragToDamping(rigidbody.drag()), DragToDamping(rigidbody.angularDrag()));
    object.setGravity(rigidbody.useGravity() ? ToBt(gravity_) : btVector3(0, 0, 0));
    object.setLinearFactor(Factor(rigidbody.constraints(), kFreezePositionX));
    object.setAngularFactor(Factor(rigidbody.constraints(), kFreezeRotationX));
    float inner = 0.0f;
    // Zero stands for no radius yet. Children of 0.5 and 0.2 give 0.2, so a continuous body is
    // swept once it moves more than 0.1 in a step, with a sphere of radius 0.1.
    for (const ColliderRecord* child : body.children)
        inner = inner == 0.0f ? child->innerRadius : std::min(inner, child->innerRadius);
    if (rigidbody.continuousCollision() && inner > 0.0f) {
        object.setCcdMotionThreshold(inner * 0.5f);
        object.setCcdSweptSphereRadius(inner * 0.5f);
    } else {
        object.setCcdMotionThreshold(0.0f);
    }
    // A Bullet object has one friction and one restitution, so the first child's material serves
    // the whole body.
    ApplyMaterial(object,
                  body.children.empty() ? PhysicMaterial{} : body.children.front()->collider->material());
    body.appliedRevision = rigidbody.revision_;
    body.propertiesStale = false;
}

void PhysicsWorldImpl::UpdateBody(BodyRecord& body) {
    const Rigidbody& rigidbody = *body.rigidbody;
    // RebuildCompound applies the properties itself, so the second branch is needed only when the
    // shape is unchanged.
    if (body.dirty)
        RebuildCompound(body);
    else if (body.propertiesStale || body.appliedRevision != rigidbody.revision_)
        ApplyProperties(body);
    const Transform& t = rigidbody.transform();
    const glm::vec3 position = t.position();
    const glm::quat rotation = t.rotation();
    // Exact comparison works because the written pose is a copy of the transform's own values.
    if (position == body.writtenPos && rotation == body.writtenRot) return;
    // A non-finite pose is ignored and not recorded, so the body keeps its last good one and the
    // next call looks again.
    if (!Finite(position) || !Finite(rotation)) return;
    // Moved by game code since the body last wrote it: teleport, keeping the velocity.
    body.writtenPos = position;
    body.writtenRot = rotation;
    const btTransform pose = ToBt(position, rotation);
    body.object->setWorldTransform(pose);
    // Setting the interpolation pose too leaves no gap between the two that could be read as
    // motion.
    body.object->setInterpolationWorldTransform(pose);
}

}  // namespace engine
