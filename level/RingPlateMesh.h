#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class Mesh;
class MeshCollider;
}  // namespace engine

namespace hoop {

// A ring's plate: a slab in the xz plane with one round hole, cut from a convex outline that
// surrounds the hole. The top may rise towards the outline, which makes a funnel.
struct RingPlate {
    std::vector<glm::vec2> outline;  // (x, z), convex, in order around the hole
    glm::vec2 holeCenter{0.0f};
    float holeRadius = 0.9f;
    float thickness = 0.2f;  // the slab runs from y = -thickness / 2 to +thickness / 2 at the hole
    float rise = 0.0f;       // how much higher the outline's edge sits than the hole's edge
    int segments = 64;       // around the hole, at least; the outline's corners are added
};

// A closed, watertight slab: top, bottom, outer and inner walls, normals outwards.
std::shared_ptr<engine::Mesh> BuildRingPlateMesh(const RingPlate& plate);

// A thin layer that follows the plate's top from the hole's edge to the outline, `below` under
// the top and `above` over it, as convex pieces (their corner points), one per sector around
// the hole. A ball that comes down on the plate anywhere touches it.
std::vector<std::vector<glm::vec3>> RingPlateTopLayer(const RingPlate& plate, float below, float above,
                                                      int sectors = 24);

// Outlines in the xz plane, centred on the origin.
std::vector<glm::vec2> CircleOutline(float radius, int points = 64);
// A plank with round ends, long along x.
std::vector<glm::vec2> StadiumOutline(float halfLength, float halfWidth, int pointsPerEnd = 16);
// A regular polygon with rounded corners, one corner pointing along +z; `radius` reaches the
// corners' round tips.
std::vector<glm::vec2> RoundedPolygonOutline(int corners, float radius, float cornerRadius,
                                             int pointsPerCorner = 8);

// A solid triangle-mesh collider on `object` made of the mesh's own triangles.
engine::MeshCollider* AddMeshCollider(engine::GameObject& object, const engine::Mesh& mesh);

}  // namespace hoop
