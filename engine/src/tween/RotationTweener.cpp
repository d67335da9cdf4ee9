/*
 * Turns a transform from the orientation it has at start-up. Startup reads that orientation and
 * works out the change for the chosen mode; Apply then computes the orientation afresh from those
 * stored values, so rounding does not build up from frame to frame. The add modes multiply
 * quaternions, the others add Euler angles and convert the sum.
 */
#include "RotationTweener.h"

#include <cmath>

namespace engine::detail {

namespace {

// Each axis wrapped into [-180, 180]: the shortest way round.
float ShortestTurn(float degrees) {
    // From 10 to 350 degrees the difference of 340 becomes -20.
    if (degrees > 180.0f) return degrees - 360.0f;
    if (degrees < -180.0f) return degrees + 360.0f;
    return degrees;
}

}  // namespace

// Keeps a plain pointer to the transform, which must outlive the tween's use of it.
RotationTweener::RotationTweener(Transform& transform, const glm::vec3& degrees, float seconds,
                                 RotateMode mode, bool local)
    : TweenCore(seconds), transform_(&transform), given_(degrees), mode_(mode), local_(local) {
    target = &transform;
}

glm::quat RotationTweener::Read() const {
    return local_ ? transform_->localRotation() : transform_->rotation();
}

void RotationTweener::Write(const glm::quat& q) const {
    if (local_)
        transform_->SetLocalRotation(q);
    else
        transform_->SetRotation(q);
}

bool RotationTweener::Startup() {
    startRotation_ = Read();
    startAngles_ = Transform::ToEuler(startRotation_);
    if (mode_ == RotateMode::WorldAxisAdd || mode_ == RotateMode::LocalAxisAdd) {
        change_ = given_;
        const glm::quat step = Transform::FromEuler(given_);
        stepAngle_ = glm::angle(step);
        stepAxis_ = glm::axis(step);
    } else if (relative || mode_ == RotateMode::FastBeyond360) {
        // No wrapping here: going from 0 to 720 makes two full turns.
        change_ = relative ? given_ : given_ - startAngles_;
    } else {
        for (int i = 0; i < 3; ++i)
            change_[i] = ShortestTurn(std::fmod(given_[i], 360.0f) - std::fmod(startAngles_[i], 360.0f));
    }
    return true;
}

void RotationTweener::Apply(float, int, UpdateMode) {
    const float progress = Progress();
    const int cycles = IncrementalCycles();
    if (mode_ == RotateMode::WorldAxisAdd || mode_ == RotateMode::LocalAxisAdd) {
        const glm::quat done = glm::angleAxis(stepAngle_ * static_cast<float>(cycles), stepAxis_);
        const glm::quat part = Transform::FromEuler(change_ * progress);
        // On the left the turn is about the axes of the outer frame, on the right about the
        // object's own axes.
        Write(mode_ == RotateMode::WorldAxisAdd ? part * done * startRotation_
                                                : startRotation_ * done * part);
        return;
    }
    if (cycles == 0 && progress == 0.0f) {
        // Back on the start: the orientation read at start-up, not its round trip through angles.
        Write(startRotation_);
        return;
    }
    // With a start of 0, a change of 90, two cycles and progress 0.5, the angle is 225.
    Write(Transform::FromEuler(startAngles_ + change_ * (static_cast<float>(cycles) + progress)));
}

}  // namespace engine::detail
