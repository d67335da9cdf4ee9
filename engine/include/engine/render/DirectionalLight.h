#pragma once
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

// The sun: parallel light travelling along its object's forward (+z) axis. Rules:
// - One is used per scene (the first active); SetDirection turns the object.
// - Shadows come from a shadow map that covers shadowDistance world units around the point the
//   main camera looks at; shadowStrength 0 means no darkening, 1 full.
class DirectionalLight : public Component {
  public:
    glm::vec3 direction() const;
    void SetDirection(const glm::vec3& direction);
    const glm::vec3& color() const { return color_; }
    void SetColor(const glm::vec3& color) { color_ = color; }
    float intensity() const { return intensity_; }
    bool shadows() const { return shadows_; }
    void SetShadows(bool on) { shadows_ = on; }
    float shadowStrength() const { return shadowStrength_; }
    void SetShadowStrength(float s) { shadowStrength_ = glm::clamp(s, 0.0f, 1.0f); }
    float shadowDistance() const { return shadowDistance_; }
    void SetShadowDistance(float d) { shadowDistance_ = d > 1.0f ? d : 1.0f; }

    // The scene's light (first active one), or null.
    static DirectionalLight* Main(const Scene& scene);

    void OnEnable() override;
    void OnDisable() override;

  private:
    glm::vec3 color_{1.0f, 0.97f, 0.92f};
    float intensity_ = 0.65f;
    float shadowStrength_ = 0.5f;
    float shadowDistance_ = 40.0f;
    bool shadows_ = true;
};

}  // namespace engine
