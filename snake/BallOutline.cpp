#include "snake/BallOutline.h"

#include <memory>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace hoop {

namespace {
constexpr float kOuterFactor = 1.12f;  // the ring's outer radius, in ball radii
constexpr float kThickness = 0.16f;    // of its outer radius: the inside just under the ball's edge
constexpr float kDarkFloorLuminance = 0.3f;
const glm::vec4 kInk{0.06f, 0.03f, 0.14f, 0.5f};
const glm::vec4 kChalk{1.0f, 1.0f, 1.0f, 0.6f};
}  // namespace

engine::SpriteRenderer* AddBallOutline(engine::GameObject& meshNode, float ballRadius) {
    static const std::shared_ptr<engine::Texture> ring = engine::Texture::Ring(64, kThickness);
    engine::GameObject* object = meshNode.scene().CreateObject("Outline", &meshNode.transform());
    auto* outline = object->AddComponent<engine::SpriteRenderer>(ring);
    outline->SetSize(glm::vec2(2.0f * kOuterFactor * ballRadius));
    outline->SetBillboard(true);
    // Nearer than the floor the ball rests on, so its lower half is not cut off; the ball itself
    // covers the inside.
    outline->SetDepthPull(ballRadius * kOuterFactor);
    outline->SetColor(kInk);
    return outline;
}

glm::vec4 BallOutlineColor(const glm::vec4& floor) {
    const float luminance = glm::dot(glm::vec3(floor), glm::vec3(0.2126f, 0.7152f, 0.0722f));
    return luminance < kDarkFloorLuminance ? kChalk : kInk;
}

}  // namespace hoop
