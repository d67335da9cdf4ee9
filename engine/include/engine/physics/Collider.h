#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

// Surface values of a collider. Two touching surfaces use the average of their values; a
// dynamic body made of several colliders uses its first collider's.
struct PhysicMaterial {
    float friction = 0.6f;    // Coulomb coefficient
    float bounciness = 0.0f;  // 0 = no bounce, 1 = elastic
};

enum class ColliderShape { Box, Sphere, Capsule, ConvexHull, Mesh };

// Base of the contact shapes. A collider joins its scene's PhysicsWorld when it is enabled on an
// active object and leaves it when disabled or deactivated (so a pooled object leaves with it).
// Its placement is the object's world pose plus `center` (scaled); its size follows the object's
// lossy scale. It belongs to the nearest Rigidbody on its object or an ancestor; without one it
// is static geometry that still follows its transform when game code moves it.
// The layer is the object's own layer (GameObject::SetLayer re-filters it at the next step).
class Collider : public Component {
  public:
    ~Collider() override;

    virtual ColliderShape shape() const = 0;

    // A trigger reports overlaps (OnTriggerEnter/Exit) and pushes nothing.
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    // Offset of the shape's centre in the object's local space.
    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& center);
    const PhysicMaterial& material() const { return material_; }
    void SetMaterial(const PhysicMaterial& material);
    // Layers this collider never touches, whatever the layer matrix says (bit masks, as
    // LayerMask makes): for one object that is done with some volumes while the rest of its layer
    // still meets them. Queries ignore it. Default none.
    std::uint32_t excludeLayers() const { return excludeLayers_; }
    void SetExcludeLayers(std::uint32_t layers);

    // The registered Rigidbody this collider moves with, or null for static geometry.
    Rigidbody* attachedRigidbody() const;
    PhysicsWorld* world() const { return world_; }

    // Stable creation number: orders contact events and query results deterministically.
    std::uint64_t serial() const { return serial_; }
    // Bumped by every change of shape, trigger flag, centre, material, layer or excluded layers.
    std::uint32_t revision() const { return revision_; }
    // Bumped by changes of the shape's own values (size, radius, points, triangles).
    std::uint32_t shapeRevision() const { return shapeRevision_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnLayerChanged() override;

  protected:
    Collider();
    void MarkShapeChanged() {
        ++shapeRevision_;
        MarkChanged();
    }

  private:
    friend class PhysicsWorldImpl;

    void MarkChanged() { ++revision_; }

    PhysicsWorld* world_ = nullptr;  // set while registered
    std::uint64_t serial_;
    std::uint32_t revision_ = 0;
    std::uint32_t shapeRevision_ = 0;
    glm::vec3 center_{0.0f};
    PhysicMaterial material_;
    std::uint32_t excludeLayers_ = 0;
    bool isTrigger_ = false;
};

}  // namespace engine
