#pragma once
#include <deque>
#include <memory>

#include <glm/glm.hpp>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

struct TrailPoint {
    glm::vec3 position{0.0f};
    double time = 0.0;  // scene game time when the point was laid
};

// A ribbon behind a moving object. Rules:
// - Every frame (Update, game time) while emitting, the object's world position is added to the
//   history once it has moved minVertexDistance from the last point; points older than time()
//   seconds drop off. Runs headless: the history is plain data.
// - The renderer draws the ribbon from the oldest point to the object's current position,
//   width and colour blending from start (at the object) to end (at the tail).
// - Clear() forgets the history (use it when a pooled object jumps to a new place).
// - No material: an unlit, blended ribbon in the trail's colours.
class TrailRenderer : public Component {
  public:
    float time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds < 0.0f ? 0.0f : seconds; }
    float startWidth() const { return startWidth_; }
    float endWidth() const { return endWidth_; }
    void SetWidth(float start, float end) { startWidth_ = start, endWidth_ = end; }
    void SetWidth(float width) { SetWidth(width, width); }
    const glm::vec4& startColor() const { return startColor_; }
    const glm::vec4& endColor() const { return endColor_; }
    void SetColor(const glm::vec4& start, const glm::vec4& end) { startColor_ = start, endColor_ = end; }
    // Same colour at both ends, fading to transparent at the tail.
    void SetColor(const glm::vec4& color) { SetColor(color, glm::vec4(glm::vec3(color), 0.0f)); }
    float minVertexDistance() const { return minVertexDistance_; }
    void SetMinVertexDistance(float d) { minVertexDistance_ = d; }
    bool emitting() const { return emitting_; }
    void SetEmitting(bool on) { emitting_ = on; }
    const std::shared_ptr<Material>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    void Clear() { points_.clear(); }
    // Oldest first.
    const std::deque<TrailPoint>& points() const { return points_; }
    // Records the current position and drops old points; Update calls it with the scene's clock.
    void Sample(double now);

    bool visible() const { return isActiveAndEnabled(); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    std::deque<TrailPoint> points_;
    std::shared_ptr<Material> material_;
    glm::vec4 startColor_{1.0f};
    glm::vec4 endColor_{1.0f, 1.0f, 1.0f, 0.0f};
    float time_ = 0.3f;
    float startWidth_ = 0.3f;
    float endWidth_ = 0.0f;
    float minVertexDistance_ = 0.05f;
    bool emitting_ = true;
};

}  // namespace engine
