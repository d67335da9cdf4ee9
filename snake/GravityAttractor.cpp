/*
 * Keeps a set of the balls inside the trigger volume, filled and emptied by the trigger callbacks,
 * and on each update accelerates them towards the centre.
 */
#include "snake/GravityAttractor.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "snake/Sphere.h"

namespace hoop {

void GravityAttractor::Start() {
    affectedSpheres.clear();
}

void GravityAttractor::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    if (Sphere* ball = object.GetComponent<Sphere>()) affectedSpheres.insert({ball, object.id()});
}

void GravityAttractor::OnTriggerExit(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    // Entries compare by object id alone, so a key with a null sphere still finds the ball's
    // entry.
    if (object.GetComponent<Sphere>()) affectedSpheres.erase({nullptr, object.id()});
}

void GravityAttractor::Update() {
    const glm::vec3 center = transform().position();
    for (auto it = affectedSpheres.begin(); it != affectedSpheres.end();) {
        Sphere* ball = it->sphere.get();
        // A ball back in the pool (or in a later life) is dropped, never pulled.
        if (!ball || !ball->gameObject().activeInHierarchy()) {
            // erase returns the next entry, so this path must not advance the iterator again.
            it = affectedSpheres.erase(it);
            continue;
        }
        // As an acceleration the pull ignores mass: strength 10 at distance 0.5 gives 5.
        if (engine::Rigidbody* body = ball->rigid)
            body->AddForce(strengthOfAttraction * (center - ball->transform().position()),
                           engine::ForceMode::Acceleration);
        ++it;
    }
}

}  // namespace hoop
