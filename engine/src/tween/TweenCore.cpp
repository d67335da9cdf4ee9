/*
 * Runs the clock of a single tween. Advance uses up the delay and turns the remaining time into a
 * position and a number of finished loops; MoveTo puts the playhead there, reads the start values
 * on first use, applies the result and fires callbacks. A callback may kill the tween, so alive is
 * tested again before further work.
 */
#include "TweenCore.h"

#include <algorithm>

#include "SequenceCore.h"

namespace engine::detail {

TweenCore::TweenCore(float seconds) : duration(seconds > 0.0f ? seconds : 0.0f) {}

void TweenCore::Fire(const std::function<void()>& callback) {
    if (!callback) return;
    // A copy survives the callback replacing itself.
    const std::function<void()> call = callback;
    call();
}

bool TweenCore::anyCallback() const {
    return onStart || onPlay || onUpdate || onStepComplete || onComplete || onPause || onKill;
}

void TweenCore::Advance(float seconds) {
    if (!delayDone) {
        elapsedDelay += seconds;
        if (elapsedDelay < delay) return;
        // Time beyond the delay is played at once: with a delay of 0.5 and 0.4 elapsed, a step of
        // 0.3 leaves 0.2.
        seconds = elapsedDelay - delay;
        delayDone = true;
    }
    float pos = position;
    int done = completedLoops;
    if (duration <= 0.0f) {
        // With no length the loop below could never use up the time. A finite tween ends at once,
        // an endless one counts one cycle per update.
        done = infinite() ? done + 1 : loops;
    } else {
        // Time past the end of a cycle carries over into the next ones.
        pos += seconds;
        // With duration 1, position 0.8 and a step of 0.5, the playhead lands on 0.3 with one more
        // loop done.
        while (pos >= duration && (infinite() || done < loops)) {
            pos -= duration;
            ++done;
        }
    }
    MoveTo(pos, done, UpdateMode::Playback);
    if (alive && complete) Finish();
}

bool TweenCore::EnsureStarted() {
    if (started) return true;
    // Set before Startup runs, so start values are not read twice.
    started = true;
    if (Startup()) return true;
    Kill();
    return false;
}

void TweenCore::MoveTo(float pos, int loopsDone, UpdateMode mode) {
    if (!alive || !EnsureStarted()) return;
    moving_ = true;
    if (mode == UpdateMode::Playback) {
        if (!playedOnce) {
            playedOnce = true;
            Fire(onStart);
        }
        if (playPending && alive) {
            playPending = false;
            Fire(onPlay);
        }
    }
    const float prevPosition = position;
    const int prevCycle = Cycle();
    const int prevLoops = completedLoops;
    const bool wasComplete = complete;
    loopsDone = std::max(loopsDone, 0);
    if (!infinite() && loopsDone >= loops) {
        loopsDone = loops;
        pos = duration;
    }
    completedLoops = loopsDone;
    position = std::clamp(pos, 0.0f, duration);
    complete = !infinite() && completedLoops == loops;
    // Taken after complete is updated, because Cycle then names the last cycle and not the one
    // after it. A yoyo of 2 loops ends on cycle 1, a backward leg, and so back at its start.
    evalCycle = Cycle();
    if (alive) Apply(prevPosition, prevCycle, mode);
    if (mode != UpdateMode::Silent && alive) {
        Fire(onUpdate);
        const bool finished = complete && !wasComplete;
        if (mode == UpdateMode::Playback) {
            // A long step can finish several cycles, and each gets its own callback.
            for (int i = prevLoops; i < completedLoops && alive; ++i) Fire(onStepComplete);
        } else if (finished && alive) {
            Fire(onStepComplete);
        }
        if (finished && alive) Fire(onComplete);
    }
    moving_ = false;
}

void TweenCore::Finish() {
    if (autoKill) {
        Kill();
    } else if (playing) {
        playing = false;
        Fire(onPause);
    }
}

void TweenCore::CompleteNow() {
    // The moving_ test stops a callback fired by MoveTo from completing the tween while that move
    // is under way.
    if (!alive || infinite() || complete || moving_) return;
    delayDone = true;
    MoveTo(duration, loops, UpdateMode::Jump);
    if (alive && complete) Finish();
}

void TweenCore::Kill() {
    if (!alive) return;
    // Cleared before any callback, so a Kill from within onKill returns at once.
    alive = false;
    playing = false;
    KillChildren();
    Fire(onKill);
}

void TweenCore::Pause() {
    if (!controllable() || !playing) return;
    playing = false;
    Fire(onPause);
}

void TweenCore::Play() {
    if (!controllable() || playing || complete) return;
    playing = true;
    // onPlay fires on the next playback move, not here.
    playPending = true;
}

void TweenCore::SetLoops(int count, LoopType type) {
    if (!configurable()) return;
    loops = count < 0 ? -1 : std::max(count, 1);
    loopType = type;
}

void TweenCore::SetDelay(float seconds) {
    if (!configurable()) return;
    delay = seconds > 0.0f ? seconds : 0.0f;
    delayDone = delay <= 0.0f;
}

float TweenCore::CycleTime() const {
    return backward(evalCycle) ? duration - position : position;
}

float TweenCore::EaseAt(float time, float length) const {
    if (!curve) return EvaluateEase(ease, time, length, overshoot, period);
    // The ends are fixed at 0 and 1, so a custom curve is called only for times strictly between
    // them.
    if (!(length > 0.0f) || time >= length) return 1.0f;
    if (!(time > 0.0f)) return 0.0f;
    return curve(time / length);
}

float TweenCore::Progress() const {
    if (duration <= 0.0f) {
        // A zero-length cycle is either not reached or over.
        if (!complete && completedLoops == 0) return 0.0f;
        return backward(evalCycle) ? 0.0f : 1.0f;
    }
    return EaseAt(CycleTime(), duration);
}

int TweenCore::IncrementalCycles() const {
    const bool incremental = loopType == LoopType::Incremental;
    int cycles = incremental ? evalCycle : 0;
    if (parent) {
        const TweenCore& outer = *parent;
        // One outer cycle is worth all the loops of an incremental child: in outer cycle 2, with 3
        // loops and its own cycle 1, the result is 2 * 3 + 1 = 7.
        cycles += outer.IncrementalCycles() * (incremental ? loops : 1);
    }
    return cycles;
}

}  // namespace engine::detail
