/*
 * Records where an object has been as timed points, oldest first, for a trail. Update samples once
 * a frame while the component is listed in RenderWorld, unless that world is not drawn.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"

namespace engine {

void TrailRenderer::Sample(double now) {
    while (!points_.empty() && now - points_.front().time > static_cast<double>(time_)) points_.pop_front();
    // Comes after the expiry loop, so a trail that stops emitting still shrinks away.
    if (!emitting_) return;
    const glm::vec3 p = transform().position();
    if (points_.empty() || glm::distance(points_.back().position, p) >= minVertexDistance_)
        points_.push_back({p, now});
}

void TrailRenderer::Update() {
    if (const RenderWorld* world = RenderWorld::Find(scene()); world && !world->drawn()) return;
    Sample(scene().time().time());
}

void TrailRenderer::OnEnable() {
    RenderWorld::Of(scene()).Add(this);
}

void TrailRenderer::OnDisable() {
    if (RenderWorld* world = RenderWorld::Find(scene())) world->Remove(this);
}

}  // namespace engine
