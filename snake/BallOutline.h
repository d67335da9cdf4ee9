#pragma once
#include <glm/glm.hpp>

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace hoop {

// A thin ring around a ball, so that a ball of the platform's own colour (a purple skin on a
// purple level) still stands out from the floor: dark on light floors, light on dark ones.
// It is a camera-facing sprite on the ball's visible node; the ball hides it with its mesh.
engine::SpriteRenderer* AddBallOutline(engine::GameObject& meshNode, float ballRadius);

// The ring's colour against a floor of `floor` colour.
glm::vec4 BallOutlineColor(const glm::vec4& floor);

}  // namespace hoop
