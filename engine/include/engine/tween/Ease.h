#pragma once
#include <functional>

namespace engine {

// Easing curves: each maps the normalised time 0..1 to a progress that starts at 0 and ends at 1.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Overshoot of the Back eases (10 %) and amplitude of the Elastic ones.
inline constexpr float kDefaultOvershoot = 1.70158f;

// A game-made curve over the normalised time; it should return 0 at 0 and 1 at 1.
using EaseCurve = std::function<float(float)>;

// Progress of `ease` after `time` of `duration` seconds. `overshoot` is used by Back (overshoot) and
// Elastic (amplitude); `period` only by Elastic, in seconds, 0 meaning 0.3 of the duration.
// Times at or before 0 give 0, at or after the duration (or a duration of 0) give 1.
float EvaluateEase(Ease ease, float time, float duration, float overshoot = kDefaultOvershoot,
                   float period = 0.0f);

// from + (to - from) * ease(p), for a progress p in 0..1.
float EasedValue(float from, float to, float p, Ease ease = Ease::OutQuad,
                 float overshoot = kDefaultOvershoot, float period = 0.0f);

}  // namespace engine
