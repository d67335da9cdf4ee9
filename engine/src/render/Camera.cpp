/*
 * Converts points between the world, the viewport (0 to 1 across the picture) and screen pixels
 * for a left-handed perspective camera looking along its own +z. Screen conversions go through the
 * viewport ones, and z carries the depth along the view axis. Enabling registers the camera with
 * the scene's RenderWorld, which Main asks for the main one.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"

namespace engine {

void Camera::SetFieldOfView(float degrees) {
    fieldOfView_ = std::clamp(degrees, 1.0f, 179.0f);
}

// The camera's own size, then the input's screen size, then a default, so neither side is ever
// zero for the divisions that follow.
glm::vec2 Camera::pixelSize() const {
    if (pixelSize_.x > 0.0f && pixelSize_.y > 0.0f) return pixelSize_;
    const glm::vec2 s = scene().input().screenSize();
    return s.x > 0.0f && s.y > 0.0f ? s : glm::vec2(540.0f, 960.0f);
}

float Camera::aspect() const {
    if (aspect_ > 0.0f) return aspect_;
    const glm::vec2 s = pixelSize();
    return s.x / s.y;
}

glm::mat4 Camera::viewMatrix() const {
    const glm::vec3 p = transform().position();
    const glm::quat q = transform().rotation();
    return glm::lookAtLH(p, p + q * glm::vec3(0, 0, 1), q * glm::vec3(0, 1, 0));
}

glm::mat4 Camera::projectionMatrix() const {
    return glm::perspectiveLH(glm::radians(fieldOfView_), aspect(), near_, far_);
}

// With a 90 degree field and an aspect of 1, (1, 0.5, 10) is the local point (10, 0, 10), which is
// then turned and moved by the camera's transform.
glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    const float tanHalf = std::tan(glm::radians(fieldOfView_) * 0.5f);
    const float d = viewport.z;
    const glm::vec3 local((viewport.x * 2.0f - 1.0f) * d * tanHalf * aspect(),
                          (viewport.y * 2.0f - 1.0f) * d * tanHalf, d);
    return transform().position() + transform().rotation() * local;
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec3 local = glm::inverse(transform().rotation()) * (world - transform().position());
    const float tanHalf = std::tan(glm::radians(fieldOfView_) * 0.5f);
    // A point in the camera's own plane has no projection, so the middle is returned instead of
    // dividing by zero.
    if (std::abs(local.z) < 1e-12f) return glm::vec3(0.5f, 0.5f, local.z);
    return glm::vec3(local.x / (local.z * tanHalf * aspect()) * 0.5f + 0.5f,
                     local.y / (local.z * tanHalf) * 0.5f + 0.5f, local.z);
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const glm::vec2 s = pixelSize();
    return ViewportToWorldPoint(glm::vec3(screen.x / s.x, screen.y / s.y, screen.z));
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 v = WorldToViewportPoint(world);
    const glm::vec2 s = pixelSize();
    return glm::vec3(v.x * s.x, v.y * s.y, v.z);
}

Camera* Camera::Main(const Scene& scene) {
    RenderWorld* world = RenderWorld::Find(scene);
    return world ? world->mainCamera() : nullptr;
}

void Camera::OnEnable() {
    RenderWorld::Of(scene()).Add(this);
}

void Camera::OnDisable() {
    if (RenderWorld* world = RenderWorld::Find(scene())) world->Remove(this);
}

}  // namespace engine
