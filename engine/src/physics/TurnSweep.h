#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::physics_detail {

// glm::slerp(from, to, f) for several f along one turn: the arc's angle and its sine, which do
// not depend on f, are found once. Each value equals glm::slerp's bit for bit: the same
// operations on the same values, in the same order.
class TurnSweep {
  public:
    TurnSweep(const glm::quat& from, const glm::quat& to) : from_(from), to_(to) {
        float cosTheta = glm::dot(from, to);
        // The short way round, as slerp goes.
        if (cosTheta < 0.0f) {
            to_ = -to;
            cosTheta = -cosTheta;
        }
        linear_ = cosTheta > 1.0f - glm::epsilon<float>();
        if (!linear_) {
            angle_ = glm::acos(cosTheta);
            sinAngle_ = glm::sin(angle_);
        }
    }

    glm::quat At(float f) const {
        if (linear_)
            return glm::quat(glm::mix(from_.w, to_.w, f), glm::mix(from_.x, to_.x, f),
                             glm::mix(from_.y, to_.y, f), glm::mix(from_.z, to_.z, f));
        return (glm::sin((1.0f - f) * angle_) * from_ + glm::sin(f * angle_) * to_) / sinAngle_;
    }

  private:
    glm::quat from_;
    glm::quat to_;
    bool linear_ = true;
    float angle_ = 0.0f;
    float sinAngle_ = 0.0f;
};

}  // namespace engine::physics_detail
