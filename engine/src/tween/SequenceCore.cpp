/*
 * Keeps children and callbacks as items sorted by start time and drives them from one playhead.
 * While the sequence is configurable, the building methods add items, shift them and grow the
 * duration. In play, Apply splits a move into spans of one cycle, Timeline turns playhead
 * positions into eased timeline times, and PlaySpan or PlaceAll brings the children there through
 * MoveChild. Callbacks can kill the sequence midway, hence the repeated checks of `alive`.
 */
#include "SequenceCore.h"

#include <algorithm>

namespace engine::detail {

namespace {
float NonNegative(float seconds) {
    return seconds > 0.0f ? seconds : 0.0f;
}
}  // namespace

SequenceCore::SequenceCore() : TweenCore(0.0f) {
    ease = Ease::Linear;
}

bool SequenceCore::Accepts(const TweenCore& child) const {
    if (!configurable() || !child.configurable() || child.playedOnce) return false;
    // A sequence cannot hold itself, directly or through a sequence it sits in.
    for (const TweenCore* t = this; t; t = t->parent)
        if (t == &child) return false;
    return true;
}

void SequenceCore::Place(Item item) {
    // upper_bound puts an item after those with an equal start, which keeps insertion order among
    // them.
    const auto at = std::upper_bound(items_.begin(), items_.end(), item.start,
                                     [](float start, const Item& other) { return start < other.start; });
    duration = std::max(duration, item.end);
    items_.insert(at, std::move(item));
}

void SequenceCore::Insert(float at, const std::shared_ptr<TweenCore>& child) {
    if (!child || !Accepts(*child)) return;
    at = NonNegative(at);
    TweenCore& c = *child;
    c.parent = this;
    c.autoKill = false;
    // An endless child would have no end time on the timeline, so it plays once.
    if (c.infinite()) c.loops = 1;
    const float start = at + c.delay;
    c.delay = 0.0f;
    c.delayDone = true;
    lastInsert_ = at;
    Place({start, start + c.totalDuration(), child, {}});
}

void SequenceCore::Prepend(const std::shared_ptr<TweenCore>& child) {
    if (!child || !Accepts(*child)) return;
    // Measured before Insert clears the delay: a delay of 0.5 and two loops of 1 second shift the
    // rest by 2.5. The check above comes first so that a refused child moves nothing.
    const float length =
        child->delay + child->duration * static_cast<float>(child->infinite() ? 1 : child->loops);
    Shift(length);
    Insert(0.0f, child);
}

void SequenceCore::AppendInterval(float seconds) {
    if (!configurable()) return;
    // Join now lines up with the start of the gap, Append with its end.
    lastInsert_ = duration;
    duration += NonNegative(seconds);
}

void SequenceCore::PrependInterval(float seconds) {
    if (!configurable()) return;
    Shift(NonNegative(seconds));
    lastInsert_ = 0.0f;
}

void SequenceCore::Shift(float seconds) {
    for (Item& item : items_) {
        item.start += seconds;
        item.end += seconds;
    }
    duration += seconds;
}

void SequenceCore::InsertCallback(float at, std::function<void()> callback) {
    if (!configurable() || !callback) return;
    at = NonNegative(at);
    Place({at, at, nullptr, std::move(callback)});
}

bool SequenceCore::Targets(const void* object) const {
    if (TweenCore::Targets(object)) return true;
    for (const Item& item : items_)
        if (item.tween && item.tween->Targets(object)) return true;
    return false;
}

bool SequenceCore::Startup() {
    return !items_.empty() || anyCallback();
}

void SequenceCore::KillChildren() {
    for (Item& item : items_)
        if (item.tween) item.tween->Kill();
}

float SequenceCore::Timeline(float pos, int cycle) const {
    // Mirroring comes before the ease, so a backward cycle retraces the same eased curve.
    const float x = backward(cycle) ? duration - pos : pos;
    if (ease == Ease::Linear && !curve) return x;
    return duration * EaseAt(x, duration);
}

void SequenceCore::Apply(float prevPosition, int prevCycle, UpdateMode mode) {
    // Position and evalCycle already hold the destination on entry; the cycle is copied because
    // PlaySpan and PlaceAll overwrite evalCycle.
    const float to = position;
    const int toCycle = evalCycle;
    if (mode == UpdateMode::Jump) {
        PlaceAll(to, toCycle, mode);
        fresh_ = false;
        return;
    }
    const bool ahead = toCycle > prevCycle || (toCycle == prevCycle && to >= prevPosition);
    const float cycleStart = ahead ? 0.0f : duration;
    const float cycleEnd = ahead ? duration : 0.0f;
    // Restart and incremental loops jump back to the cycle's start; a yoyo turns where it is.
    const bool jumps = loopType != LoopType::Yoyo;
    bool includeFrom = fresh_;
    float from = prevPosition;
    // With a duration of 4, going from 3 in cycle 0 to 1 in cycle 2 plays 3 to 4, 0 to 4, then 0
    // to 1.
    for (int cycle = prevCycle; cycle != toCycle && alive;) {
        PlaySpan(cycle, from, cycleEnd, includeFrom, mode);
        cycle += ahead ? 1 : -1;
        if (jumps) PlaceAll(cycleStart, cycle, UpdateMode::Silent);
        from = cycleStart;
        // After a jump, a callback at the new cycle's start is still due; at a yoyo turn the span
        // just played has already covered it.
        includeFrom = jumps;
    }
    if (alive) PlaySpan(toCycle, from, to, includeFrom, mode);
    evalCycle = toCycle;
    fresh_ = mode == UpdateMode::Silent && toCycle == 0 && to <= 0.0f;
}

void SequenceCore::PlaySpan(int cycle, float from, float to, bool includeFrom, UpdateMode mode) {
    evalCycle = cycle;
    const float t0 = Timeline(from, cycle);
    const float t1 = Timeline(to, cycle);
    // The direction is taken from eased times, so a backward cycle or an ease that swings back
    // runs the items in reverse.
    const bool ahead = t1 >= t0;
    const float lo = std::min(t0, t1);
    const float hi = std::max(t0, t1);
    const auto visit = [&](const Item& item) {
        if (item.tween) {
            if (item.end >= lo && item.start <= hi) MoveChild(item, t1, mode);
            return;
        }
        if (mode != UpdateMode::Playback) return;
        const float t = item.start;
        // The start is left out and the end included, so two adjoining spans do not fire a
        // callback twice. includeFrom adds the start, which also lets a callback fire when t0
        // equals t1.
        const bool passed = ahead ? (t > t0 && t <= t1) : (t < t0 && t >= t1);
        if (passed || (includeFrom && t == t0)) Fire(item.callback);
    };
    const std::size_t n = items_.size();
    for (std::size_t i = 0; i < n && alive; ++i) visit(items_[ahead ? i : n - 1 - i]);
}

void SequenceCore::PlaceAll(float pos, int cycle, UpdateMode mode) {
    evalCycle = cycle;
    const float time = Timeline(pos, cycle);
    // Children still ahead of the playhead go first, latest first, so that for each target the
    // child played last before this time writes last. Unreached children stay unstarted.
    for (std::size_t i = items_.size(); i-- > 0 && alive;) {
        const Item& item = items_[i];
        if (item.tween && item.start > time && item.tween->started) MoveChild(item, time, mode);
    }
    for (std::size_t i = 0; i < items_.size() && alive; ++i) {
        const Item& item = items_[i];
        if (item.tween && item.start <= time) MoveChild(item, time, mode);
    }
}

// Turns timeline time into the child's loop count and position. A child of 1 second with three
// loops starting at 2 has, at time 3.5, one loop done and position 0.5; at or before its start it
// gets zero for both.
void SequenceCore::MoveChild(const Item& item, float time, UpdateMode mode) {
    TweenCore& child = *item.tween;
    int done = 0;
    float pos = 0.0f;
    if (time >= item.end) {
        done = child.loops;
        pos = child.duration;
    } else if (time > item.start && child.duration > 0.0f) {
        const float local = time - item.start;
        // The cap keeps rounding just before the end from counting the last loop as done.
        done = std::min(static_cast<int>(local / child.duration), child.loops - 1);
        pos = std::clamp(local - static_cast<float>(done) * child.duration, 0.0f, child.duration);
    }
    // Skips a child already in place; one not yet started goes through even at zero, so that it
    // starts.
    if (child.started && child.completedLoops == done && child.position == pos) return;
    child.MoveTo(pos, done, mode);
}

}  // namespace engine::detail
