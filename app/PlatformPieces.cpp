/*
 * Caches, for one platform, the obstacles, gaps, pickups and boosters below its root, each with
 * the mesh renderers under it. Follow compares the root and the scene's two counters with those of
 * the last walk and rebuilds all four lists when one differs. The lists hold plain pointers that
 * own nothing, so call Follow before reading them.
 */
#include "app/PlatformPieces.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "level/Booster.h"
#include "level/Obstacle.h"
#include "level/ObstacleGap.h"
#include "level/SphereToCollect.h"

namespace app {

namespace {

template <class T>
void Gather(engine::GameObject& root, std::vector<PlatformPieces::Piece>& out) {
    std::vector<T*> found;
    root.GetComponentsInChildren<T>(found, true);
    out.clear();
    for (T* item : found) {
        PlatformPieces::Piece piece;
        piece.item = item;
        item->gameObject().template GetComponentsInChildren<engine::MeshRenderer>(piece.renderers, true);
        out.push_back(std::move(piece));
    }
}

}  // namespace

void PlatformPieces::Follow(engine::GameObject& root) {
    const engine::Scene& scene = root.scene();
    // The id is checked beside the address because a new object can be given the address of a
    // destroyed one.
    if (&root == root_ && root.id() == rootId_ && scene.hierarchyRevision() == hierarchyRevision_ &&
        scene.componentsMade() == componentsMade_)
        return;
    Walk(root);
    root_ = &root;
    rootId_ = root.id();
    hierarchyRevision_ = scene.hierarchyRevision();
    componentsMade_ = scene.componentsMade();
}

// Activity is asked at each call, so switching a renderer on or off needs no new walk.
const engine::MeshRenderer* PlatformPieces::Shown(const Piece& piece) {
    for (const engine::MeshRenderer* renderer : piece.renderers)
        if (renderer->gameObject().activeInHierarchy()) return renderer;
    return nullptr;
}

void PlatformPieces::Walk(engine::GameObject& root) {
    ++walks_;
    Gather<hoop::Obstacle>(root, pieces_[Obstacles]);
    Gather<hoop::ObstacleGap>(root, pieces_[Gaps]);
    Gather<hoop::SphereToCollect>(root, pieces_[Pickups]);
    Gather<hoop::Booster>(root, pieces_[Boosters]);
}

}  // namespace app
