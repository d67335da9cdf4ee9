/*
 * Checks generated meshes by their geometry instead of by stored vertex lists. The table of shapes
 * drives the main tests: each shape must have usable indices, faces that agree with their normals
 * and the right volume or area, and closed ones must be watertight as well. Further tests cover
 * mesh bounds, the coarser sphere levels and how a renderer picks among them by size on screen. A
 * new shape is covered by adding a row to the table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <tuple>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace {

using engine::Mesh;
using engine::MeshBuilder;

constexpr float kPi = glm::pi<float>();

// One row of the shape table. It stores a function instead of a mesh, so each test builds its own
// copy while it runs.
struct ShapeCase {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> make;
    bool closed;
    float volume;     // expected enclosed volume (closed shapes), or area (open ones)
    float tolerance;  // relative, for the tessellation
};

// Expected sizes come from the exact formulas. The ramp is half of a 2 x 4 x 1 box, so 4; the
// capsule's height of 3 includes both caps, leaving a cylinder of 2 plus one whole sphere.
// Flat-sided shapes get tight tolerances, while round ones lose a little to their facets.
const ShapeCase kShapes[] = {
    {"Sphere", [] { return MeshBuilder::Sphere(0.5f, 48, 32); }, true, 4.0f / 3.0f * kPi * 0.125f, 0.02f},
    {"Box",
     [] {
         return MeshBuilder::Box({1.0f, 2.0f, 3.0f});
     },
     true, 6.0f, 1e-4f},
    // A rounded box: the box minus what its rounded edges and corners cut away.
    {"RoundedBox",
     [] {
         // With radius 0.25, the four edges along each axis lose (4 - pi) r^2 per unit of straight
         // length, and those lengths are 1.5, 0.5 and 2.5. The eight corners together lose a cube
         // of side 2r less a sphere. That leaves about 5.70 of the 6.
         return MeshBuilder::RoundedBox({2.0f, 1.0f, 3.0f}, 0.25f, 6);
     },
     true,
     2.0f * 1.0f * 3.0f - (4.0f - kPi) * 0.0625f * (1.5f + 0.5f + 2.5f) -
         (8.0f - 4.0f / 3.0f * kPi) * 0.015625f,
     0.01f},
    {"Ramp", [] { return MeshBuilder::Ramp(2.0f, 4.0f, 1.0f); }, true, 4.0f, 1e-4f},
    {"Cylinder", [] { return MeshBuilder::Cylinder(0.5f, 2.0f, 64); }, true, kPi * 0.25f * 2.0f, 0.01f},
    {"ThickRing", [] { return MeshBuilder::Disc(2.0f, 1.0f, 0.5f, 64); }, true, kPi * 3.0f * 0.5f, 0.01f},
    {"Torus", [] { return MeshBuilder::Torus(1.0f, 0.25f, 64, 24); }, true, 2.0f * kPi* kPi * 0.0625f, 0.02f},
    {"Cone", [] { return MeshBuilder::Cone(0.5f, 2.0f, 64); }, true, kPi * 0.25f * 2.0f / 3.0f, 0.01f},
    {"Capsule", [] { return MeshBuilder::Capsule(0.5f, 3.0f, 48); }, true,
     kPi * 0.25f * 2.0f + 4.0f / 3.0f * kPi * 0.125f, 0.02f},
    {"FlatDisc", [] { return MeshBuilder::Disc(1.0f, 0.5f, 0.0f, 64); }, false, kPi * 0.75f, 0.01f},
    {"Quad", [] { return MeshBuilder::Quad(2.0f, 3.0f); }, false, 6.0f, 1e-5f},
    {"Plane", [] { return MeshBuilder::Plane(2.0f, 3.0f); }, false, 6.0f, 1e-5f},
};

class MeshBuilderTest : public ::testing::TestWithParam<ShapeCase> {};

using Key = std::tuple<long, long, long>;
// Rounds a position to a grid of 0.0001, so vertices that share a place but differ in normal or uv
// compare as one point. An x of 0.5 and one of 0.50001 both give 5000.
Key Weld(const glm::vec3& p) {
    return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
}

TEST_P(MeshBuilderTest, IndicesValidNormalsUnitAndWindingAgreesWithNormals) {
    const auto mesh = GetParam().make();
    ASSERT_GT(mesh->triangleCount(), 0u);
    ASSERT_EQ(mesh->indices().size() % 3, 0u);
    // An assertion, since the loops below use these indices without checking them.
    for (std::uint32_t i : mesh->indices()) ASSERT_LT(i, mesh->vertices().size());
    for (const engine::Vertex& v : mesh->vertices()) {
        EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
        EXPECT_GE(v.uv.x, -1e-5f);
        EXPECT_LE(v.uv.x, 1.0f + 1e-5f);
    }
    const auto& vs = mesh->vertices();
    const auto& is = mesh->indices();
    for (std::size_t t = 0; t < is.size(); t += 3) {
        const glm::vec3 a = vs[is[t]].position, b = vs[is[t + 1]].position, c = vs[is[t + 2]].position;
        // Points to the side from which a, b, c run anticlockwise in a right-handed view, and its
        // length is twice the area. With no area it has no direction, so the check below would
        // mean nothing.
        const glm::vec3 face = glm::cross(b - a, c - a);
        ASSERT_GT(glm::length(face), 0.0f) << "triangle " << t / 3 << " has no area";
        for (int k = 0; k < 3; ++k)
            EXPECT_GT(glm::dot(face, vs[is[t + k]].normal), 0.0f) << "triangle " << t / 3 << " faces inwards";
    }
}

TEST(MeshBuilderClosedTest, ClosedShapesAreWatertightWithConsistentWinding) {
    for (const ShapeCase& shape : kShapes) {
        // Open shapes have border edges with no partner and would fail by design.
        if (!shape.closed) continue;
        SCOPED_TRACE(shape.name);
        const auto mesh = shape.make();
        const auto& vs = mesh->vertices();
        const auto& is = mesh->indices();
        // Each directed edge once, and its reverse once.
        std::map<std::pair<Key, Key>, int> edges;
        // Triangle A, B, C adds the edges A-B, B-C and C-A; the modulo supplies the last one. The
        // neighbour across A-B, if wound the same way, adds B-A.
        for (std::size_t t = 0; t < is.size(); t += 3)
            for (int k = 0; k < 3; ++k)
                ++edges[{Weld(vs[is[t + k]].position), Weld(vs[is[t + (k + 1) % 3]].position)}];
        int twice = 0, holes = 0;
        for (const auto& [edge, count] : edges) {
            // A repeated direction means a flipped neighbour, a doubled triangle or more than two
            // faces on one edge.
            if (count != 1) ++twice;
            if (edges.find({edge.second, edge.first}) == edges.end()) ++holes;
        }
        EXPECT_EQ(twice, 0) << "edges used twice in the same direction";
        EXPECT_EQ(holes, 0) << "edges on a hole";
    }
}

// Enclosed volume for closed shapes (positive when the faces point out), area for open ones.
TEST_P(MeshBuilderTest, EnclosesTheExpectedVolumeOrArea) {
    const ShapeCase& shape = GetParam();
    const auto mesh = shape.make();
    const auto& vs = mesh->vertices();
    const auto& is = mesh->indices();
    double measure = 0.0;
    for (std::size_t t = 0; t < is.size(); t += 3) {
        const glm::dvec3 a = vs[is[t]].position, b = vs[is[t + 1]].position, c = vs[is[t + 2]].position;
        // For closed shapes, sums the signed volumes of tetrahedra from the origin to each
        // triangle; the parts outside the shape cancel. A mesh wound inwards gives a negative sum
        // and fails. Open shapes sum half the cross product's length, which is the triangle's
        // area.
        measure +=
            shape.closed ? glm::dot(a, glm::cross(b, c)) / 6.0 : glm::length(glm::cross(b - a, c - a)) / 2.0;
    }
    // The tolerance is a share of the expected value: for the sphere, 2 percent of about 0.524.
    EXPECT_NEAR(measure, shape.volume, shape.volume * shape.tolerance);
}

INSTANTIATE_TEST_SUITE_P(Shapes, MeshBuilderTest, ::testing::ValuesIn(kShapes),
                         [](const auto& shape) { return std::string(shape.param.name); });

TEST(MeshTest, BoundsAndBadIndices) {
    const auto box = MeshBuilder::Box({2.0f, 4.0f, 6.0f});
    EXPECT_EQ(box->boundsMin(), glm::vec3(-1.0f, -2.0f, -3.0f));
    EXPECT_EQ(box->boundsMax(), glm::vec3(1.0f, 2.0f, 3.0f));
    // Half the diagonal of the box: the corner (1, 2, 3) is sqrt(14) from the centre.
    EXPECT_NEAR(box->boundingRadius(), std::sqrt(14.0f), 1e-5f);
    const std::uint32_t rev = box->revision();
    // Only three vertices exist, so the second triangle, with its index 7, must be dropped while
    // the first stays. The revision has to rise so that users of the mesh can tell its data
    // changed.
    box->SetData({{}, {}, {}}, {0, 1, 2, 0, 1, 7});
    EXPECT_EQ(box->triangleCount(), 1u);
    EXPECT_GT(box->revision(), rev);
}

TEST(MeshTest, QuadFacesTheDefaultCamera) {
    const auto quad = MeshBuilder::Quad();
    // Normals along -z face a camera that looks along +z, as one without rotation does.
    for (const engine::Vertex& v : quad->vertices()) EXPECT_EQ(v.normal, glm::vec3(0.0f, 0.0f, -1.0f));
}

// How far, as a share of the radius, the outline of a sphere mesh seen from above strays from a
// circle: half the widest angle between neighbouring vertices of its fullest ring.
float OutlineStray(const Mesh& sphere) {
    float widest = 0.0f;
    for (const engine::Vertex& v : sphere.vertices())
        widest = std::max(widest, glm::length(glm::vec2(v.position.x, v.position.z)));
    // Keeps the vertices within 0.1 percent of the greatest distance from the y axis, which is the
    // ring that forms the outline from above.
    std::vector<float> angles;
    for (const engine::Vertex& v : sphere.vertices())
        if (glm::length(glm::vec2(v.position.x, v.position.z)) > widest * 0.999f)
            angles.push_back(std::atan2(v.position.z, v.position.x));
    std::sort(angles.begin(), angles.end());
    // The gap across the -pi to pi seam, which the loop over sorted neighbours cannot see. Doubled
    // vertices only add gaps of zero.
    float gap = angles.front() + 2.0f * kPi - angles.back();
    for (std::size_t i = 1; i < angles.size(); ++i) gap = std::max(gap, angles[i] - angles[i - 1]);
    float radius = 0.0f;
    for (const engine::Vertex& v : sphere.vertices()) radius = std::max(radius, glm::length(v.position));
    // The middle of a chord lies at widest * cos(gap / 2). Twelve vertices round the equator give
    // a gap of 30 degrees and a stray of 1 - cos(15 deg), about 0.034.
    return (radius - widest * std::cos(gap * 0.5f)) / radius;
}

class SphereDetailsTest : public ::testing::TestWithParam<std::tuple<int, int, float>> {};

// Each level is coarser than the one before and is used only below the size at which its outline
// strays by the given pixels (else it would show), yet not far below it (else it would waste).
TEST_P(SphereDetailsTest, EachLevelIsCoarserAndHoldsItsOutlineToThePixelsGiven) {
    const auto [segments, rings, pixels] = GetParam();
    const auto full = MeshBuilder::Sphere(0.25f, segments, rings);
    const std::vector<engine::DetailLevel> levels =
        MeshBuilder::SphereDetails(0.25f, segments, rings, pixels);
    ASSERT_GE(levels.size(), 2u);
    // Starting from the full mesh and an infinite size makes the first level pass the same
    // comparisons as the later ones.
    std::size_t triangles = full->triangleCount();
    float below = std::numeric_limits<float>::infinity();
    for (const engine::DetailLevel& level : levels) {
        EXPECT_LT(level.mesh->triangleCount(), triangles);
        EXPECT_LT(level.belowPixels, below);
        // Coarser levels may have fewer vertices, but these must still lie on the sphere itself.
        for (const engine::Vertex& v : level.mesh->vertices())
            ASSERT_NEAR(glm::length(v.position), 0.25f, 1e-5f);
        // The stray is a share of the radius, so belowPixels acts here as a radius in pixels. A
        // level that strays by 0.034 may be used up to about 14.7 pixels if half a pixel is
        // allowed.
        const float strayPixels = OutlineStray(*level.mesh) * level.belowPixels;
        EXPECT_LE(strayPixels, pixels * 1.01f) << level.mesh->triangleCount() << " triangles";
        EXPECT_GE(strayPixels, pixels * 0.5f) << level.mesh->triangleCount() << " triangles";
        triangles = level.mesh->triangleCount();
        below = level.belowPixels;
    }
}

INSTANTIATE_TEST_SUITE_P(Spheres, SphereDetailsTest,
                         ::testing::Values(std::make_tuple(16, 12, 0.5f), std::make_tuple(24, 16, 0.5f),
                                           std::make_tuple(32, 24, 1.0f)));

// The renderer asks for the mesh of a projected size: the coarsest level that size is below.
TEST(MeshRendererDetail, PicksTheCoarsestLevelTheSizeIsBelow) {
    const auto full = MeshBuilder::Sphere(0.5f, 24, 16);
    const auto middle = MeshBuilder::Sphere(0.5f, 12, 8);
    const auto coarse = MeshBuilder::Sphere(0.5f, 6, 4);
    engine::MeshRenderer renderer(full, nullptr);
    // Out of order, and with an empty mesh that must never be drawn.
    renderer.SetDetailLevels({{coarse, 8.0f}, {std::make_shared<Mesh>(), 100.0f}, {middle, 20.0f}});
    // The empty mesh has been dropped; the two real levels remain.
    ASSERT_EQ(renderer.detailLevels().size(), 2u);
    // The limits are exclusive: 20.0 still gets the full mesh and 19.9 the middle one. At 7.9 both
    // levels qualify and the coarser wins, whatever order they were given in.
    const struct {
        float pixels;
        const std::shared_ptr<Mesh>* expected;
    } cases[] = {{1000.0f, &full},
                 {20.0f, &full},
                 {19.9f, &middle},
                 {8.0f, &middle},
                 {7.9f, &coarse},
                 {0.0f, &coarse},
                 {std::numeric_limits<float>::infinity(), &full}};
    for (const auto& c : cases)
        EXPECT_EQ(renderer.MeshForPixels(c.pixels), *c.expected) << c.pixels << " pixels";
    // With the levels cleared, even a tiny size falls back to the full mesh.
    renderer.SetDetailLevels({});
    EXPECT_EQ(renderer.MeshForPixels(1.0f), full);
}

}  // namespace
