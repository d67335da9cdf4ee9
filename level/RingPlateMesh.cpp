/*
 * Computes ring plates as geometry: outlines in the xz plane, the slab mesh cut from them, and the
 * convex pieces of the landing layer on top. Both builders cast rays from the hole's centre to the
 * outline, place one point on the hole's edge and one on the outline per ray, and join
 * neighbouring rays all the way round. This works because the outline is convex and surrounds the
 * hole, so a ray leaves it once. The two builders use the same limits for radius, thickness and
 * reach, which keeps the layer on the plate's surface; change them together.
 */
#include "level/RingPlateMesh.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <glm/gtc/constants.hpp>

#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"

namespace hoop {

namespace {

constexpr float kTwoPi = glm::two_pi<float>();

// Positive when `b` lies counter-clockwise from `a`, and zero when the two are parallel or one has
// no length.
float Cross(const glm::vec2& a, const glm::vec2& b) {
    return a.x * b.y - a.y * b.x;
}

// Distance from `from` along the unit `direction` to the convex outline, which holds `from`.
float RayToOutline(const std::vector<glm::vec2>& outline, const glm::vec2& from, const glm::vec2& direction) {
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 a = outline[i];
        const glm::vec2 edge = outline[(i + 1) % outline.size()] - a;
        // Zero for an edge parallel to the ray and for an edge of no length, which an outline with
        // repeated points contains. Both are skipped, as the division below would fail.
        const float denom = Cross(direction, edge);
        if (std::abs(denom) < 1e-8f) continue;
        // Solves from + t * direction = a + s * edge. From (0, 0) along (1, 0), the edge from (2,
        // -1) to (2, 1) gives denom 2, t = 2 and s = 0.5: a hit 2 away, halfway along the edge.
        const float t = Cross(a - from, edge) / denom;
        const float s = Cross(a - from, direction) / denom;
        // The slack on `s` lets a ray aimed exactly at a corner hit despite rounding; otherwise it
        // could slip between both edges.
        if (t > 0.0f && s >= -1e-5f && s <= 1.0f + 1e-5f) best = std::min(best, t);
    }
    // Zero means no edge was hit. The callers raise it to just beyond the hole's radius.
    return best == std::numeric_limits<float>::max() ? 0.0f : best;
}

// The directions around the hole: an even spread plus one towards each outline corner, so the
// outline's corners are kept exactly.
std::vector<float> RayAngles(const RingPlate& plate) {
    std::vector<float> angles;
    const int even = std::max(plate.segments, 12);
    for (int i = 0; i < even; ++i)
        angles.push_back(kTwoPi * static_cast<float>(i) / static_cast<float>(even));
    for (const glm::vec2& corner : plate.outline) {
        const glm::vec2 d = corner - plate.holeCenter;
        // atan2 gives -pi to pi; negative angles move up a full turn so that they sort together
        // with the even spread.
        float a = std::atan2(d.y, d.x);
        if (a < 0.0f) a += kTwoPi;
        angles.push_back(a);
    }
    std::sort(angles.begin(), angles.end());
    std::vector<float> unique;
    // Nearly equal angles are merged, since they would make sliver triangles. A 64-point circle
    // around the hole with 64 segments yields 64 rays, not 128.
    for (float a : angles)
        if (unique.empty() || a - unique.back() > 1e-4f) unique.push_back(a);
    // The same check across the wrap: 6.28315 and 0 are 0.00004 apart on the circle, so the last
    // one goes.
    if (unique.size() > 1 && kTwoPi - unique.back() + unique.front() <= 1e-4f) unique.pop_back();
    return unique;
}

glm::vec3 OnPlane(const glm::vec2& p, float y) {
    return {p.x, y, p.y};
}

// Collects the slab's vertices and triangles. Vertices must be added before a face refers to them,
// because the winding is worked out from their positions.
class SlabWriter {
  public:
    std::uint32_t Add(const glm::vec3& position, const glm::vec3& normal) {
        // The normal may have any length except zero. Texture coordinates are projected straight
        // down, 4 units to one repeat, with the origin at the texture's middle.
        vertices.push_back(
            {position, glm::normalize(normal), {position.x * 0.25f + 0.5f, position.z * 0.25f + 0.5f}});
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }
    // Two triangles a-b-c and a-c-d, each wound so that its front faces `outwards`.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, const glm::vec3& outwards) {
        Triangle(a, b, c, outwards);
        Triangle(a, c, d, outwards);
    }
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, const glm::vec3& outwards) {
        const glm::vec3 n = glm::cross(vertices[b].position - vertices[a].position,
                                       vertices[c].position - vertices[a].position);
        // Swapping two corners turns the triangle over. Callers can therefore list corners in
        // either direction, as long as `outwards` points roughly the right way.
        if (glm::dot(n, outwards) < 0.0f) std::swap(b, c);
        indices.insert(indices.end(), {a, b, c});
    }

    std::vector<engine::Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace

