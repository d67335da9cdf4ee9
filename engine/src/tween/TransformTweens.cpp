/*
 * Builds the tweens that move, turn and scale a Transform. Most absolute ones pair a getter and a
 * setter of one property with an end value and an axis mask; the relative ones go through Blend,
 * which puts changes on top of whatever the transform holds at that moment, so several can run on
 * it together. Add, or To for quaternions, hands the result to the engine. The closures hold the
 * transform by reference, so it must outlive its tweens or have them killed first.
 */
#include <memory>

#include "RotationTweener.h"
#include "Tweener.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenEngine.h"

namespace engine {

namespace {

using detail::kAxisAll;
using detail::kAxisX;
using detail::kAxisY;
using detail::kAxisZ;
using Vec3Tweener = detail::Tweener<glm::vec3>;

std::shared_ptr<Vec3Tweener> MakeWorldMove(Transform& t, const glm::vec3& to, float duration,
                                           std::uint8_t axes) {
    auto core = std::make_shared<Vec3Tweener>(
        [&t] { return t.position(); }, [&t](const glm::vec3& p) { t.SetPosition(p); }, to, duration, axes);
    // The engine's Kill and IsTweening look for this address, so the tweens of a transform can be
    // ended before it goes away.
    core->target = &t;
    return core;
}

std::shared_ptr<Vec3Tweener> MakeLocalMove(Transform& t, const glm::vec3& to, float duration,
                                           std::uint8_t axes) {
    auto core = std::make_shared<Vec3Tweener>([&t] { return t.localPosition(); },
                                              [&t](const glm::vec3& p) { t.SetLocalPosition(p); }, to,
                                              duration, axes);
    core->target = &t;
    return core;
}

std::shared_ptr<Vec3Tweener> MakeLocalScale(Transform& t, const glm::vec3& to, float duration,
                                            std::uint8_t axes) {
    auto core =
        std::make_shared<Vec3Tweener>([&t] { return t.localScale(); },
                                      [&t](const glm::vec3& s) { t.SetLocalScale(s); }, to, duration, axes);
    core->target = &t;
    return core;
}

// A blendable tween runs a private accumulator from 0 to `by` and hands each change of it to `add`.
std::shared_ptr<Vec3Tweener> Blend(Transform& t, const glm::vec3& by, float duration,
                                   std::function<void(const glm::vec3& previous, const glm::vec3& now)> add) {
    // Getter and setter share this sum, so it lives for as long as either closure does. With `by`
    // at 10 and the tween at 4, then 10, `add` sees (0, 4) and (4, 10): the transform gets 4, then
    // 6 more. A value falling back from 10 to 3 takes 7 off again.
    auto sum = std::make_shared<glm::vec3>(0.0f);
    auto core = std::make_shared<Vec3Tweener>([sum] { return *sum; },
                                              [sum, add = std::move(add)](const glm::vec3& now) {
                                                  // `add` needs the old sum, so it runs before the sum
                                                  // is overwritten.
                                                  add(*sum, now);
                                                  *sum = now;
                                              },
                                              by, duration);
    core->target = &t;
    return core;
}

// The rotation that takes the accumulated angles from `previous` to `now`.
glm::quat RotationStep(const glm::vec3& previous, const glm::vec3& now) {
    // Euler angles about several axes do not simply add up, so the difference is taken between the
    // two rotations, not between the angles. For y going 0, 30, 90 the steps are turns of 30 and
    // 60 degrees.
    return Transform::FromEuler(now) * glm::inverse(Transform::FromEuler(previous));
}

}  // namespace

Tween TweenEngine::Move(Transform& t, const glm::vec3& to, float duration) {
    return Add(MakeWorldMove(t, to, duration, kAxisAll));
}
Tween TweenEngine::MoveX(Transform& t, float x, float duration) {
    // The mask selects x; the zeros fill the other two components and are not end values.
    return Add(MakeWorldMove(t, {x, 0.0f, 0.0f}, duration, kAxisX));
}
Tween TweenEngine::MoveY(Transform& t, float y, float duration) {
    return Add(MakeWorldMove(t, {0.0f, y, 0.0f}, duration, kAxisY));
}

Tween TweenEngine::LocalMove(Transform& t, const glm::vec3& to, float duration) {
    return Add(MakeLocalMove(t, to, duration, kAxisAll));
}
Tween TweenEngine::LocalMoveX(Transform& t, float x, float duration) {
    return Add(MakeLocalMove(t, {x, 0.0f, 0.0f}, duration, kAxisX));
}
Tween TweenEngine::LocalMoveY(Transform& t, float y, float duration) {
    return Add(MakeLocalMove(t, {0.0f, y, 0.0f}, duration, kAxisY));
}
Tween TweenEngine::LocalMoveZ(Transform& t, float z, float duration) {
    return Add(MakeLocalMove(t, {0.0f, 0.0f, z}, duration, kAxisZ));
}

Tween TweenEngine::MoveBy(Transform& t, const glm::vec3& by, float duration) {
    return Add(Blend(t, by, duration, [&t](const glm::vec3& previous, const glm::vec3& now) {
        // The position is read afresh for every step, so movement made meanwhile by other code or
        // another blend is kept.
        t.SetPosition(t.position() + (now - previous));
    }));
}

Tween TweenEngine::LocalMoveBy(Transform& t, const glm::vec3& by, float duration) {
    return Add(Blend(t, by, duration, [&t](const glm::vec3& previous, const glm::vec3& now) {
        t.SetLocalPosition(t.localPosition() + (now - previous));
    }));
}

Tween TweenEngine::Rotate(Transform& t, const glm::vec3& degrees, float duration, RotateMode mode) {
    // The last argument chooses between world and local angles; false means world.
    return Add(std::make_shared<detail::RotationTweener>(t, degrees, duration, mode, false));
}

Tween TweenEngine::LocalRotate(Transform& t, const glm::vec3& degrees, float duration, RotateMode mode) {
    return Add(std::make_shared<detail::RotationTweener>(t, degrees, duration, mode, true));
}

Tween TweenEngine::RotateQuaternion(Transform& t, const glm::quat& to, float duration) {
    return To([&t] { return t.rotation(); }, [&t](const glm::quat& q) { t.SetRotation(q); }, to, duration,
              &t);
}

Tween TweenEngine::LocalRotateQuaternion(Transform& t, const glm::quat& to, float duration) {
    return To([&t] { return t.localRotation(); }, [&t](const glm::quat& q) { t.SetLocalRotation(q); }, to,
              duration, &t);
}

Tween TweenEngine::RotateBy(Transform& t, const glm::vec3& degrees, float duration) {
    return Add(Blend(t, degrees, duration, [&t](const glm::vec3& previous, const glm::vec3& now) {
        // The step stands on the left, so it turns the transform about the world axes, not its
        // own.
        t.SetRotation(RotationStep(previous, now) * t.rotation());
    }));
}

Tween TweenEngine::LocalRotateBy(Transform& t, const glm::vec3& degrees, float duration) {
    return Add(Blend(t, degrees, duration, [&t](const glm::vec3& previous, const glm::vec3& now) {
        // On the left of the local rotation, the step turns about the parent's axes.
        t.SetLocalRotation(RotationStep(previous, now) * t.localRotation());
    }));
}

Tween TweenEngine::Scale(Transform& t, const glm::vec3& to, float duration) {
    return Add(MakeLocalScale(t, to, duration, kAxisAll));
}
Tween TweenEngine::Scale(Transform& t, float uniform, float duration) {
    return Add(MakeLocalScale(t, glm::vec3(uniform), duration, kAxisAll));
}
Tween TweenEngine::ScaleX(Transform& t, float x, float duration) {
    return Add(MakeLocalScale(t, {x, 0.0f, 0.0f}, duration, kAxisX));
}
Tween TweenEngine::ScaleY(Transform& t, float y, float duration) {
    return Add(MakeLocalScale(t, {0.0f, y, 0.0f}, duration, kAxisY));
}

Tween TweenEngine::ScaleBy(Transform& t, const glm::vec3& by, float duration) {
    return Add(Blend(t, by, duration, [&t](const glm::vec3& previous, const glm::vec3& now) {
        t.SetLocalScale(t.localScale() + (now - previous));
    }));
}
Tween TweenEngine::ScaleBy(Transform& t, float by, float duration) {
    // The amount is added on each axis, not multiplied: a scale of 2 with `by` at 0.5 ends at 2.5.
    return ScaleBy(t, glm::vec3(by), duration);
}

}  // namespace engine
