#pragma once
#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine::detail {

// Playback: every callback fires. Jump: a jump to the final state (complete / kill with complete):
// only update, the last step-complete and complete fire, and no callbacks placed inside sequences.
// Silent: nothing fires (a sequence rewinding its children between loops).
enum class UpdateMode { Playback, Jump, Silent };

class SequenceCore;

// The timing shared by every tween: delay, loops, playhead and callbacks. Subclasses read their
// start values in Startup() and write the target in Apply().
class TweenCore {
  public:
    explicit TweenCore(float duration);
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings.
    const void* target = nullptr;
    float duration;
    float delay = 0.0f;
    float timeScale = 1.0f;
    Ease ease = Ease::OutQuad;
    EaseCurve curve;  // replaces `ease` when set
    float overshoot = kDefaultOvershoot;
    float period = 0.0f;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    bool autoKill = true;
    bool relative = false;
    std::function<void()> onStart, onPlay, onUpdate, onStepComplete, onComplete, onPause, onKill;

    // State.
    bool alive = true;
    bool playing = true;
    bool started = false;     // start values have been read
    bool playedOnce = false;  // OnStart has fired
    bool playPending = true;  // OnPlay fires on the next update that moves the playhead
    bool delayDone = false;
    bool complete = false;
    float elapsedDelay = 0.0f;
    float position = 0.0f;  // in the current cycle, 0..duration
    int completedLoops = 0;
    int evalCycle = 0;  // the cycle being applied
    SequenceCore* parent = nullptr;

    bool infinite() const { return loops < 0; }
    // Not yet started and not inside a sequence: the settings that shape the timeline may change.
    bool configurable() const { return alive && !started && !parent; }
    bool controllable() const { return alive && !parent; }
    float totalDuration() const { return infinite() ? -1.0f : duration * static_cast<float>(loops); }

    // One update of a tween of the engine's list, by `seconds` of its own time.
    void Advance(float seconds);
    // Puts the playhead at `pos` of the cycle after `loopsDone` finished ones.
    void MoveTo(float pos, int loopsDone, UpdateMode mode);
    // Jumps to the final state; auto-kills unless auto-kill is off. Infinite tweens cannot complete.
    void CompleteNow();
    void Kill();
    void Pause();
    void Play();
    void SetLoops(int count, LoopType type);
    virtual void SetDelay(float seconds);
    virtual bool Targets(const void* object) const { return target == object; }

  protected:
    virtual bool Startup() = 0;
    virtual void Apply(float prevPosition, int prevCycle, UpdateMode mode) = 0;
    virtual void KillChildren() {}

    bool anyCallback() const;
    // Position in the cycle being applied, reversed on the backward legs of a yoyo.
    float CycleTime() const;
    bool backward(int cycle) const { return loopType == LoopType::Yoyo && cycle % 2 == 1; }
    float EaseAt(float time, float length) const;
    // Eased progress of the cycle being applied.
    float Progress() const;
    // How many whole changes an incremental tween has moved on, its sequences' loops included.
    int IncrementalCycles() const;
    static void Fire(const std::function<void()>& callback);

  private:
    bool EnsureStarted();
    void Finish();
    int Cycle() const { return complete ? (loops > 0 ? loops - 1 : 0) : completedLoops; }

    bool moving_ = false;
};

}  // namespace engine::detail
