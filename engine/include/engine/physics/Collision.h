#pragma once
#include <glm/glm.hpp>

namespace engine {

class GameObject;
class Collider;
class Rigidbody;

// What a component hears about one collision, seen from its own side.
struct Collision {
    GameObject* gameObject = nullptr;  // the other collider's object
    Collider* collider = nullptr;      // the other collider
    Rigidbody* rigidbody = nullptr;    // the body the other collider belongs to, if any
    glm::vec3 point{0.0f};             // a contact point, world space
    glm::vec3 normal{0.0f};            // unit, from the other collider towards this one
    // The other's velocity minus this one's at the contact point, as the contact began
    // (a ball falling at 5 onto a floor sees (0, 5, 0)).
    glm::vec3 relativeVelocity{0.0f};
};

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // unit, facing the ray
    float distance = 0.0f;   // from the ray's origin
};

}  // namespace engine
