#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

namespace {
constexpr float kMaxFrame = 0.1f;     // a frame longer than this is treated as this long
constexpr int kMaxStepsPerFrame = 8;  // physics catch-up limit per frame
constexpr float kSmoothing = 0.2f;    // weight of the newest frame in smoothDeltaTime
}  // namespace

void Time::BeginFrame(float realSeconds) {
    unscaledDelta_ = std::clamp(realSeconds, 0.0f, kMaxFrame);
    deltaTime_ = paused_ ? 0.0f : unscaledDelta_ * timeScale_;
    // Stopped time stops everything that moves by the smoothed step too.
    if (deltaTime_ > 0)
        smoothDelta_ += (deltaTime_ - smoothDelta_) * kSmoothing;
    else
        smoothDelta_ = 0.0f;
    time_ += deltaTime_;
    ++frameCount_;
}

int Time::TakeFixedSteps() {
    if (deltaTime_ <= 0) {
        if (paused_) accumulator_ = 0;
        return 0;
    }
    accumulator_ += deltaTime_;
    int steps = 0;
    // A small tolerance keeps a 1/60 s frame from sometimes running zero steps through rounding.
    while (accumulator_ + 1e-6f >= fixedDelta_ && steps < kMaxStepsPerFrame) {
        accumulator_ -= fixedDelta_;
        ++steps;
    }
    if (steps == kMaxStepsPerFrame) accumulator_ = std::min(accumulator_, fixedDelta_);
    if (accumulator_ < 0) accumulator_ = 0;
    return steps;
}

}  // namespace engine
