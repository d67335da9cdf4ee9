/*
 * Turns keyframes into transform poses: Sample evaluates each curve at one time and writes the
 * result into one axis of its target.
 */
#include "level/AnimationClip.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace hoop {

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The time lies strictly between the first and last key here, so next is neither begin nor end
    // and next - 1 is valid.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    const float u = (time - a.time) / span;
    // Hermite with flat tangents: a pendulum slows into each end of its swing.
    const float eased = u * u * (3.0f - 2.0f * u);
    return a.value + (b.value - a.value) * eased;
}

void AnimationClip::Sample(engine::Transform& root, float time) const {
    for (const AnimationCurve& curve : curves) {
        engine::Transform* target = curve.path.empty() ? &root : root.Find(curve.path);
        // A path that finds nothing skips its curve; the others still apply.
        if (!target) continue;
        const float value = curve.Evaluate(time);
        switch (curve.property) {
            case AnimatedProperty::PositionX:
            case AnimatedProperty::PositionY:
            case AnimatedProperty::PositionZ: {
                glm::vec3 p = target->localPosition();
                // One axis is replaced and the others kept, so X, Y and Z curves can share a
                // target. The index relies on the enum listing X, Y, Z in a row.
                p[static_cast<int>(curve.property) - static_cast<int>(AnimatedProperty::PositionX)] = value;
                target->SetLocalPosition(p);
                break;
            }
            case AnimatedProperty::EulerX:
            case AnimatedProperty::EulerY:
            case AnimatedProperty::EulerZ: {
                glm::vec3 e = target->localEulerAngles();
                e[static_cast<int>(curve.property) - static_cast<int>(AnimatedProperty::EulerX)] = value;
                target->SetLocalEulerAngles(e);
                break;
            }
        }
    }
}

}  // namespace hoop
