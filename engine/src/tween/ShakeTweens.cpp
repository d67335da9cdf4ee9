/*
 * Builds the shake and punch tweens for a transform's local position, angles and scale. Each
 * public method picks a channel and passes its arguments to MakeShake or MakePunch, which cut the
 * duration into segments and create a waypoint tweener; Add then hands it to the engine. The
 * offsets are not computed here but by a callable given to the tweener, so the settings are
 * captured by value and outlive the call.
 */
#include <memory>

#include "ShakePath.h"
#include "WaypointTweener.h"
#include "engine/random/Random.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenEngine.h"

namespace engine {

namespace {

using detail::WaypointTweener;
using Channel = WaypointTweener::Channel;

std::shared_ptr<WaypointTweener> MakeShake(Transform& t, Channel channel, float duration,
                                           const glm::vec3& strength, bool perAxis, int vibrato,
                                           float randomness, bool fadeOut, bool threeD, bool harmonic) {
    // This one count sizes the durations below and is captured for ShakeOffsets, which keeps the
    // two lists the same length.
    const int count = detail::SegmentCount(vibrato, duration);
    detail::ShakeShape shape;
    shape.strength = strength;
    shape.perAxis = perAxis;
    shape.randomness = randomness;
    shape.fadeOut = fadeOut;
    // ShakeOffsets produces a z component only through its yaw turn, so a shake with a strength
    // per axis needs that turn for its z strength to have any effect.
    shape.threeD = threeD || perAxis;
    shape.harmonic = harmonic;
    // The directions are drawn at start-up, from the shared generator, so a seeded run repeats.
    return std::make_shared<WaypointTweener>(
        t, channel, duration, detail::SegmentDurations(duration, count, fadeOut),
        [count, shape] { return detail::ShakeOffsets(Random::Shared(), count, shape); }, Ease::Linear);
}

std::shared_ptr<WaypointTweener> MakePunch(Transform& t, Channel channel, const glm::vec3& punch,
                                           float duration, int vibrato, float elasticity) {
    // The swings shrink while their segments grow, so a punch slows as it dies down. Vibrato 4
    // over 1 s gives segments of 0.1, 0.2, 0.3 and 0.4 s.
    const int count = detail::SegmentCount(vibrato, duration);
    return std::make_shared<WaypointTweener>(
        t, channel, duration, detail::SegmentDurations(duration, count, true),
        [punch, count, elasticity] { return detail::PunchOffsets(punch, count, elasticity); }, Ease::OutQuad);
}

}  // namespace

Tween TweenEngine::ShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness,
                                 bool fadeOut, ShakeOptions options) {
    // Without perAxis only the x component of the strength is read, so the scalar is simply spread
    // over the vector. Ignoring z switches off the yaw turn, and the offsets stay in the xy plane.
    return Add(MakeShake(t, Channel::LocalPosition, duration, glm::vec3(strength), false, vibrato, randomness,
                         fadeOut, !options.ignoreZ, options.harmonic));
}

Tween TweenEngine::ShakePosition(Transform& t, float duration, const glm::vec3& strength, int vibrato,
                                 float randomness, bool fadeOut, ShakeOptions options) {
    // A strength of zero on an axis is what keeps that axis still here: the clamp in ShakeOffsets
    // removes the component. The ignoreZ option is not consulted.
    return Add(MakeShake(t, Channel::LocalPosition, duration, strength, true, vibrato, randomness, fadeOut,
                         true, options.harmonic));
}

Tween TweenEngine::ShakeRotation(Transform& t, float duration, float strength, int vibrato, float randomness,
                                 bool fadeOut, ShakeOptions options) {
    // The strength is in the units of the local angles, and ignoring z leaves the z angle
    // unshaken.
    return Add(MakeShake(t, Channel::LocalAngles, duration, glm::vec3(strength), false, vibrato, randomness,
                         fadeOut, !options.ignoreZ, options.harmonic));
}

Tween TweenEngine::ShakeRotation(Transform& t, float duration, const glm::vec3& strength, int vibrato,
                                 float randomness, bool fadeOut, ShakeOptions options) {
    return Add(MakeShake(t, Channel::LocalAngles, duration, strength, true, vibrato, randomness, fadeOut,
                         true, options.harmonic));
}

Tween TweenEngine::ShakeScale(Transform& t, float duration, float strength, int vibrato, float randomness,
                              bool fadeOut, ShakeOptions options) {
    // The yaw turn is off whatever the options say, so a scalar strength shakes the x and y scale
    // and leaves z alone. The vector overload can reach z as well.
    return Add(MakeShake(t, Channel::LocalScale, duration, glm::vec3(strength), false, vibrato, randomness,
                         fadeOut, false, options.harmonic));
}

Tween TweenEngine::ShakeScale(Transform& t, float duration, const glm::vec3& strength, int vibrato,
                              float randomness, bool fadeOut, ShakeOptions options) {
    return Add(MakeShake(t, Channel::LocalScale, duration, strength, true, vibrato, randomness, fadeOut, true,
                         options.harmonic));
}

Tween TweenEngine::PunchPosition(Transform& t, const glm::vec3& punch, float duration, int vibrato,
                                 float elasticity) {
    // No random numbers are involved, so equal arguments give equal offsets in all three punch
    // methods.
    return Add(MakePunch(t, Channel::LocalPosition, punch, duration, vibrato, elasticity));
}

Tween TweenEngine::PunchScale(Transform& t, const glm::vec3& punch, float duration, int vibrato,
                              float elasticity) {
    return Add(MakePunch(t, Channel::LocalScale, punch, duration, vibrato, elasticity));
}

Tween TweenEngine::PunchRotation(Transform& t, const glm::vec3& punch, float duration, int vibrato,
                                 float elasticity) {
    return Add(MakePunch(t, Channel::LocalAngles, punch, duration, vibrato, elasticity));
}

}  // namespace engine
