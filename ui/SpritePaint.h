#pragma once
#include <functional>
#include <memory>

#include <glm/glm.hpp>

namespace engine {
class Texture;
}

namespace hoop::paint {

// Signed distances in picture units (0..1, y up): negative inside.
float Capsule(glm::vec2 p, glm::vec2 a, glm::vec2 b, float r);
float RoundBox(glm::vec2 p, glm::vec2 center, glm::vec2 half, float r);
float Disc(glm::vec2 p, glm::vec2 center, float r);
// A convex polygon, corners counter-clockwise (close enough to a true distance for edges).
float Convex(glm::vec2 p, std::initializer_list<glm::vec2> corners);
// The part of a ring of radius `r` and half thickness `half` within `spread` radians of +x.
float Arc(glm::vec2 p, glm::vec2 center, float r, float half, float spread);

// Coverage of a shape at distance d, smoothed over one pixel.
float Cover(float d, float pixel);

// A square texture of `size` pixels, each painted with `shade(point, pixel size)`, the point at
// the pixel's centre, when its pixels are first wanted (engine::Texture::Painted): `shade` is
// kept until then, so it holds what it needs by value.
std::shared_ptr<engine::Texture> Paint(const char* name, int size,
                                       std::function<glm::vec4(glm::vec2, float)> shade);

}  // namespace hoop::paint
