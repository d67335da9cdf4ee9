#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>

#include <glm/gtc/constants.hpp>

#include "engine/render/MeshBuilder.h"

namespace {

using engine::Mesh;
using engine::MeshBuilder;
using engine::Vertex;

constexpr float kPi = glm::pi<float>();
constexpr float kRadius = 0.25f;

// Sphere's texture coordinates at a direction: u round the y axis from +x towards +z, v from the
// south pole (0) to the north (1).
glm::vec2 ExpectedUv(const glm::vec3& n) {
    float u = std::atan2(n.z, n.x) / (2.0f * kPi);
    if (u < 0.0f) u += 1.0f;
    return {u, 1.0f - std::acos(std::clamp(n.y, -1.0f, 1.0f)) / kPi};
}

bool AtPole(const glm::vec3& n) {
    return std::abs(n.y) > 0.9999f;
}

// u differs by whole turns only.
float TurnDistance(float a, float b) {
    const float d = std::abs(a - b);
    return std::abs(d - std::round(d));
}

// The most any face sinks below the sphere, as a share of the radius.
float FaceSink(const Mesh& mesh) {
    float nearest = kRadius;
    const auto& v = mesh.vertices();
    const auto& i = mesh.indices();
    for (std::size_t t = 0; t < i.size(); t += 3) {
        const glm::vec3 a = v[i[t]].position;
        const glm::vec3 n = glm::normalize(glm::cross(v[i[t + 1]].position - a, v[i[t + 2]].position - a));
        nearest = std::min(nearest, glm::dot(n, a));
    }
    return 1.0f - nearest / kRadius;
}

class GeosphereTest : public ::testing::TestWithParam<int> {};

TEST_P(GeosphereTest, EvenTrianglesOnTheSphereClosedAndWoundOutwards) {
    const int f = GetParam();
    const auto mesh = MeshBuilder::Geosphere(kRadius, f);
    ASSERT_EQ(mesh->triangleCount(), static_cast<std::size_t>(20 * f * f));
    const auto& vs = mesh->vertices();
    const auto& is = mesh->indices();
    for (const Vertex& v : vs) {
        ASSERT_NEAR(glm::length(v.position), kRadius, 1e-5f);
        ASSERT_NEAR(glm::distance(v.normal, v.position / kRadius), 0.0f, 1e-4f);
    }
    float smallest = std::numeric_limits<float>::infinity(), largest = 0.0f;
    using Key = std::tuple<long, long, long>;
    auto weld = [](const glm::vec3& p) {
        return Key{std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
    };
    std::map<std::pair<Key, Key>, int> edges;
    for (std::size_t t = 0; t < is.size(); t += 3) {
        const glm::vec3 a = vs[is[t]].position, b = vs[is[t + 1]].position, c = vs[is[t + 2]].position;
        const glm::vec3 face = glm::cross(b - a, c - a);
        EXPECT_GT(glm::dot(face, a + b + c), 0.0f) << "triangle " << t / 3 << " faces inwards";
        smallest = std::min(smallest, glm::length(face));
        largest = std::max(largest, glm::length(face));
        for (int k = 0; k < 3; ++k)
            ++edges[{weld(vs[is[t + k]].position), weld(vs[is[t + (k + 1) % 3]].position)}];
    }
    // Split icosahedron faces differ in area by well under two to one (a UV sphere's by far more).
    EXPECT_LT(largest / smallest, 1.8f);
    for (const auto& [edge, count] : edges) {
        EXPECT_EQ(count, 1) << "an edge used twice in one direction";
        EXPECT_TRUE(edges.count({edge.second, edge.first})) << "an edge on a hole";
    }
}

// A patterned skin must land where it does on Sphere: every vertex carries Sphere's coordinates
// (but for whole turns of u on the seam and u at the poles), no triangle spans the seam the long
// way round, and inside each triangle the interpolated coordinates stay near the true ones.
TEST_P(GeosphereTest, TextureCoordinatesFollowTheSphereAcrossTheSeamAndPoles) {
    const int f = GetParam();
    const auto mesh = MeshBuilder::Geosphere(kRadius, f);
    const auto& vs = mesh->vertices();
    const auto& is = mesh->indices();
    int poles = 0;
    for (const Vertex& v : vs) {
        const glm::vec2 want = ExpectedUv(v.normal);
        EXPECT_NEAR(v.uv.y, want.y, 1e-5f);
        if (AtPole(v.normal)) {
            ++poles;
            continue;
        }
        EXPECT_NEAR(TurnDistance(v.uv.x, want.x), 0.0f, 1e-5f) << v.uv.x << " for " << want.x;
        EXPECT_GE(v.uv.x, 0.0f);
        EXPECT_LT(v.uv.x, 1.5f);
    }
    EXPECT_EQ(poles, 10) << "each pole has its own u in each of its five triangles";
    // How far, in u and v, interpolation may drift from the sphere's mapping at a triangle's
    // centre: the coarser the mesh, the more.
    const float drift = 0.1f / static_cast<float>(f);
    for (std::size_t t = 0; t < is.size(); t += 3) {
        const Vertex *a = &vs[is[t]], *b = &vs[is[t + 1]], *c = &vs[is[t + 2]];
        const float spread = std::max({a->uv.x, b->uv.x, c->uv.x}) - std::min({a->uv.x, b->uv.x, c->uv.x});
        EXPECT_LT(spread, 0.5f) << "triangle " << t / 3 << " wraps round the seam";
        if (AtPole(a->normal) || AtPole(b->normal) || AtPole(c->normal)) continue;
        const glm::vec3 centre = glm::normalize(a->position + b->position + c->position);
        const glm::vec2 uv = (a->uv + b->uv + c->uv) / 3.0f;
        const glm::vec2 want = ExpectedUv(centre);
        EXPECT_LT(TurnDistance(uv.x, want.x), drift) << "triangle " << t / 3;
        EXPECT_LT(std::abs(uv.y - want.y), drift) << "triangle " << t / 3;
    }
}

INSTANTIATE_TEST_SUITE_P(Frequencies, GeosphereTest, ::testing::Values(1, 2, 3, 5));

// Each level is coarser than the one before and is used only below the size at which its faces
// sink by the given pixels (else the outline would show), yet not far below it (else it wastes).
TEST(GeosphereDetailsTest, EachLevelIsCoarserAndHoldsItsOutlineToThePixelsGiven) {
    for (const float pixels : {0.5f, 1.0f}) {
        const std::vector<engine::DetailLevel> levels = MeshBuilder::GeosphereDetails(kRadius, 5, pixels);
        ASSERT_EQ(levels.size(), 4u);
        std::size_t triangles = MeshBuilder::Geosphere(kRadius, 5)->triangleCount();
        float below = std::numeric_limits<float>::infinity();
        for (const engine::DetailLevel& level : levels) {
            EXPECT_LT(level.mesh->triangleCount(), triangles);
            EXPECT_LT(level.belowPixels, below);
            const float sinkPixels = FaceSink(*level.mesh) * level.belowPixels;
            EXPECT_NEAR(sinkPixels, pixels, pixels * 0.01f) << level.mesh->triangleCount() << " triangles";
            triangles = level.mesh->triangleCount();
            below = level.belowPixels;
        }
        EXPECT_EQ(levels.back().mesh->triangleCount(), 20u);
    }
}

// For about the same outline a geosphere needs far fewer triangles than a UV sphere: that is its
// point.
TEST(GeosphereDetailsTest, AsRoundAsAUvSphereWithFewerTriangles) {
    const auto uv = MeshBuilder::Sphere(kRadius, 16, 12);
    const auto geo = MeshBuilder::Geosphere(kRadius, 3);
    EXPECT_LT(FaceSink(*geo), FaceSink(*uv) * 1.05f);
    EXPECT_LT(geo->triangleCount() * 3, uv->triangleCount() * 2);
    EXPECT_LT(geo->vertices().size() * 2, uv->vertices().size());
}

}  // namespace
