#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace engine {

// Standard shapes made in code. Rules:
// - Every shape is centred on the origin unless its comment says otherwise; y is up.
// - Closed shapes (all but Quad, Plane and a Disc of zero thickness) are watertight: welded by
//   position, every edge is shared by exactly two triangles wound in opposite directions.
// - Normals point outwards (see Mesh.h for the winding); UVs run 0..1.
// - Segment counts are clamped to sensible minimums, sizes to be non-negative.
class MeshBuilder {
  public:
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
    // Coarser spheres standing in for Sphere(radius, segments, rings) in small views, finest first:
    // each is used below the projected radius at which its outline strays at most
    // `outlinePixels` from a true circle, as the full sphere's does at that size or larger.
    static std::vector<DetailLevel> SphereDetails(float radius, int segments, int rings,
                                                  float outlinePixels = 0.5f);
    // A sphere from an icosahedron whose faces are split `frequency` times along each edge (20 *
    // frequency^2 triangles): the triangles are even in size, so the outline stays round with
    // about half the triangles a Sphere needs. The texture coordinates are Sphere's (a vertex on
    // each pole); on the triangles across the seam u runs on past 1, for a repeating texture.
    static std::shared_ptr<Mesh> Geosphere(float radius = 0.5f, int frequency = 4);
    // Coarser geospheres for Geosphere(radius, frequency), finest first, each used below the
    // projected radius at which its outline strays at most `outlinePixels` from a true circle.
    static std::vector<DetailLevel> GeosphereDetails(float radius, int frequency, float outlinePixels = 0.5f);
    static std::shared_ptr<Mesh> Box(const glm::vec3& size = glm::vec3(1.0f));
    // A box whose edges and corners are rounded with `radius` (clamped to half the smallest side).
    static std::shared_ptr<Mesh> RoundedBox(const glm::vec3& size, float radius, int segments = 4);
    // A wedge climbing along +z: its floor lies on y = 0 from z = -length / 2 to +length / 2; its
    // slope rises from height 0 at the near end to `height` at the far end, where a vertical
    // back face closes it.
    static std::shared_ptr<Mesh> Ramp(float width, float length, float height);
    // Axis along y.
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 24);
    // A flat ring in the xz plane (a disc when innerRadius is 0). With thickness 0 it is a single
    // face looking up (+y); with thickness > 0 it is a closed slab from y = -thickness / 2 to
    // +thickness / 2 with inner and outer walls.
    static std::shared_ptr<Mesh> Disc(float outerRadius, float innerRadius = 0.0f, float thickness = 0.0f,
                                      int segments = 32);
    // Ring in the xz plane around the y axis: majorRadius to the tube's centre line.
    static std::shared_ptr<Mesh> Torus(float majorRadius = 0.5f, float minorRadius = 0.15f,
                                       int majorSegments = 32, int minorSegments = 12);
    // A spike: base disc on y = 0, apex at (0, height, 0).
    static std::shared_ptr<Mesh> Cone(float radius = 0.5f, float height = 1.0f, int segments = 24);
    // Axis along y; `height` is the whole length including both caps (at least 2 * radius).
    static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 24);
    // In the xy plane, facing -z (towards a camera that looks along +z).
    static std::shared_ptr<Mesh> Quad(float width = 1.0f, float height = 1.0f);
    // In the xz plane, facing up (+y).
    static std::shared_ptr<Mesh> Plane(float width = 1.0f, float depth = 1.0f);
};

}  // namespace engine
