/*
 * Looks up the RenderWorld of a scene: Of adds one when there is none, while Find returns null
 * instead.
 */
#include "engine/render/RenderWorld.h"

#include <memory>

#include "engine/scene/Scene.h"

namespace engine {

RenderWorld& RenderWorld::Of(Scene& scene) {
    if (RenderWorld* world = scene.GetSystem<RenderWorld>()) return *world;
    return *scene.AddSystem(std::make_unique<RenderWorld>());
}

RenderWorld* RenderWorld::Find(const Scene& scene) {
    return scene.GetSystem<RenderWorld>();
}

}  // namespace engine
