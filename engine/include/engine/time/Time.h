#pragma once
#include <cstdint>

namespace engine {

// Clock of one scene. Every game timer, tween and delayed call runs on game time, so a pause
// (timeScale 0 or `paused`) stops all of them at once.
class Time {
  public:
    static constexpr float kDefaultStep = 1.0f / 60.0f;

    // Starts a frame that took `realSeconds` of wall time (a fixed value in headless runs).
    void BeginFrame(float realSeconds);

    float deltaTime() const { return deltaTime_; }              // game seconds of this frame
    float unscaledDeltaTime() const { return unscaledDelta_; }  // wall seconds of this frame
    float smoothDeltaTime() const { return smoothDelta_; }      // running average of deltaTime
    float fixedDeltaTime() const { return fixedDelta_; }        // one physics step, game seconds
    double time() const { return time_; }                       // game seconds since the scene began
    double fixedTime() const { return fixedTime_; }             // game seconds simulated by physics
    std::uint64_t frameCount() const { return frameCount_; }

    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    bool paused() const { return paused_; }
    void SetPaused(bool paused) { paused_ = paused; }
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps > 0 ? fps : 60; }

    // Number of fixed steps due this frame; the accumulator is capped so a long stall does not
    // make the physics spiral, and it is emptied while paused.
    int TakeFixedSteps();
    void AdvanceFixedTime() { fixedTime_ += fixedDelta_; }

  private:
    float deltaTime_ = 0;
    float unscaledDelta_ = 0;
    float smoothDelta_ = kDefaultStep;
    float fixedDelta_ = kDefaultStep;
    float timeScale_ = 1;
    float accumulator_ = 0;
    double time_ = 0;
    double fixedTime_ = 0;
    std::uint64_t frameCount_ = 0;
    int targetFrameRate_ = 60;
    bool paused_ = false;
};

}  // namespace engine
