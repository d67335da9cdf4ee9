#pragma once
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class MeshRenderer;
}

namespace hoop {

// A rectangle of the floor seen from above: x sideways, z along the run.
struct FloorRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
};

// The parts of `floor` that no hole covers, as rectangles that tile them without overlap.
// Holes may reach past the floor's edges; bands along z with the same opening are merged.
std::vector<FloorRect> FloorPieces(const FloorRect& floor, const std::vector<FloorRect>& holes);

// Makes `ground` the floor slab of those pieces (top face at local y = 0, `thickness` deep):
// one mesh for its renderer and one static box collider child ("FloorPiece") per piece,
// replacing the pieces it had.
void BuildFloor(engine::MeshRenderer& ground, const FloorRect& floor, float thickness,
                const std::vector<FloorRect>& holes = {});

}  // namespace hoop
