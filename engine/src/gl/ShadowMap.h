#pragma once
#include <glm/glm.hpp>
#include "engine/gl/GlApi.h"

namespace engine::gl {

// Depth map of the sun's view over the region the camera looks at.
class ShadowMap {
  public:
    explicit ShadowMap(int size);
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Fits an orthographic light view around the sphere (centre, radius); steps the centre by
    // whole texels so the shadows do not crawl as the camera moves.
    void Fit(const glm::vec3& lightDirection, const glm::vec3& centre, float radius);
    // A new side for the map from now on (its contents go); the same side changes nothing.
    void Resize(int size);
    void BeginDraw() const;
    GLuint texture() const { return depth_; }
    int size() const { return size_; }
    const glm::mat4& lightViewProj() const { return lightViewProj_; }
    // World -> clip of the map; the lit shader maps clip to texture coordinates itself.
    float texelWorld() const { return texelWorld_; }
    // The light view's axes in the world: across the map, and towards the light.
    const glm::vec3& lightRight() const { return lightRight_; }
    const glm::vec3& lightUp() const { return lightUp_; }
    const glm::vec3& towardsLight() const { return towardsLight_; }

  private:
    void Allocate();

    int size_;
    GLuint fbo_ = 0;
    GLuint depth_ = 0;
    glm::mat4 lightViewProj_{1.0f};
    float texelWorld_ = 0.0f;
    glm::vec3 lightRight_{1, 0, 0}, lightUp_{0, 1, 0}, towardsLight_{0, 0, -1};
};

}  // namespace engine::gl
