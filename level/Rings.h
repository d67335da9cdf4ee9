#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {
class Collider;
class MeshRenderer;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace hoop {

class GravityAttractor;

// The target ring at a platform's end: a tilted disc with a hole that swings (and may spin or
// sway), tints its hole with the level colour, reacts to balls going in, clears away when the
// game moves on and drops when the run ends. Base of RingsBoss and RingsFunnel.
class Rings : public engine::Component {
public:
    std::string gemTemplate;
    std::string hitRing_label;
    engine::GameObject* gems = nullptr;
    GravityAttractor* attractor = nullptr;
    engine::ParticleSystem* inParticles = nullptr;
    engine::Transform* rotator = nullptr;
    engine::Transform* ring = nullptr;
    engine::MeshRenderer* hole = nullptr;
    engine::MeshRenderer* hole2 = nullptr;
    engine::Collider* checker = nullptr;
    engine::Transform* holeCenter = nullptr;
    glm::vec3 centerOffset{0.0f};
    int index = 0;
    bool sideRotation = false;
    bool ringRotation = false;

    void Start() override;
    virtual void Hit(const glm::vec3& position);
    virtual void MoveOnNext();
    virtual void Explode();
    void UpdateColor();
    void MoveDown(bool isOnRing);
};

}  // namespace hoop
