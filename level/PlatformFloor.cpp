/*
 * Turns a slab with rectangular holes into solid boxes, for both drawing and physics. FloorPieces
 * cuts the slab into bands along z at the hole edges, and FreeIntervals finds the open stretches
 * of x in each band. BuildFloor discards the old pieces and makes the new ones, so it can be
 * called again with a longer list of holes. The y of a FloorRect corner is a z in the ground's
 * space.
 */
#include "level/PlatformFloor.h"

#include <algorithm>
#include <utility>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "level/TemplateKit.h"
#include "snake/Layers.h"

namespace hoop {

namespace {

const char* const kPieceName = "FloorPiece";

// The open stretches of [from, to] left between the blocked intervals.
std::vector<std::pair<float, float>> FreeIntervals(float from, float to,
                                                   std::vector<std::pair<float, float>> blocked) {
    // Sorted by start, the intervals need one sweep even when they overlap: -2 to 2 with -0.5 to
    // 0.5 blocked leaves -2 to -0.5 and 0.5 to 2.
    std::sort(blocked.begin(), blocked.end());
    std::vector<std::pair<float, float>> free;
    float cursor = from;
    for (const auto& [a, b] : blocked) {
        if (a > cursor) free.emplace_back(cursor, std::min(a, to));
        // The max keeps the cursor from moving back when an interval lies inside an earlier one.
        cursor = std::max(cursor, b);
        if (cursor >= to) break;
    }
    if (cursor < to) free.emplace_back(cursor, to);
    return free;
}

}  // namespace

// A floor from z = 0 to 10 with a hole in mid-width at 4 to 6 is cut at 0, 4, 6 and 10, giving a
// full piece, two strips beside the hole and another full piece.
std::vector<FloorRect> FloorPieces(const FloorRect& floor, const std::vector<FloorRect>& holes) {
    std::vector<FloorRect> pieces;
    if (floor.Empty()) return pieces;
    std::vector<float> cuts{floor.min.y, floor.max.y};
    for (const FloorRect& hole : holes) {
        if (hole.Empty()) continue;
        for (float z : {hole.min.y, hole.max.y})
            if (z > floor.min.y && z < floor.max.y) cuts.push_back(z);
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());

    std::vector<std::pair<float, float>> previousOpen;
    std::vector<std::size_t> previousPieces;  // pieces of the band before, to lengthen
    for (std::size_t band = 0; band + 1 < cuts.size(); ++band) {
        const float z0 = cuts[band];
        const float z1 = cuts[band + 1];
        std::vector<std::pair<float, float>> blocked;
        for (const FloorRect& hole : holes)
            if (!hole.Empty() && hole.min.y < z1 && hole.max.y > z0)
                blocked.emplace_back(hole.min.x, hole.max.x);
        const auto open = FreeIntervals(floor.min.x, floor.max.x, std::move(blocked));
        // The interval ends are copied from the floor and holes without arithmetic, so comparing
        // floats exactly works here.
        if (band > 0 && open == previousOpen) {
            for (std::size_t index : previousPieces) pieces[index].max.y = z1;
            continue;
        }
        previousOpen = open;
        previousPieces.clear();
        for (const auto& [x0, x1] : open) {
            previousPieces.push_back(pieces.size());
            pieces.push_back({{x0, z0}, {x1, z1}});
        }
    }
    return pieces;
}

void BuildFloor(engine::MeshRenderer& ground, const FloorRect& floor, float thickness,
                const std::vector<FloorRect>& holes) {
    engine::GameObject& owner = ground.gameObject();
    engine::Scene& scene = owner.scene();
    const std::vector<engine::Transform*> children = owner.transform().children();
    for (engine::Transform* child : children) {
        engine::GameObject& old = child->gameObject();
        // Destroyed pieces can still be among the children until the frame ends, so a second
        // rebuild in the same frame skips them.
        if (old.name() != kPieceName || old.destroyPending()) continue;
        old.SetActive(false);  // leaves the physics world now, not at the end of the frame
        scene.Destroy(&old);
    }

    std::vector<kit::MeshPart> parts;
    for (const FloorRect& piece : FloorPieces(floor, holes)) {
        const glm::vec2 size = piece.max - piece.min;
        const glm::vec2 centre = (piece.min + piece.max) * 0.5f;
        const glm::vec3 box(size.x, thickness, size.y);
        const glm::vec3 at(centre.x, -thickness * 0.5f, centre.y);
        parts.push_back({engine::MeshBuilder::Box(box), at});
        engine::GameObject& object = kit::Child(owner, kPieceName, at);
        object.SetLayer(layers::kSurface);
        object.AddComponent<engine::BoxCollider>(box);
    }
    // The colliders sit on the children, but the drawn boxes are merged, so a floor in many pieces
    // still needs just the ground's one renderer.
    ground.SetMesh(kit::Merge("Floor", parts));
}

}  // namespace hoop
