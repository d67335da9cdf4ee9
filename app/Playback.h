#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "app/Recording.h"
#include "engine/time/Time.h"

namespace engine {
class Scene;
}

namespace app {

// Plays a recording's input back into a scene, frame by frame, and compares what the run does
// with what the recording says it did: the first frame where they part is kept.
class Playback {
  public:
    explicit Playback(Recording recording) : recording_(std::move(recording)) {}

    const Recording& recording() const { return recording_; }
    std::int64_t frames() const { return recording_.end.frames; }

    // What the window did before frame `frame` (focus, back).
    WindowFlags WindowBefore(std::int64_t frame) const;
    // Repeats the taps of the bot's button presser, as it made them; gives how many of them
    // started a challenge.
    int PressBefore(engine::Scene& scene, std::int64_t frame);
    // Puts the finger and the screen size of frame `frame` into the scene's input; gives the
    // frame's wall seconds.
    float InputFor(engine::Scene& scene, std::int64_t frame);
    // The wall seconds the next frame took when it was recorded.
    float NextFrameSeconds() const;

    // The run's check of `frame` against the recorded one.
    void Compare(std::int64_t frame, const FrameCheck& check);
    void CompareEnd(const RecordingEnd& end);
    std::optional<std::int64_t> partedAt() const { return partedAt_; }

  private:
    const FrameInput* At(std::int64_t frame) const;
    void Part(std::int64_t frame);

    Recording recording_;
    float dt_ = engine::Time::kDefaultStep;
    std::int64_t next_ = 0;
    std::optional<std::int64_t> partedAt_;
};

}  // namespace app
