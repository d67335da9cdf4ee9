/*
 * Plays a path of offsets on one channel of a transform: local position, local angles or local
 * scale. Startup stores the channel's value and calls the path function once for the offsets.
 * Apply then turns the cycle's time into a segment and an eased point on it, and Write adds that
 * point to the stored start value. The durations come with the constructor and the offsets at
 * start-up, so the two lists must match in length before Apply may run.
 */
#include "WaypointTweener.h"

namespace engine::detail {

WaypointTweener::WaypointTweener(Transform& transform, Channel channel, float seconds,
                                 std::vector<float> durations, Path path, Ease segmentEase)
    : TweenCore(seconds),
      transform_(&transform),
      channel_(channel),
      durations_(std::move(durations)),
      path_(std::move(path)),
      segmentEase_(segmentEase) {
    target = &transform;
}

bool WaypointTweener::Startup() {
    switch (channel_) {
        case Channel::LocalPosition:
            start_ = transform_->localPosition();
            break;
        case Channel::LocalAngles:
            startRotation_ = transform_->localRotation();
            start_ = Transform::ToEuler(startRotation_);
            break;
        case Channel::LocalScale:
            start_ = transform_->localScale();
            break;
    }
    offsets_ = path_();
    // Apply takes size() - 1 and indexes both lists with the same i, so an empty or uneven path is
    // turned down here.
    return !offsets_.empty() && offsets_.size() == durations_.size();
}

void WaypointTweener::Apply(float, int, UpdateMode) {
    const std::size_t last = offsets_.size() - 1;
    float time = CycleTime();
    if (time >= duration) {
        Write(offsets_[last]);
        return;
    }
    // With durations 0.1 and 0.2, a time of 0.25 uses up segment 0 and leaves 0.15 in segment 1:
    // 0.75 of the way from offsets_[0] to offsets_[1] under a linear ease. The test against last
    // keeps i in range when rounding leaves time over.
    std::size_t i = 0;
    while (i < last && time >= durations_[i]) time -= durations_[i++];
    const glm::vec3 from = i == 0 ? glm::vec3(0.0f) : offsets_[i - 1];
    const glm::vec3& to = offsets_[i];
    const float progress = EvaluateEase(segmentEase_, time, durations_[i]);
    Write(progress >= 1.0f ? to : from + (to - from) * progress);
}

void WaypointTweener::Write(const glm::vec3& offset) const {
    // A zero offset writes the start value itself, so the path ends exactly where it began.
    const bool home = offset == glm::vec3(0.0f);
    const glm::vec3 value = home ? start_ : start_ + offset;
    switch (channel_) {
        case Channel::LocalPosition:
            transform_->SetLocalPosition(value);
            break;
        case Channel::LocalAngles:
            // Restores the stored quaternion itself, not one rebuilt from Euler angles.
            if (home)
                transform_->SetLocalRotation(startRotation_);
            else
                transform_->SetLocalEulerAngles(value);
            break;
        case Channel::LocalScale:
            transform_->SetLocalScale(value);
            break;
    }
}

}  // namespace engine::detail