std::shared_ptr<engine::Mesh> BuildRingPlateMesh(const RingPlate& plate) {
    // Fewer than three points enclose no area, so the result is an empty mesh.
    if (plate.outline.size() < 3) return engine::Mesh::Create("RingPlate", {}, {});
    const std::vector<float> angles = RayAngles(plate);
    const std::size_t n = angles.size();
    const float radius = std::max(plate.holeRadius, 0.01f);
    const float half = std::max(plate.thickness, 0.0f) * 0.5f;

    std::vector<glm::vec2> dirs(n), inner(n), outer(n);
    std::vector<float> slope(n);
    for (std::size_t k = 0; k < n; ++k) {
        dirs[k] = {std::cos(angles[k]), std::sin(angles[k])};
        // Keeps the outline at least 0.01 outside the hole, so the slope's divisor below cannot
        // become zero.
        const float reach = std::max(RayToOutline(plate.outline, plate.holeCenter, dirs[k]), radius + 0.01f);
        inner[k] = plate.holeCenter + dirs[k] * radius;
        outer[k] = plate.holeCenter + dirs[k] * reach;
        // Height gained per unit outwards. The funnel rises 2.4 between radius 1.1 and 3.4, a
        // slope of about 1.04, slightly over 45 degrees.
        slope[k] = plate.rise / (reach - radius);
    }

    SlabWriter w;
    // Per ray: top inner/outer, bottom inner/outer, outer wall top/bottom, inner wall top/bottom.
    std::vector<std::uint32_t> first(n);
    // Positions are repeated with different normals so that the edges between top, walls and
    // bottom shade sharply. Only the first index is kept; the other seven follow at +1 to +7, so
    // the order of these Add calls must match the quads below.
    for (std::size_t k = 0; k < n; ++k) {
        const glm::vec2 d = dirs[k];
        const glm::vec3 radial(d.x, 0.0f, d.y);
        const glm::vec3 up(-d.x * slope[k], 1.0f, -d.y * slope[k]);
        const glm::vec3 down(d.x * slope[k], -1.0f, d.y * slope[k]);
        // The line between the two neighbouring outline points stands for the edge's direction
        // here. Its perpendicular is the wall's normal, flipped if it points at the hole.
        const glm::vec2 tangent = outer[(k + 1) % n] - outer[(k + n - 1) % n];
        glm::vec3 edgeOut(tangent.y, 0.0f, -tangent.x);
        if (glm::dot(edgeOut, radial) < 0.0f) edgeOut = -edgeOut;
        // Top and bottom rise together, so the slab keeps its vertical thickness: a rise of 2.4
        // puts the outer edge between 2.3 and 2.5.
        const float topOuter = half + plate.rise;
        const float bottomOuter = -half + plate.rise;
        first[k] = w.Add(OnPlane(inner[k], half), up);
        w.Add(OnPlane(outer[k], topOuter), up);
        w.Add(OnPlane(inner[k], -half), down);
        w.Add(OnPlane(outer[k], bottomOuter), down);
        w.Add(OnPlane(outer[k], topOuter), edgeOut);
        w.Add(OnPlane(outer[k], bottomOuter), edgeOut);
        w.Add(OnPlane(inner[k], half), -radial);
        w.Add(OnPlane(inner[k], -half), -radial);
    }
    for (std::size_t k = 0; k < n; ++k) {
        const std::uint32_t a = first[k];
        // The last ray joins the first, which closes the ring.
        const std::uint32_t b = first[(k + 1) % n];
        // The average of both rays serves as a side hint for the walls' winding and need not be a
        // unit vector.
        const glm::vec2 mid = (dirs[k] + dirs[(k + 1) % n]) * 0.5f;
        const glm::vec3 radial(mid.x, 0.0f, mid.y);
        w.Quad(a + 0, a + 1, b + 1, b + 0, {0.0f, 1.0f, 0.0f});
        w.Quad(a + 2, a + 3, b + 3, b + 2, {0.0f, -1.0f, 0.0f});
        w.Quad(a + 4, a + 5, b + 5, b + 4, radial);
        w.Quad(a + 6, a + 7, b + 7, b + 6, -radial);
    }
    return engine::Mesh::Create("RingPlate", std::move(w.vertices), std::move(w.indices));
}

