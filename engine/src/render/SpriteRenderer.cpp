/*
 * Lists a sprite in its scene's RenderWorld while enabled, and removes it when disabled.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/RenderWorld.h"

namespace engine {

void SpriteRenderer::OnEnable() {
    RenderWorld::Of(scene()).Add(this);
}

void SpriteRenderer::OnDisable() {
    if (RenderWorld* world = RenderWorld::Find(scene())) world->Remove(this);
}

}  // namespace engine
