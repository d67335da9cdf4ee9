/*
 * Picks the mesh to draw for a given size on screen, and registers the renderer with its scene's
 * RenderWorld while enabled. SetDetailLevels sorts the levels by falling threshold, which
 * MeshForPixels needs.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/render/RenderWorld.h"

namespace engine {

void MeshRenderer::SetDetailLevels(std::vector<DetailLevel> levels) {
    std::erase_if(levels, [](const DetailLevel& l) { return !l.mesh || l.mesh->indices().empty(); });
    std::stable_sort(levels.begin(), levels.end(), [](const DetailLevel& a, const DetailLevel& b) {
        return a.belowPixels > b.belowPixels;
    });
    detailLevels_ = std::move(levels);
}

const std::shared_ptr<Mesh>& MeshRenderer::MeshForPixels(float radiusPixels) const {
    const std::shared_ptr<Mesh>* chosen = &mesh_;
    for (const DetailLevel& level : detailLevels_) {
        // With thresholds 100 and 40, a radius of 60 takes the first level and stops at the
        // second; 100 or more keeps mesh_.
        if (radiusPixels >= level.belowPixels) break;
        chosen = &level.mesh;
    }
    return *chosen;
}

void MeshRenderer::OnEnable() {
    RenderWorld::Of(scene()).Add(this);
}

void MeshRenderer::OnDisable() {
    if (RenderWorld* world = RenderWorld::Find(scene())) world->Remove(this);
}

}  // namespace engine
