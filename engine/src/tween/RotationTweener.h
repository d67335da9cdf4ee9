#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "TweenCore.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenOptions.h"

namespace engine::detail {

// Rotates a transform by Euler angles in degrees, world or local, in one of the rotate modes.
class RotationTweener : public TweenCore {
  public:
    RotationTweener(Transform& transform, const glm::vec3& degrees, float seconds, RotateMode mode,
                    bool local);

  protected:
    bool Startup() override;
    void Apply(float, int, UpdateMode) override;

  private:
    glm::quat Read() const;
    void Write(const glm::quat& q) const;

    Transform* transform_;
    glm::vec3 given_;
    RotateMode mode_;
    bool local_;
    glm::quat startRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 startAngles_{0.0f};
    glm::vec3 change_{0.0f};
    // The whole given rotation as a turn about one axis, for the incremental loops of the add modes.
    glm::vec3 stepAxis_{0.0f, 1.0f, 0.0f};
    float stepAngle_ = 0.0f;
};

}  // namespace engine::detail
