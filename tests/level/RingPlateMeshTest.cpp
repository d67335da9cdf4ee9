/*
 * Checks the ring plate builder by geometry alone, without stored vertex data to compare against.
 * Each case builds a plate, gathers directed edges and signed volume from its triangles, then
 * measures how close the vertices come to the hole's centre. Together these show that the surface
 * is closed, wound one way and of the expected size.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>
#include <utility>

#include <glm/gtc/constants.hpp>

#include "engine/render/Mesh.h"
#include "level/RingPlateMesh.h"

namespace {

using Key = std::tuple<long, long, long>;

// Rounds to a grid of 1/10000 unit, so corners that differ by float noise, or share a position but
// not a normal, get one key: x = 2.9 becomes 29000.
Key Weld(const glm::vec3& p) {
    return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
}

// Shoelace sum over the polygon; the modulo joins the last point to the first. A unit square sums
// to 2 and gives 1. The absolute value makes the outline's direction irrelevant.
float OutlineArea(const std::vector<glm::vec2>& outline) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        twice += a.x * b.y - a.y * b.x;
    }
    return std::abs(twice) * 0.5f;
}

TEST(RingPlateMesh, PlatesAreClosedSlabsFacingOutwardsWithTheHoleCutOut) {
    struct Case {
        const char* name;
        hoop::RingPlate plate;
    };
    auto plate = [](std::vector<glm::vec2> outline, float hole, glm::vec2 at, float rise) {
        hoop::RingPlate p;
        p.outline = std::move(outline);
        p.holeRadius = hole;
        p.holeCenter = at;
        p.rise = rise;
        return p;
    };
    const Case cases[] = {
        {"disc", plate(hoop::CircleOutline(2.9f), 0.9f, {0.0f, 0.0f}, 0.0f)},
        {"plank", plate(hoop::StadiumOutline(3.3f, 1.55f), 0.9f, {0.0f, 0.0f}, 0.0f)},
        {"triangle", plate(hoop::RoundedPolygonOutline(3, 3.4f, 0.5f), 0.9f, {0.0f, 0.0f}, 0.0f)},
        {"off-centre hole", plate(hoop::CircleOutline(3.0f), 0.6f, {1.2f, -0.8f}, 0.0f)},
        {"funnel", plate(hoop::CircleOutline(3.4f), 1.1f, {0.0f, 0.0f}, 2.4f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto mesh = hoop::BuildRingPlateMesh(c.plate);
        const auto& v = mesh->vertices();
        const auto& idx = mesh->indices();
        ASSERT_GT(mesh->triangleCount(), 0u);

        // Welded by position, every edge runs once each way: closed, consistently wound.
        std::map<std::pair<Key, Key>, int> edges;
        float volume = 0.0f;
        for (std::size_t t = 0; t < idx.size(); t += 3) {
            const glm::vec3 a = v[idx[t]].position, b = v[idx[t + 1]].position, cc = v[idx[t + 2]].position;
            const glm::vec3 face = glm::cross(b - a, cc - a);
            for (int k = 0; k < 3; ++k) {
                const engine::Vertex& corner = v[idx[t + k]];
                // A triangle without area has a zero face vector, so it fails here as well.
                EXPECT_GT(glm::dot(corner.normal, face), 0.0f) << "normals agree with the winding";
                // Triangle a, b, c records a to b, b to c and c to a; the neighbour across a-b
                // must record b to a.
                edges[{Weld(corner.position), Weld(v[idx[t + (k + 1) % 3]].position)}] += 1;
            }
            // Signed tetrahedron from the origin to this triangle; over a closed surface the parts
            // outside the solid cancel.
            volume += glm::dot(a, glm::cross(b, cc)) / 6.0f;
        }
        for (const auto& [edge, count] : edges) {
            EXPECT_EQ(count, 1);
            const auto back = edges.find({edge.second, edge.first});
            EXPECT_TRUE(back != edges.end() && back->second == 1);
        }
        // Positive volume: fronts face out. The slab is the outline less the hole, thickness deep.
        const float expected =
            (OutlineArea(c.plate.outline) - glm::pi<float>() * c.plate.holeRadius * c.plate.holeRadius) *
            c.plate.thickness;
        // The rise is absent from the expected volume: lifting the funnel may slant the slab but
        // not thicken it.
        EXPECT_NEAR(volume, expected, expected * 0.02f);

        // Nothing inside the hole; the top rises by the funnel's height.
        float nearest = 1e9f;
        for (const engine::Vertex& vertex : v)
            nearest = std::min(
                nearest, glm::distance(glm::vec2(vertex.position.x, vertex.position.z), c.plate.holeCenter));
        // Fails both for a vertex inside the hole and for a hole cut too wide.
        EXPECT_NEAR(nearest, c.plate.holeRadius, 1e-4f);
        EXPECT_NEAR(mesh->boundsMax().y, c.plate.thickness * 0.5f + c.plate.rise, 1e-5f);
    }
}

}  // namespace
