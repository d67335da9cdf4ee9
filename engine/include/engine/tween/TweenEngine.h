#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenOptions.h"

namespace engine {

class Transform;

// The tween engine of one scene. Rules (32-bit float arithmetic throughout):
// - Everything runs on the scene's game time: Update(dt) once a frame, after the timed calls;
//   dt x timeScale close to 0 updates nothing, so a paused game stops every tween and delayed call.
// - Defaults: ease OutQuad (sequences Linear), overshoot 1.70158, period 0, 1 loop, Restart,
//   auto-kill on (killed when complete), playing at once.
// - Start values (and relative ends, shake and punch offsets) are read when the tween starts up: on
//   its first update after its delay, not when it is made. Time left when the delay ends goes into
//   the tween in the same update; a tweener's delay runs once, before the first loop.
// - loops = N plays N cycles in all; -1 plays forever. Yoyo: each loop is one leg, odd legs retrace
//   the eased curve backwards, so an even loop count ends on the start. Incremental moves on by one
//   change per cycle. Time past a cycle's end carries over; step-complete fires once per finished
//   cycle, complete once at the very end (never for infinite loops).
// - Callbacks in one update: start (first time) -> play -> update -> step-complete -> complete ->
//   pause (auto-kill off). Kill fires when the tween is killed. Complete() / Kill(true) jump to the
//   final state and fire update, the last step-complete and complete; callbacks placed inside a
//   sequence do not fire on such a jump.
// - Tweens update in creation order and never stop each other: the one updated last writes last.
//   Kill the old ones by target first, or use the blendable "by" tweens, which add only their change.
// - Kill(target) kills every tween aimed at the target, and every sequence holding one, and returns
//   how many it killed. A tween writes through its target until it dies: whoever destroys a target
//   kills its tweens first (the scene does so for objects, transforms and components).
class TweenEngine {
  public:
    template <class T>
    using Getter = std::function<T()>;
    template <class T>
    using Setter = std::function<void(const T&)>;

    TweenEngine();
    ~TweenEngine();
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    void Update(float dt);
    int Kill(const void* target, bool complete = false);
    int KillAll(bool complete = false);
    bool IsTweening(const void* target) const;
    // Live tweens, sequences and delayed calls of the engine's own list (sequence children excluded).
    std::size_t activeCount() const;
    // Seconds of updates so far, each counted as it begins: a tween made at clock c and one made
    // later with Skip(clock() - c) stand at the same point of their timelines, whichever part of
    // a frame (an update's callback or not) made either.
    double clock() const { return clock_; }

    // Plain value tweens over a getter / setter pair; `target` is what Kill(target) matches.
    Tween To(Getter<float> getter, Setter<float> setter, float end, float duration,
             const void* target = nullptr);
    Tween To(Getter<glm::vec2> getter, Setter<glm::vec2> setter, const glm::vec2& end, float duration,
             const void* target = nullptr);
    Tween To(Getter<glm::vec3> getter, Setter<glm::vec3> setter, const glm::vec3& end, float duration,
             const void* target = nullptr);
    Tween To(Getter<glm::vec4> getter, Setter<glm::vec4> setter, const glm::vec4& end, float duration,
             const void* target = nullptr);
    // Shortest-arc slerp; overshooting eases flatten out; incremental loops replay like Restart.
    Tween To(Getter<glm::quat> getter, Setter<glm::quat> setter, const glm::quat& end, float duration,
             const void* target = nullptr);
    // RGBA channel by channel, unclamped.
    Tween Color(Getter<glm::vec4> getter, Setter<glm::vec4> setter, const glm::vec4& end, float duration,
                const void* target);
    // Alpha only: each update reads the colour and writes back just the alpha.
    Tween Fade(Getter<glm::vec4> getter, Setter<glm::vec4> setter, float alpha, float duration,
               const void* target);
    // A private float from `from` to `to`, handed to `onValue` on every update.
    Tween Value(float from, float to, float duration, std::function<void(float)> onValue,
                const void* target = nullptr);

    Sequence CreateSequence();
    // Calls `callback` once `delay` seconds of game time have passed, then auto-kills.
    Tween DelayedCall(float delay, std::function<void()> callback);

