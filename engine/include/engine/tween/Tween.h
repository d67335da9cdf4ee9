#pragma once
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"

namespace engine {

namespace detail {
class TweenCore;
}

// How a tween with several loops replays: each cycle from the start again, back and forth (each
// loop is one leg), or onward by one more change per cycle.
enum class LoopType { Restart, Yoyo, Incremental };

// A light, copyable reference to a tween, a sequence or a delayed call. It never keeps the tween
// alive: once the tween has been killed (or its engine is gone) every call on it does nothing and
// the queries answer "inactive". The setters return the handle, so they chain; loops and delay only
// count before the tween starts. Tweens inside a sequence take no control calls of their own.
template <class Self>
class BasicTween {
  public:
    BasicTween() = default;
    explicit BasicTween(std::weak_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    Self SetEase(Ease ease) const;
    Self SetEase(Ease ease, float overshootOrAmplitude) const;
    Self SetEase(Ease ease, float amplitude, float period) const;
    Self SetEase(EaseCurve curve) const;
    // loops counts every cycle, the first included; 0 means 1, -1 (or less) forever.
    Self SetLoops(int loops) const;
    Self SetLoops(int loops, LoopType type) const;
    // On a sequence this puts an interval at the front, so it repeats with every loop.
    Self SetDelay(float seconds) const;
    Self SetTimeScale(float scale) const;
    Self SetAutoKill(bool autoKill) const;
    // The end is an offset from the start value read at start-up.
    Self SetRelative(bool relative = true) const;
    Self SetTarget(const void* target) const;

    Self OnStart(std::function<void()> callback) const;
    Self OnPlay(std::function<void()> callback) const;
    Self OnUpdate(std::function<void()> callback) const;
    Self OnStepComplete(std::function<void()> callback) const;
    Self OnComplete(std::function<void()> callback) const;
    Self OnPause(std::function<void()> callback) const;
    Self OnKill(std::function<void()> callback) const;

    // Stops at once; with `complete` it first jumps to the end of the last loop.
    void Kill(bool complete = false) const;
    void Complete() const;
    // Runs `seconds` of its timeline (its delay first) at once, as if it had been made that much
    // earlier: for something that starts late but must look as if it had started on time.
    Self Skip(float seconds) const;
    void Pause() const;
    void Play() const;

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // One cycle, or every loop together (-1 for infinite loops).
    float Duration(bool includeLoops = true) const;

  protected:
    std::shared_ptr<detail::TweenCore> Lock() const;
    Self Me() const { return static_cast<const Self&>(*this); }

    std::weak_ptr<detail::TweenCore> core_;
};

class Tween : public BasicTween<Tween> {
  public:
    using BasicTween::BasicTween;

  private:
    friend class Sequence;
};

extern template class BasicTween<Tween>;

}  // namespace engine