std::vector<std::vector<glm::vec3>> RingPlateTopLayer(const RingPlate& plate, float below, float above,
                                                      int sectors) {
    // A single convex hull would cover the hole and fill a funnel's bowl, so the layer is split
    // into sectors. They use evenly spaced rays without extra ones for the outline's corners, and
    // straight chords join them.
    std::vector<std::vector<glm::vec3>> pieces;
    if (plate.outline.size() < 3) return pieces;
    const int n = std::max(sectors, 3);
    const float radius = std::max(plate.holeRadius, 0.01f);
    const float half = std::max(plate.thickness, 0.0f) * 0.5f;
    std::vector<glm::vec2> inner(n), outer(n);
    for (int k = 0; k < n; ++k) {
        const float a = kTwoPi * static_cast<float>(k) / static_cast<float>(n);
        const glm::vec2 d(std::cos(a), std::sin(a));
        const float reach = std::max(RayToOutline(plate.outline, plate.holeCenter, d), radius + 0.01f);
        inner[k] = plate.holeCenter + d * radius;
        outer[k] = plate.holeCenter + d * reach;
    }
    for (int k = 0; k < n; ++k) {
        const int next = (k + 1) % n;
        std::vector<glm::vec3> piece;
        // Eight corners per piece, four under the plate's top and four over it. With half
        // thickness 0.1, 0.05 below and 0.1 above, the layer runs from y = 0.05 to 0.2 at the
        // hole.
        for (const float dy : {-below, above}) {
            piece.push_back(OnPlane(inner[k], half + dy));
            piece.push_back(OnPlane(inner[next], half + dy));
            piece.push_back(OnPlane(outer[k], half + plate.rise + dy));
            piece.push_back(OnPlane(outer[next], half + plate.rise + dy));
        }
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

// At least 8 points, counter-clockwise from +x. The first is not repeated at the end, because
// users of an outline close it themselves.
std::vector<glm::vec2> CircleOutline(float radius, int points) {
    std::vector<glm::vec2> outline;
    const int count = std::max(points, 8);
    for (int i = 0; i < count; ++i) {
        const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(count);
        outline.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return outline;
}

std::vector<glm::vec2> StadiumOutline(float halfLength, float halfWidth, int pointsPerEnd) {
    std::vector<glm::vec2> outline;
    const int count = std::max(pointsPerEnd, 4);
    // `halfLength` includes the round end: 3.3 by 1.55 puts the arc centres at x = 1.75 and -1.75.
    // A width beyond the length leaves a circle of `halfWidth`.
    const float reach = std::max(halfLength - halfWidth, 0.0f);
    for (int end = 0; end < 2; ++end) {
        const float cx = end == 0 ? reach : -reach;
        const float from = end == 0 ? -glm::half_pi<float>() : glm::half_pi<float>();
        // Both ends of the arc are included; the straight sides are the gaps between one arc's
        // last point and the next arc's first.
        for (int i = 0; i <= count; ++i) {
            const float a = from + glm::pi<float>() * static_cast<float>(i) / static_cast<float>(count);
            outline.push_back({cx + halfWidth * std::cos(a), halfWidth * std::sin(a)});
        }
    }
    return outline;
}

std::vector<glm::vec2> RoundedPolygonOutline(int corners, float radius, float cornerRadius,
                                             int pointsPerCorner) {
    std::vector<glm::vec2> outline;
    const int sides = std::max(corners, 3);
    const int count = std::max(pointsPerCorner, 2);
    const float step = kTwoPi / static_cast<float>(sides);
    // `radius` must not be negative, since clamp needs its bounds in order.
    const float round = std::clamp(cornerRadius, 0.0f, radius * 0.5f);
    for (int c = 0; c < sides; ++c) {
        // Corner c points along +z turned by c steps; its arc spans the turn between the sides.
        const float heading = glm::half_pi<float>() + step * static_cast<float>(c);
        // Set back by the rounding so the tip reaches `radius`: 2.9 + 0.5 = 3.4 for the triangle.
        // Its first arc runs from 30 to 150 degrees, the normals of the two sides it joins, so
        // they meet without a kink.
        const glm::vec2 centre = (radius - round) * glm::vec2(std::cos(heading), std::sin(heading));
        for (int i = 0; i <= count; ++i) {
            const float a = heading - step * 0.5f + step * static_cast<float>(i) / static_cast<float>(count);
            outline.push_back(centre + round * glm::vec2(std::cos(a), std::sin(a)));
        }
    }
    return outline;
}

// Positions are copied in vertex order, repeats included, so the mesh's indices stay valid for the
// collider. The result is returned so that the caller can set its surface material.
engine::MeshCollider* AddMeshCollider(engine::GameObject& object, const engine::Mesh& mesh) {
    std::vector<glm::vec3> positions;
    positions.reserve(mesh.vertices().size());
    for (const engine::Vertex& v : mesh.vertices()) positions.push_back(v.position);
    return object.AddComponent<engine::MeshCollider>(std::move(positions), mesh.indices());
}

}  // namespace hoop
