#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace engine {

// Surface look, shared by every renderer that holds the same std::shared_ptr<Material>.
// Rules:
// - Sharing is the point: one SetColor (or one colour tween on the material) recolours every
//   object that uses it. For a look of its own an object takes Clone(), a new independent copy.
// - Render queue: lower draws first. Below kQueueTransparent is opaque (depth written, drawn
//   front to back within a queue); kQueueTransparent and above are blended, back to front.
//   A ball falling into a gap uses 1995, so it draws before the platform's 2000.
// - Lit materials use the scene's directional light, ambient and fog; Unlit ones show their
//   colour (times texture) as it is, still fogged.
// - The colour's alpha matters only for transparent queues.
// - With colorWrite off a material writes depth only: in a queue between 1995 and 2000 it cuts a
//   see-through hole into everything drawn after it (a gap in the platform), while what was
//   drawn before it (a ball falling in at 1995) still shows through.
class Material {
  public:
    static constexpr int kQueueBackground = 1000;
    static constexpr int kQueueGeometry = 2000;
    static constexpr int kQueueTransparent = 3000;
    static constexpr int kQueueOverlay = 4000;

    enum class Shading { Lit, Unlit };
    enum class Blend { Alpha, Additive };

    explicit Material(std::string name = {}, const glm::vec4& color = glm::vec4(1.0f));
    static std::shared_ptr<Material> Create(std::string name = {}, const glm::vec4& color = glm::vec4(1.0f));
    // A copy with its own id: changing it leaves this material alone.
    std::shared_ptr<Material> Clone() const;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    const glm::vec4& color() const { return color_; }
    void SetColor(const glm::vec4& color) { color_ = color; }
    // Added light (RGB), unaffected by lighting and shadow.
    const glm::vec3& emission() const { return emission_; }
    void SetEmission(const glm::vec3& emission) { emission_ = emission; }
    // 0 matte .. 1 polished: sharpness and strength of the highlight. Clamped to 0..1.
    float glossiness() const { return glossiness_; }
    void SetGlossiness(float g);
    // Strength of the bright rim at grazing angles, 0..1 (a soft casual look). Clamped.
    float rim() const { return rim_; }
    void SetRim(float r);

    int renderQueue() const { return renderQueue_; }
    void SetRenderQueue(int queue) { renderQueue_ = queue; }
    bool transparent() const { return renderQueue_ >= kQueueTransparent; }

    Shading shading() const { return shading_; }
    void SetShading(Shading s) { shading_ = s; }
    Blend blend() const { return blend_; }
    void SetBlend(Blend b) { blend_ = b; }
    // Both faces drawn (no culling), for thin open shapes.
    bool doubleSided() const { return doubleSided_; }
    void SetDoubleSided(bool on) { doubleSided_ = on; }
    bool colorWrite() const { return colorWrite_; }
    void SetColorWrite(bool on) { colorWrite_ = on; }
    // Multiplies the colour; none means plain colour.
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }

    std::uint64_t id() const { return id_; }

  private:
    std::string name_;
    glm::vec4 color_;
    glm::vec3 emission_{0.0f};
    float glossiness_ = 0.2f;
    float rim_ = 0.0f;
    int renderQueue_ = kQueueGeometry;
    Shading shading_ = Shading::Lit;
    Blend blend_ = Blend::Alpha;
    bool doubleSided_ = false;
    bool colorWrite_ = true;
    std::shared_ptr<Texture> texture_;
    std::uint64_t id_;
};

}  // namespace engine
