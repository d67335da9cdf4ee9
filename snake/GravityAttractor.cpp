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
    if (Sphere* ball = object.GetComponent<Sphere>())
        affectedSpheres.insert({ball, object.id(), object.life()});
}

void GravityAttractor::OnTriggerExit(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    if (object.GetComponent<Sphere>()) affectedSpheres.erase({nullptr, object.id(), 0});
}

void GravityAttractor::Update() {
    const glm::vec3 center = transform().position();
    for (auto it = affectedSpheres.begin(); it != affectedSpheres.end();) {
        engine::GameObject* object = scene().FindById(it->objectId);
        // A ball back in the pool (or in a later life) is dropped, never pulled.
        if (!object || object->life() != it->life || !object->activeInHierarchy()) {
            it = affectedSpheres.erase(it);
            continue;
        }
        if (engine::Rigidbody* body = it->sphere->rigid)
            body->AddForce(strengthOfAttraction * (center - object->transform().position()),
                           engine::ForceMode::Acceleration);
        ++it;
    }
}

}  // namespace hoop
