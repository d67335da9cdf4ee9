#pragma once
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/PhysicsWorld.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

// What the world keeps for each registered collider and dynamic body. Private to the physics
// sources: these are the only places that hold Bullet objects.
namespace engine::physics_detail {

struct ColliderRecord;
struct BodyRecord;

// Contacts closer than this count as touching.
constexpr float kTouchDistance = 0.01f;

// A follower that jumps further than this in one step was placed, not moved: it pushes nothing.
constexpr float kTeleportDistance = 1.0f;
// ... or that turns further than 45 degrees: its two rotations' quaternions then have a |dot| of
// at most cos(22.5 degrees). This float is that bound exactly as 2 acos(|dot|) > 0.7853982f
// draws it, for every float, without the arc cosine.
constexpr float kTeleportCos = 0x1.d906bcp-1f;

inline bool TurnsFurtherThanTeleport(const glm::quat& from, const glm::quat& to) {
    return std::abs(glm::dot(from, to)) <= kTeleportCos;
}

class LayerMatrix {
  public:
    LayerMatrix() { rows_.fill(kAllLayers); }
    std::uint32_t Row(int layer) const { return LayerBit(layer) ? rows_[layer] : 0u; }
    bool Collide(int a, int b) const { return (Row(a) & LayerBit(b)) != 0; }
    void Set(int a, int b, bool collide) {
        if (!LayerBit(a) || !LayerBit(b)) return;
        if (collide) {
            rows_[a] |= LayerBit(b);
            rows_[b] |= LayerBit(a);
        } else {
            rows_[a] &= ~LayerBit(b);
            rows_[b] &= ~LayerBit(a);
        }
    }

  private:
    std::array<std::uint32_t, kLayerCount> rows_;
};

// What the broadphase filter knows of one Bullet object (its user pointer).
struct ObjectTag {
    ColliderRecord* collider = nullptr;  // an object carrying one collider
    BodyRecord* body = nullptr;          // a dynamic body's compound
    std::uint32_t layerBits = 0;         // layers of its colliders
    std::uint32_t collideMask = 0;       // layers those collide with
    const Rigidbody* owner = nullptr;    // the Rigidbody its colliders belong to, if any
    bool dynamic = false;
    bool collidesLikeDynamic = false;  // a kinematic body that hears static and kinematic geometry
    bool trigger = false;
};

// A triangle mesh kept between rebuilds, so that a change of scale only re-wraps it.
struct MeshData {
    std::uint32_t revision = 0;
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> arrays;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
};

enum class Placement {
    None,             // not in Bullet (no usable shape yet)
    Follower,         // its own kinematic object that follows the collider's transform
    AttachedTrigger,  // its own object riding a dynamic body (triggers cannot share a compound)
    Compound,         // a child of a dynamic body's compound
};

struct ColliderRecord {
    Collider* collider = nullptr;
    const LayerMatrix* matrix = nullptr;
    // Its attachedRigidbody(), kept until a body joins or leaves or the hierarchy changes:
    // finding it walks the ancestors' components.
    Rigidbody* attached = nullptr;
    bool attachedKnown = false;

    // What the current Bullet state was built from; any difference rebuilds it.
    bool built = false;
    std::uint32_t builtRevision = 0;
    glm::vec3 builtScale{1.0f};
    const Rigidbody* owner = nullptr;
    Placement intended = Placement::None;
    // Where it is now: the intended placement, or None while its shape is unusable.
    Placement placement = Placement::None;
    BodyRecord* body = nullptr;  // Compound and AttachedTrigger
    int layer = 0;
    std::uint32_t excludeLayers = 0;  // the collider's, as built
    // Its transform's lossy scale as the last Sync found it: the pose needs it too.
    glm::vec3 worldScale{1.0f};

    std::unique_ptr<MeshData> mesh;
    std::unique_ptr<btCollisionShape> shape;  // user pointer: this record
    float innerRadius = 0.0f;                 // for swept collision

    std::unique_ptr<btRigidBody> object;  // Follower and AttachedTrigger
    ObjectTag tag;
    // Follower motion through one step, from its pose at the previous step to the current one.
    bool hasPose = false;
    glm::vec3 prevPos{0.0f};
    glm::quat prevRot{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 targetPos{0.0f};
    glm::quat targetRot{1.0f, 0.0f, 0.0f, 0.0f};
    // Placed outside a step's sweep since the last step: it must be awake for the next one.
    bool posed = true;

    // Pose relative to the body (Compound and AttachedTrigger).
    glm::vec3 relPos{0.0f};
    glm::quat relRot{1.0f, 0.0f, 0.0f, 0.0f};
    int childIndex = -1;
};

struct BodyRecord {
    Rigidbody* rigidbody = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> object;
    ObjectTag tag;
    std::vector<ColliderRecord*> children;  // in compound order
    std::vector<ColliderRecord*> triggers;
    bool inWorld = false;
    bool dirty = true;  // the compound must be rebuilt
    std::uint32_t appliedRevision = 0;
    bool propertiesStale = true;  // re-apply mass, drag, gravity... even at the same revision
    // The transform pose the body last wrote or read: a different one is a teleport.
    glm::vec3 writtenPos{0.0f};
    glm::quat writtenRot{1.0f, 0.0f, 0.0f, 0.0f};
    // Velocities before the current sub-step, for the relative velocity of new contacts.
    btVector3 stepLinearVelocity{0, 0, 0};
    btVector3 stepAngularVelocity{0, 0, 0};
};

// The layers a built collider touches: its layer's matrix row less the ones it excludes.
inline std::uint32_t MeetsMask(const ColliderRecord& record) {
    return record.matrix->Row(record.layer) & ~record.excludeLayers;
}

// Whether two built colliders' layers let them touch, seen from both sides.
inline bool LayersMeet(const ColliderRecord& a, const ColliderRecord& b) {
    return (MeetsMask(a) & LayerBit(b.layer)) != 0 && (MeetsMask(b) & LayerBit(a.layer)) != 0;
}

inline const ObjectTag* TagOf(const btCollisionObject* object) {
    return object ? static_cast<const ObjectTag*>(object->getUserPointer()) : nullptr;
}

// The collider behind a contact or hit on a tagged object; `index` is the compound child.
inline ColliderRecord* ResolveCollider(const ObjectTag& tag, int index) {
    if (tag.collider) return tag.collider;
    if (!tag.body) return nullptr;
    const auto& children = tag.body->children;
    if (index >= 0 && index < static_cast<int>(children.size())) return children[index];
    return children.size() == 1 ? children.front() : nullptr;
}

}  // namespace engine::physics_detail
