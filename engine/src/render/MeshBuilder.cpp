/*
 * Generates primitive meshes from a few dimensions. Each shape limits its arguments, adds vertices
 * with normals and texture coordinates to a Builder, joins them into triangles and hands both
 * lists over through Make. The Builder settles winding and drops empty triangles, so shapes may
 * list corners in either direction and let rows collapse at a pole. The two Details methods build
 * coarser spheres, each paired with a size limit derived from how far its faces sink below the
 * true sphere.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include <glm/gtc/constants.hpp>

namespace engine {

namespace {

constexpr float kPi = glm::pi<float>();

// Collects vertices and triangles; every triangle is wound to agree with its vertex normals, and
// triangles without area (at poles and collapsed bands) are left out.
class Builder {
  public:
    // Returns the new vertex's index for use in Tri and Quad. The normal may have any length but
    // zero, as it is normalised here.
    std::uint32_t Add(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv) {
        vertices_.push_back({p, glm::normalize(n), uv});
        return static_cast<std::uint32_t>(vertices_.size() - 1);
    }
    void Tri(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const glm::vec3& pa = vertices_[a].position;
        const glm::vec3 cr = glm::cross(vertices_[b].position - pa, vertices_[c].position - pa);
        // The length of cr is twice the area, so triangles under about 5e-8 square units are
        // dropped. This applies to very small meshes too.
        if (glm::dot(cr, cr) < 1e-14f) return;
        const glm::vec3 n = vertices_[a].normal + vertices_[b].normal + vertices_[c].normal;
        // Swapping two corners reverses the winding, so that the cross product points the same way
        // as the summed normals.
        if (glm::dot(cr, n) < 0.0f) std::swap(b, c);
        indices_.insert(indices_.end(), {a, b, c});
    }
    // The corners must follow the outline in order, either way round, since a to c is the diagonal
    // both triangles share.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        Tri(a, b, c);
        Tri(a, c, d);
    }
    // A rows x cols grid laid out row by row; joins neighbouring rows and columns.
    void Grid(std::uint32_t first, int rows, int cols) {
        for (int i = 0; i + 1 < rows; ++i)
            for (int j = 0; j + 1 < cols; ++j) {
                // With 5 columns, the cell at row 1, column 2 has a = first + 7 and joins vertices
                // 7, 8, 13 and 12 counted from first.
                const std::uint32_t a = first + i * cols + j;
                Quad(a, a + 1, a + cols + 1, a + cols);
            }
    }
    // A flat disc or annulus at height y facing `up` (+1 or -1).
    void Annulus(float outer, float inner, float y, float up, int segments) {
        const glm::vec3 n(0.0f, up, 0.0f);
        const std::uint32_t first = size();
        // One step more than there are segments: the last pair repeats the first place, so the
        // loop below needs no wrap. Outer vertices get even offsets and inner ones odd.
        for (int j = 0; j <= segments; ++j) {
            const float a = 2.0f * kPi * j / segments;
            const float c = std::cos(a), s = std::sin(a);
            Add({c * outer, y, s * outer}, n, {0.5f + 0.5f * c, 0.5f + 0.5f * s});
            // The inner edge's share of the radius. The texture lies flat over the disc, so a hole
            // of half the radius cuts out the middle half of it.
            const float k = outer > 0.0f ? inner / outer : 0.0f;
            Add({c * inner, y, s * inner}, n, {0.5f + 0.5f * c * k, 0.5f + 0.5f * s * k});
        }
        for (int j = 0; j < segments; ++j) {
            const std::uint32_t a = first + 2 * j;
            // With an inner radius of 0 the two inner corners meet at the centre, and Tri drops
            // the second triangle.
            Quad(a, a + 2, a + 3, a + 1);
        }
    }
    // A vertical wall of radius r from y0 to y1, normals outwards (sign +1) or inwards (-1).
    void Wall(float r, float y0, float y1, float sign, int segments) {
        // Two rows, the upper edge first. Each repeats its first column at the end, so the texture
        // runs the full 0 to 1 round the wall.
        const std::uint32_t first = size();
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j <= segments; ++j) {
                const float a = 2.0f * kPi * j / segments;
                const glm::vec3 radial(std::cos(a), 0.0f, std::sin(a));
                Add(radial * r + glm::vec3(0.0f, i == 0 ? y1 : y0, 0.0f), radial * sign,
                    {static_cast<float>(j) / segments, i == 0 ? 1.0f : 0.0f});
            }
        Grid(first, 2, segments + 1);
    }
    std::uint32_t size() const { return static_cast<std::uint32_t>(vertices_.size()); }
    // Moves the lists out, so the builder is spent afterwards.
    std::shared_ptr<Mesh> Make(std::string name) {
        return Mesh::Create(std::move(name), std::move(vertices_), std::move(indices_));
    }

  private:
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

// Here n, u and v are unit axes, so each dot product picks the half size along one of them. With
// half (1, 2, 3) and n (0, -1, 0) the product is -2; its absolute value times n puts the face's
// centre at y = -2.
void AddBoxFace(Builder& b, const glm::vec3& n, const glm::vec3& u, const glm::vec3& v,
                const glm::vec3& half) {
    const glm::vec3 c = n * glm::abs(glm::dot(n, half));
    const glm::vec3 du = u * glm::abs(glm::dot(u, half));
    const glm::vec3 dv = v * glm::abs(glm::dot(v, half));
    const std::uint32_t a = b.Add(c - du - dv, n, {0, 0});
    const std::uint32_t b1 = b.Add(c + du - dv, n, {1, 0});
    const std::uint32_t c1 = b.Add(c + du + dv, n, {1, 1});
    const std::uint32_t d = b.Add(c - du + dv, n, {0, 1});
    b.Quad(a, b1, c1, d);
}

// The most any face of a sphere of `radius` sinks below the true sphere, as a share of the radius:
// no outline, from any side, strays further from a circle.
float OutlineStray(const Mesh& mesh, float radius) {
    // The smallest distance from the origin to the plane of any face. The mesh must be centred on
    // the origin for this to measure its depth.
    float nearest = radius;
    const auto& v = mesh.vertices();
    const auto& i = mesh.indices();
    for (std::size_t t = 0; t + 2 < i.size(); t += 3) {
        const glm::vec3 a = v[i[t]].position, b = v[i[t + 1]].position, c = v[i[t + 2]].position;
        const glm::vec3 n = glm::cross(b - a, c - a);
        // A triangle without area has no plane to measure, so it is passed over.
        if (glm::length(n) > 1e-9f) nearest = std::min(nearest, std::abs(glm::dot(glm::normalize(n), a)));
    }
    // With radius 2 and the nearest plane at 1.9 the result is 0.05. A radius of zero counts as
    // straying fully.
    return radius > 0.0f ? 1.0f - nearest / radius : 1.0f;
}

// An outward axis and the two axes that span the face.
struct Face {
    glm::vec3 n, u, v;
};
constexpr Face kFaces[6] = {
    {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
    {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
};

}  // namespace

// Rows run from the top pole to the bottom one. A pole row is segments + 1 vertices in one place
// with different texture coordinates, and the empty triangles this makes are dropped by Tri.
std::shared_ptr<Mesh> MeshBuilder::Sphere(float radius, int segments, int rings) {
    radius = std::max(radius, 0.0f);
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    Builder b;
    for (int i = 0; i <= rings; ++i) {
        const float theta = kPi * i / rings;
        // The last column lies on the first but has u = 1, so that the texture does not run
        // backwards across the seam.
        for (int j = 0; j <= segments; ++j) {
            const float phi = 2.0f * kPi * j / segments;
            const glm::vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta),
                              std::sin(theta) * std::sin(phi));
            b.Add(n * radius, n, {static_cast<float>(j) / segments, 1.0f - static_cast<float>(i) / rings});
        }
    }
    b.Grid(0, rings + 1, segments + 1);
    return b.Make("sphere");
}

// Coarser copies of a sphere, finest first. 32 segments and 16 rings give 24 by 12, 16 by 8 and 12
// by 6.
std::vector<DetailLevel> MeshBuilder::SphereDetails(float radius, int segments, int rings,
                                                    float outlinePixels) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    std::vector<DetailLevel> levels;
    int previous = segments;
    for (const float share : {0.75f, 0.5f, 0.375f}) {
        const int coarse = std::max(static_cast<int>(std::lround(static_cast<float>(segments) * share)), 6);
        // The floor of 6 can make shares coincide, and such repeats are skipped: 8 segments give a
        // single level of 6, and 6 or fewer give none.
        if (coarse >= previous) continue;
        // Even, so that a ring runs round the middle, where the outline is widest.
        const int half = std::max(static_cast<int>(std::lround(static_cast<float>(rings * coarse) /
                                                               static_cast<float>(2 * segments))),
                                  2);
        auto mesh = Sphere(radius, coarse, 2 * half);
        // The radius in pixels at which the stray amounts to outlinePixels: a stray of 0.02 with
        // 0.5 pixels allowed gives 25. The lower bound avoids dividing by zero.
        const float below = outlinePixels / std::max(OutlineStray(*mesh, radius), 1e-6f);
        levels.push_back({std::move(mesh), below});
        previous = coarse;
    }
    return levels;
}

namespace {

// The unit sphere's own texture coordinates at a direction, as Sphere lays them out.
glm::vec2 SphereUv(const glm::vec3& n) {
    float u = std::atan2(n.z, n.x) / (2.0f * kPi);
    // atan2 covers -half to half a turn, so the negative half moves up by one: direction (0, 0,
    // -1) gives -0.25 and becomes 0.75.
    if (u < 0.0f) u += 1.0f;
    // Rounding can carry y slightly past 1, where acos would give NaN.
    return {u, 1.0f - std::acos(std::clamp(n.y, -1.0f, 1.0f)) / kPi};
}

// The icosahedron with a vertex on each pole: the poles, then the upper and lower rings of five.
std::vector<glm::vec3> IcosahedronCorners() {
    std::vector<glm::vec3> corners = {{0.0f, 1.0f, 0.0f}, {0.0f, -1.0f, 0.0f}};
    // The squares of these add up to 1, which puts the ring corners on the unit sphere.
    const float y = 1.0f / std::sqrt(5.0f), r = 2.0f / std::sqrt(5.0f);
    for (int ring = 0; ring < 2; ++ring)
        for (int k = 0; k < 5; ++k) {
            // The lower ring is turned by half a step, 36 degrees, so its corners sit between
            // those of the upper one.
            const float a = 2.0f * kPi * (static_cast<float>(k) + 0.5f * static_cast<float>(ring)) / 5.0f;
            corners.push_back({r * std::cos(a), ring == 0 ? y : -y, r * std::sin(a)});
        }
    return corners;
}

// Shares vertices that agree in position and texture coordinates.
class WeldingBuilder {
  public:
    explicit WeldingBuilder(Builder& b) : b_(b) {}
    std::uint32_t Add(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv) {
        // Rounded to steps of 1e-5, so that points reached from different faces match despite
        // float error: 0.500001 and 0.500002 both give 50000. The normal is left out of the key,
        // so a vertex keeps the normal of whoever added it first; on a sphere the position already
        // fixes it.
        const auto key =
            std::make_tuple(std::lround(p.x * 1e5f), std::lround(p.y * 1e5f), std::lround(p.z * 1e5f),
                            std::lround(uv.x * 1e5f), std::lround(uv.y * 1e5f));
        const auto [it, added] = seen_.try_emplace(key, 0u);
        if (added) it->second = b_.Add(p, n, uv);
        return it->second;
    }

  private:
    Builder& b_;
    std::map<std::tuple<long, long, long, long, long>, std::uint32_t> seen_;
};

}  // namespace

// Splits each of the icosahedron's 20 faces into frequency squared triangles and pushes their
// corners out to the sphere. A frequency of 2 gives 80 triangles of nearly even size, without the
// crowding at the poles that Sphere has.
std::shared_ptr<Mesh> MeshBuilder::Geosphere(float radius, int frequency) {
    radius = std::max(radius, 0.0f);
    frequency = std::max(frequency, 1);
    const std::vector<glm::vec3> c = IcosahedronCorners();
    std::vector<std::array<int, 3>> faces;
    for (int k = 0; k < 5; ++k) {
        // Indices into the corner list: 0 and 1 are the poles, 2 to 6 the upper ring, 7 to 11 the
        // lower. The remainder closes each ring, so k = 4 pairs 6 with 2 and 11 with 7.
        const int u0 = 2 + k, u1 = 2 + (k + 1) % 5, l0 = 7 + k, l1 = 7 + (k + 1) % 5;
        // One face at the top, two round the middle and one at the bottom for each of five steps,
        // 20 in all.
        faces.insert(faces.end(), {{0, u0, u1}, {u0, l0, u1}, {l0, l1, u1}, {1, l1, l0}});
    }
    Builder b;
    WeldingBuilder welded(b);
    const float f = static_cast<float>(frequency);
    // Walks i steps from the first corner towards the second and j towards the third, then
    // normalises. Faces that share an edge reach the same points along it, which lets the welding
    // join them.
    auto point = [&](const std::array<int, 3>& face, int i, int j) {
        const glm::vec3 &a = c[face[0]], &p = c[face[1]], &q = c[face[2]];
        return glm::normalize(a + (p - a) * (static_cast<float>(i) / f) +
                              (q - a) * (static_cast<float>(j) / f));
    };
    auto triangle = [&](const glm::vec3(&n)[3]) {
        glm::vec2 uv[3] = {SphereUv(n[0]), SphereUv(n[1]), SphereUv(n[2])};
        // Across the seam the low side continues past 1, so a repeating texture runs on unbroken.
        float lo = 1.0f, hi = 0.0f;
        // Poles are left out because their angle means nothing and would spoil the spread.
        for (int k = 0; k < 3; ++k)
            if (std::abs(n[k].y) < 0.9999f) lo = std::min(lo, uv[k].x), hi = std::max(hi, uv[k].x);
        // A spread over half a turn means the triangle crosses the seam: 0.95, 0.95 and 0.05
        // become 0.95, 0.95 and 1.05. This must come before the poles take their average from the
        // other two.
        for (int k = 0; k < 3; ++k)
            if (hi - lo > 0.5f && uv[k].x < 0.5f) uv[k].x += 1.0f;
        // A pole has no u of its own: it takes the middle of its triangle's other two.
        for (int k = 0; k < 3; ++k)
            if (std::abs(n[k].y) >= 0.9999f) uv[k].x = 0.5f * (uv[(k + 1) % 3].x + uv[(k + 2) % 3].x);
        b.Tri(welded.Add(n[0] * radius, n[0], uv[0]), welded.Add(n[1] * radius, n[1], uv[1]),
              welded.Add(n[2] * radius, n[2], uv[2]));
    };
    for (const auto& face : faces)
        for (int i = 0; i < frequency; ++i)
            for (int j = 0; i + j < frequency; ++j) {
                triangle({point(face, i, j), point(face, i + 1, j), point(face, i, j + 1)});
                // The triangle filling the gap beside the one above. The last cell of each row has
                // none, so a frequency of 3 gives 6 + 3 = 9 for the face.
                if (i + j + 1 < frequency)
                    triangle({point(face, i + 1, j), point(face, i + 1, j + 1), point(face, i, j + 1)});
            }
    return b.Make("geosphere");
}

// One level for each lower frequency, finest first: 4 gives 3, 2 and 1, and a frequency of 1 gives
// none. The limits are worked out as in SphereDetails.
std::vector<DetailLevel> MeshBuilder::GeosphereDetails(float radius, int frequency, float outlinePixels) {
    std::vector<DetailLevel> levels;
    for (int coarse = std::max(frequency, 1) - 1; coarse >= 1; --coarse) {
        auto mesh = Geosphere(radius, coarse);
        const float below = outlinePixels / std::max(OutlineStray(*mesh, radius), 1e-6f);
        levels.push_back({std::move(mesh), below});
    }
    return levels;
}

// The faces share no vertices, so each keeps its own flat normal and the edges stay sharp.
std::shared_ptr<Mesh> MeshBuilder::Box(const glm::vec3& size) {
    const glm::vec3 half = glm::max(size, glm::vec3(0.0f)) * 0.5f;
    Builder b;
    for (const Face& f : kFaces) AddBoxFace(b, f.n, f.u, f.v, half);
    return b.Make("box");
}

// Lays a grid on each face of the full box, then pulls every point to within radius of a smaller
// inner box. That leaves the middles flat and rounds edges and corners in one step. The radius is
// held to half the shortest side, and one too small to matter gives a plain Box.
std::shared_ptr<Mesh> MeshBuilder::RoundedBox(const glm::vec3& size, float radius, int segments) {
    const glm::vec3 half = glm::max(size, glm::vec3(0.0f)) * 0.5f;
    radius = std::min(radius, std::min({half.x, half.y, half.z}));
    if (radius <= 1e-4f) return Box(size);
    segments = std::max(segments, 1);
    const glm::vec3 inner = half - glm::vec3(radius);
    // Grid lines along one axis: the rounded band with even angles, then the flat middle.
    auto lines = [&](float h, float in) {
        std::vector<float> out;
        for (int k = segments; k >= 0; --k)
            out.push_back(-in - radius * std::tan(0.25f * kPi * static_cast<float>(k) / segments));
        for (int k = 0; k <= segments; ++k) {
            // The tangent turns equal angles up to 45 degrees into distances along the face; the
            // neighbouring face covers the other 45. For h = 1, radius 0.2 and 2 segments the
            // lines are at -1, -0.883, -0.8, 0.8, 0.883 and 1.
            const float x = in + radius * std::tan(0.25f * kPi * static_cast<float>(k) / segments);
            // With no flat middle the two innermost lines coincide, and only one is kept.
            if (x > out.back() + 1e-6f) out.push_back(x);
        }
        // The ends are set exactly, so that neighbouring faces meet without a gap from rounding.
        out.front() = -h;
        out.back() = h;
        return out;
    };
    Builder b;
    for (const Face& f : kFaces) {
        // The half sizes along this face's own two axes, for the full box and then for the inner
        // one.
        const float hu = glm::dot(glm::abs(f.u), half), hv = glm::dot(glm::abs(f.v), half);
        const float iu = glm::dot(glm::abs(f.u), inner), iv = glm::dot(glm::abs(f.v), inner);
        const std::vector<float> us = lines(hu, iu), vs = lines(hv, iv);
        const glm::vec3 base = f.n * glm::dot(glm::abs(f.n), half);
        const std::uint32_t first = b.size();
        for (std::size_t i = 0; i < vs.size(); ++i)
            for (std::size_t j = 0; j < us.size(); ++j) {
                const glm::vec3 q = base + f.u * us[j] + f.v * vs[i];
                // The nearest point of the inner box. It always lies at least the radius below the
                // face, so the difference normalised next is never zero.
                const glm::vec3 c = glm::clamp(q, -inner, inner);
                const glm::vec3 n = glm::normalize(q - c);
                b.Add(c + n * radius, n, {(us[j] + hu) / (2 * hu), (vs[i] + hv) / (2 * hv)});
            }
        b.Grid(first, static_cast<int>(vs.size()), static_cast<int>(us.size()));
    }
    return b.Make("rounded-box");
}

// A wedge standing on y = 0, centred in x and z, that rises from nothing at -z to its full height
// at +z.
std::shared_ptr<Mesh> MeshBuilder::Ramp(float width, float length, float height) {
    const float hw = std::max(width, 0.0f) * 0.5f, hl = std::max(length, 0.0f) * 0.5f;
    const float h = std::max(height, 0.0f);
    Builder b;
    const glm::vec3 fl(-hw, 0, -hl), fr(hw, 0, -hl), bl(-hw, 0, hl), br(hw, 0, hl);
    const glm::vec3 tl(-hw, h, hl), tr(hw, h, hl);
    auto face = [&](const glm::vec3& n, std::initializer_list<glm::vec3> ps) {
        static constexpr glm::vec2 kUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        std::vector<std::uint32_t> ids;
        // The size is read before the push, so the first corner takes kUv[0], the second kUv[1]
        // and so on.
        for (const glm::vec3& p : ps) ids.push_back(b.Add(p, n, kUv[ids.size()]));
        if (ids.size() == 4)
            b.Quad(ids[0], ids[1], ids[2], ids[3]);
        else
            b.Tri(ids[0], ids[1], ids[2]);
    };
    face({0, -1, 0}, {fl, fr, br, bl});
    // The slope climbs along (0, h, 2 * hl), and this normal is at right angles to it: the
    // products h * 2hl and 2hl * -h cancel.
    face(glm::normalize(glm::vec3(0, 2 * hl, -h)), {fl, fr, tr, tl});
    face({0, 0, 1}, {bl, br, tr, tl});
    face({-1, 0, 0}, {fl, bl, tl});
    face({1, 0, 0}, {fr, br, tr});
    return b.Make("ramp");
}

// Centred on the origin. Wall and caps have vertices of their own, so the rim shades as a sharp
// edge.
std::shared_ptr<Mesh> MeshBuilder::Cylinder(float radius, float height, int segments) {
    radius = std::max(radius, 0.0f);
    const float hh = std::max(height, 0.0f) * 0.5f;
    segments = std::max(segments, 3);
    Builder b;
    b.Wall(radius, -hh, hh, 1.0f, segments);
    b.Annulus(radius, 0.0f, hh, 1.0f, segments);
    b.Annulus(radius, 0.0f, -hh, -1.0f, segments);
    return b.Make("cylinder");
}

std::shared_ptr<Mesh> MeshBuilder::Disc(float outerRadius, float innerRadius, float thickness, int segments) {
    outerRadius = std::max(outerRadius, 0.0f);
    // Kept within the outer radius; when the two are equal the flat faces have no area and are
    // dropped.
    innerRadius = std::clamp(innerRadius, 0.0f, outerRadius);
    thickness = std::max(thickness, 0.0f);
    segments = std::max(segments, 3);
    Builder b;
    const float ht = thickness * 0.5f;
    b.Annulus(outerRadius, innerRadius, ht, 1.0f, segments);
    // Without thickness only the upward face is made. A hole adds an inner wall whose normals
    // point at the axis.
    if (thickness > 0.0f) {
        b.Annulus(outerRadius, innerRadius, -ht, -1.0f, segments);
        b.Wall(outerRadius, -ht, ht, 1.0f, segments);
        if (innerRadius > 0.0f) b.Wall(innerRadius, -ht, ht, -1.0f, segments);
    }
    return b.Make("disc");
}

std::shared_ptr<Mesh> MeshBuilder::Torus(float majorRadius, float minorRadius, int majorSegments,
                                         int minorSegments) {
    majorRadius = std::max(majorRadius, 0.0f);
    // The tube is no thicker than the ring's radius, so it cannot cross the axis.
    minorRadius = std::clamp(minorRadius, 0.0f, majorRadius);
    majorSegments = std::max(majorSegments, 3);
    minorSegments = std::max(minorSegments, 3);
    Builder b;
    for (int i = 0; i <= majorSegments; ++i) {
        const float u = 2.0f * kPi * i / majorSegments;
        const glm::vec3 radial(std::cos(u), 0.0f, std::sin(u));
        for (int j = 0; j <= minorSegments; ++j) {
            const float v = 2.0f * kPi * j / minorSegments;
            // The direction out of the tube: radial at v = 0, straight up at a quarter turn. The
            // vertex lies minorRadius along it from the ring's centre line.
            const glm::vec3 n = radial * std::cos(v) + glm::vec3(0.0f, std::sin(v), 0.0f);
            b.Add(radial * majorRadius + n * minorRadius, n,
                  {static_cast<float>(i) / majorSegments, static_cast<float>(j) / minorSegments});
        }
    }
    b.Grid(0, majorSegments + 1, minorSegments + 1);
    return b.Make("torus");
}

// Stands on y = 0 with its tip at height, unlike Cylinder, which is centred.
std::shared_ptr<Mesh> MeshBuilder::Cone(float radius, float height, int segments) {
    radius = std::max(radius, 0.0f);
    height = std::max(height, 0.0f);
    segments = std::max(segments, 3);
    Builder b;
    for (int j = 0; j < segments; ++j) {
        const float a0 = 2.0f * kPi * j / segments, a1 = 2.0f * kPi * (j + 1) / segments;
        const float am = 0.5f * (a0 + a1);
        auto slopeNormal = [&](float a) {
            // At right angles to the side, which runs inwards by radius while climbing by height:
            // radius 3 and height 4 give 4 outwards and 3 up. Add brings it to unit length.
            return glm::vec3(std::cos(a) * height, radius, std::sin(a) * height);
        };
        const std::uint32_t p0 = b.Add({std::cos(a0) * radius, 0, std::sin(a0) * radius}, slopeNormal(a0),
                                       {static_cast<float>(j) / segments, 0});
        const std::uint32_t p1 = b.Add({std::cos(a1) * radius, 0, std::sin(a1) * radius}, slopeNormal(a1),
                                       {static_cast<float>(j + 1) / segments, 0});
        // Each segment has its own tip vertex, facing along the segment's middle, because a single
        // shared one could not face every side.
        const std::uint32_t tip = b.Add({0, height, 0}, slopeNormal(am), {(j + 0.5f) / segments, 1});
        b.Tri(p0, p1, tip);
    }
    b.Annulus(radius, 0.0f, 0.0f, -1.0f, segments);
    return b.Make("cone");
}

// The height includes both caps: radius 0.5 and height 2 leave a shaft reaching 0.5 each way from
// the middle, with the poles at 1 and -1. A height below twice the radius gives a sphere.
std::shared_ptr<Mesh> MeshBuilder::Capsule(float radius, float height, int segments) {
    radius = std::max(radius, 0.0f);
    const float shaft = std::max(height - 2.0f * radius, 0.0f) * 0.5f;
    segments = std::max(segments, 3);
    const int capRings = std::max(segments / 4, 2);
    Builder b;
    int rows = 0;
    // Both halves hold a row at the equator, one moved up and one down, so the band the grid makes
    // between them is the shaft. When the shaft has no length, Tri drops that band.
    for (int half = 0; half < 2; ++half)
        for (int i = 0; i <= capRings; ++i, ++rows) {
            const float theta = 0.5f * kPi * (half + static_cast<float>(i) / capRings);
            const float offset = half == 0 ? shaft : -shaft;
            for (int j = 0; j <= segments; ++j) {
                const float phi = 2.0f * kPi * j / segments;
                const glm::vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta),
                                  std::sin(theta) * std::sin(phi));
                b.Add(n * radius + glm::vec3(0, offset, 0), n,
                      {static_cast<float>(j) / segments, 1.0f - theta / kPi});
            }
        }
    b.Grid(0, rows, segments + 1);
    return b.Make("capsule");
}

// Upright and centred, facing -z, so a camera looking along +z sees its front.
std::shared_ptr<Mesh> MeshBuilder::Quad(float width, float height) {
    const float hw = std::max(width, 0.0f) * 0.5f, hh = std::max(height, 0.0f) * 0.5f;
    Builder b;
    const glm::vec3 n(0, 0, -1);
    b.Quad(b.Add({-hw, -hh, 0}, n, {0, 0}), b.Add({hw, -hh, 0}, n, {1, 0}), b.Add({hw, hh, 0}, n, {1, 1}),
           b.Add({-hw, hh, 0}, n, {0, 1}));
    return b.Make("quad");
}

// Lies flat at y = 0 and faces up, with the texture's v growing towards +z.
std::shared_ptr<Mesh> MeshBuilder::Plane(float width, float depth) {
    const float hw = std::max(width, 0.0f) * 0.5f, hd = std::max(depth, 0.0f) * 0.5f;
    Builder b;
    const glm::vec3 n(0, 1, 0);
    b.Quad(b.Add({-hw, 0, -hd}, n, {0, 0}), b.Add({hw, 0, -hd}, n, {1, 0}), b.Add({hw, 0, hd}, n, {1, 1}),
           b.Add({-hw, 0, hd}, n, {0, 1}));
    return b.Make("plane");
}

}  // namespace engine