    // Moves: world position, or local position.
    Tween Move(Transform& transform, const glm::vec3& to, float duration);
    Tween MoveX(Transform& transform, float x, float duration);
    Tween MoveY(Transform& transform, float y, float duration);
    Tween LocalMove(Transform& transform, const glm::vec3& to, float duration);
    Tween LocalMoveX(Transform& transform, float x, float duration);
    Tween LocalMoveY(Transform& transform, float y, float duration);
    Tween LocalMoveZ(Transform& transform, float z, float duration);
    // Blendable: adds only its own change since the last update, so any number of them add up,
    // together with whatever else moves the object.
    Tween MoveBy(Transform& transform, const glm::vec3& by, float duration);
    Tween LocalMoveBy(Transform& transform, const glm::vec3& by, float duration);

    // Rotations to Euler angles in degrees (world rotation, or local).
    Tween Rotate(Transform& transform, const glm::vec3& degrees, float duration,
                 RotateMode mode = RotateMode::Fast);
    Tween LocalRotate(Transform& transform, const glm::vec3& degrees, float duration,
                      RotateMode mode = RotateMode::Fast);
    Tween RotateQuaternion(Transform& transform, const glm::quat& to, float duration);
    Tween LocalRotateQuaternion(Transform& transform, const glm::quat& to, float duration);
    // Blendable: composes its rotation change since the last update onto the current rotation
    // (world axes; LocalRotateBy uses the parent's).
    Tween RotateBy(Transform& transform, const glm::vec3& degrees, float duration);
    Tween LocalRotateBy(Transform& transform, const glm::vec3& degrees, float duration);

    // Local scale.
    Tween Scale(Transform& transform, const glm::vec3& to, float duration);
    Tween Scale(Transform& transform, float uniform, float duration);
    Tween ScaleX(Transform& transform, float x, float duration);
    Tween ScaleY(Transform& transform, float y, float duration);
    Tween ScaleBy(Transform& transform, const glm::vec3& by, float duration);
    Tween ScaleBy(Transform& transform, float by, float duration);

    // Shakes of the local position, local Euler angles (degrees) or local scale: segments of
    // max(2, floor(vibrato x duration)), moved through linearly, ending on the start value.
    Tween ShakePosition(Transform& transform, float duration, float strength = 1.0f, int vibrato = 10,
                        float randomness = 90.0f, bool fadeOut = true, ShakeOptions options = {});
    Tween ShakePosition(Transform& transform, float duration, const glm::vec3& strength, int vibrato = 10,
                        float randomness = 90.0f, bool fadeOut = true, ShakeOptions options = {});
    Tween ShakeRotation(Transform& transform, float duration, float strength = 90.0f, int vibrato = 10,
                        float randomness = 90.0f, bool fadeOut = true, ShakeOptions options = {});
    Tween ShakeRotation(Transform& transform, float duration, const glm::vec3& strength, int vibrato = 10,
                        float randomness = 90.0f, bool fadeOut = true, ShakeOptions options = {});
    // A single-number scale shake stays in the x-y plane.
    Tween ShakeScale(Transform& transform, float duration, float strength = 1.0f, int vibrato = 10,
                     float randomness = 90.0f, bool fadeOut = true, ShakeOptions options = {});
    Tween ShakeScale(Transform& transform, float duration, const glm::vec3& strength, int vibrato = 10,
                     float randomness = 90.0f, bool fadeOut = true, ShakeOptions options = {});
    // Punches: out along `punch`, back and forth with shrinking swings (the backward ones scaled by
    // elasticity, 0..1), each segment out-quad, ending on the start value.
    Tween PunchPosition(Transform& transform, const glm::vec3& punch, float duration, int vibrato = 10,
                        float elasticity = 1.0f);
    Tween PunchScale(Transform& transform, const glm::vec3& punch, float duration, int vibrato = 10,
                     float elasticity = 1.0f);
    Tween PunchRotation(Transform& transform, const glm::vec3& punch, float duration, int vibrato = 10,
                        float elasticity = 1.0f);

  private:
    Tween Add(std::shared_ptr<detail::TweenCore> core);

    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;  // creation order
    bool updating_ = false;
    double clock_ = 0.0;
};

}  // namespace engine
