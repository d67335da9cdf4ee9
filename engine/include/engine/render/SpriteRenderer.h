#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace engine {

// A textured rectangle in the world (glows, markers, hand hints) or the scene's backdrop.
// Rules:
// - The rectangle is `size` world units (times the object's scale) in the object's xy plane,
//   facing -z, centred on the object; with billboard on it turns to face the camera instead.
// - Colour multiplies the sprite (no sprite: a plain rectangle); fade it through the alpha.
// - Sprites are blended, drawn after opaque geometry by sortingOrder, then back to front.
// - With backdrop on, the sprite fills the whole view behind everything (scaled to cover,
//   keeping its aspect) and the transform is ignored; it replaces RenderSettings' gradient.
class SpriteRenderer : public Component {
  public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::shared_ptr<Texture> sprite) : sprite_(std::move(sprite)) {}

    const std::shared_ptr<Texture>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Texture> sprite) { sprite_ = std::move(sprite); }
    const glm::vec4& color() const { return color_; }
    void SetColor(const glm::vec4& color) { color_ = color; }
    const glm::vec2& size() const { return size_; }
    void SetSize(const glm::vec2& size) { size_ = size; }
    bool billboard() const { return billboard_; }
    void SetBillboard(bool on) { billboard_ = on; }
    bool backdrop() const { return backdrop_; }
    void SetBackdrop(bool on) { backdrop_ = on; }
    Material::Blend blend() const { return blend_; }
    void SetBlend(Material::Blend b) { blend_ = b; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // Depth-tested against the world (default) or drawn over it.
    bool depthTest() const { return depthTest_; }
    void SetDepthTest(bool on) { depthTest_ = on; }
    // Depth-tested as if this many world units nearer the camera, at the same place on screen:
    // what stands just behind it (the floor under a glow) does not cut it, what stands further in
    // front still covers it.
    float depthPull() const { return depthPull_; }
    void SetDepthPull(float units) { depthPull_ = units; }

    bool visible() const { return isActiveAndEnabled() && color_.a > 0.0f; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    std::shared_ptr<Texture> sprite_;
    glm::vec4 color_{1.0f};
    glm::vec2 size_{1.0f};
    bool billboard_ = false;
    bool backdrop_ = false;
    bool depthTest_ = true;
    float depthPull_ = 0.0f;
    Material::Blend blend_ = Material::Blend::Alpha;
    int sortingOrder_ = 0;
};

}  // namespace engine
