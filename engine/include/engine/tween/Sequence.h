#pragma once
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

// A timeline of tweens, intervals and callbacks, played as one tween (default ease Linear). Build it
// before it first updates; once it has started, additions are ignored. An added tween gives up its
// own control: it is played only by the sequence, never auto-kills, and an infinite loop on it is
// cut to one cycle. Its delay becomes an offset of its start and it takes duration x loops.
class Sequence : public BasicTween<Sequence> {
  public:
    using BasicTween::BasicTween;

    operator Tween() const { return Tween(core_); }

    // At the current end.
    Sequence Append(const Tween& tween) const;
    // At the start of the last thing added (the start of an interval if that came last).
    Sequence Join(const Tween& tween) const;
    // At an absolute time, lengthening the sequence if needed.
    Sequence Insert(float atSeconds, const Tween& tween) const;
    // At the front, pushing everything else later by the tween's length.
    Sequence Prepend(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence PrependInterval(float seconds) const;
    // Runs when the playhead passes its time, on every loop.
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float atSeconds, std::function<void()> callback) const;
    // A delay that runs once, before the first loop (SetDelay repeats with every loop).
    Sequence SetOneTimeDelay(float seconds) const;
};

extern template class BasicTween<Sequence>;

}  // namespace engine
