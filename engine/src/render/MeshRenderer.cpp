#include "engine/render/MeshRenderer.h"

#include "engine/render/RenderWorld.h"

namespace engine {

void MeshRenderer::OnEnable() {
    RenderWorld::Of(scene()).Add(this);
}

void MeshRenderer::OnDisable() {
    if (RenderWorld* world = RenderWorld::Find(scene())) world->Remove(this);
}

}  // namespace engine
