#pragma once
#include <memory>

#include "engine/scene/Component.h"

namespace engine {

class Material;

// A ball on the canvas, shaded as a Lit mesh with the same material would be in the scene:
// the scene's directional light and hemisphere ambient, the material's colour, texture (mapped
// as on MeshBuilder::Sphere), highlight, rim and emission, seen from the main camera. Rules:
// - The ball is the disc inscribed in the element's rectangle (diameter = its shorter side).
// - No shadow and no fog: a preview sits in front of the world, not in it.
// - Without a light in the scene it is lit from the upper left; without a material it draws
//   nothing. The canvas groups above it fade it like any element.
// - yaw (degrees) turns the ball about its up axis, so a pattern shows its best side.
class UIBall : public Component {
  public:
    UIBall() = default;
    explicit UIBall(std::shared_ptr<Material> material) : material_(std::move(material)) {}

    const std::shared_ptr<Material>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
    float yaw() const { return yaw_; }
    void SetYaw(float degrees) { yaw_ = degrees; }

  private:
    std::shared_ptr<Material> material_;
    float yaw_ = 0.0f;
};

}  // namespace engine
