#pragma once
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

// A perspective camera at its object's transform, looking along the object's forward (+z).
// Rules:
// - Left-handed, as the world: +x world shows right of centre, +y up, +z into the screen
//   (GLM lookAtLH / perspectiveLH, depth -1..1 as OpenGL).
// - Screen points are pixels of the game view with (0, 0) at the bottom left (as Input gives
//   the finger), and a depth: the distance in front of the camera along its forward axis.
// - The view size is the scene's Input::screenSize() unless SetPixelSize sets one; aspect is
//   width / height of that size unless SetAspect gives a fixed one (0 goes back to the size).
// - The object's scale is ignored. The first active camera is the scene's main camera.
class Camera : public Component {
  public:
    float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
    void SetFieldOfView(float degrees);
    float nearClip() const { return near_; }
    float farClip() const { return far_; }
    // Clear colour behind the backdrop (and the backdrop when it is off).
    const glm::vec4& backgroundColor() const { return background_; }
    void SetBackgroundColor(const glm::vec4& color) { background_ = color; }

    glm::vec2 pixelSize() const;
    void SetPixelSize(const glm::vec2& size) { pixelSize_ = size; }
    float aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    // The aspect given to SetAspect, or 0 when the camera follows its view size.
    float fixedAspect() const { return aspect_; }

    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix() const;
    glm::mat4 viewProjectionMatrix() const { return projectionMatrix() * viewMatrix(); }

    // (x px, y px, depth) -> world point.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    // World point -> (x px, y px, depth); depth <= 0 means behind the camera.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // Viewport points run 0..1 across the view instead of pixels.
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;

    // The scene's main camera (first active one), or null.
    static Camera* Main(const Scene& scene);

    void OnEnable() override;
    void OnDisable() override;

  private:
    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    float aspect_ = 0.0f;
    glm::vec2 pixelSize_{0.0f};
    glm::vec4 background_{0.55f, 0.78f, 0.95f, 1.0f};
};

}  // namespace engine
