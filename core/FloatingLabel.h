#pragma once
#include <string>

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace hoop {

// The rising label of a reward ("+5", "FEVER!"): spawned from its template at `at`, it grows
// from nothing with an out-back pop in 0.15 s, drifts by `drift` over a second, fades out after
// half a second and is gone after one. An empty `text` keeps the template's own. Under a
// `parent` it also goes wherever the parent goes.
engine::GameObject* ShowFloatingLabel(engine::Scene& scene, const std::string& templateName,
                                      const glm::vec3& at, const std::string& text,
                                      const glm::vec3& drift = {0.0f, 1.0f, 5.0f},
                                      engine::Transform* parent = nullptr);

}  // namespace hoop
