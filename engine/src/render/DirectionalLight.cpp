/*
 * Aims a light by turning its transform, so the direction is held by the transform's rotation
 * alone, and keeps the light registered with its scene's RenderWorld while it is enabled.
 */
#include "engine/render/DirectionalLight.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/RenderWorld.h"
#include "engine/scene/Transform.h"

namespace engine {

glm::vec3 DirectionalLight::direction() const {
    return transform().forward();
}

void DirectionalLight::SetDirection(const glm::vec3& direction) {
    const float len = glm::length(direction);
    // Written as a negated test so that a NaN length is turned away along with a zero one; the old
    // rotation then stays.
    if (!(len > 1e-6f)) return;
    const glm::vec3 d = direction / len;
    // Keep "up" sensible; a light pointing straight up or down uses +z as its up.
    const glm::vec3 up = std::abs(d.y) > 0.999f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    transform().SetRotation(glm::quatLookAtLH(d, up));
}

DirectionalLight* DirectionalLight::Main(const Scene& scene) {
    RenderWorld* world = RenderWorld::Find(scene);
    return world ? world->mainLight() : nullptr;
}

void DirectionalLight::OnEnable() {
    RenderWorld::Of(scene()).Add(this);
}

void DirectionalLight::OnDisable() {
    // Find, unlike Of, does not create a world just to remove from it.
    if (RenderWorld* world = RenderWorld::Find(scene())) world->Remove(this);
}

}  // namespace engine
