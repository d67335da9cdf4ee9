/*
 * Implements the handles through which game code sets up and controls a tween. A handle does not
 * own its tween: each method first locks the core, and does nothing, or returns a neutral value,
 * once the tween is dead. Setters return the handle itself, so calls can be chained without
 * checking. Settings and commands that make no sense for a tween inside a sequence are guarded by
 * controllable(), because there the sequence drives the child.
 */
#include "engine/tween/Tween.h"

#include "SequenceCore.h"
#include "TweenCore.h"
#include "engine/tween/Sequence.h"

namespace engine {

template <class Self>
std::shared_ptr<detail::TweenCore> BasicTween<Self>::Lock() const {
    auto core = core_.lock();
    // A killed tween can stay in the engine's list until an update removes it, so a pointer that
    // still locks is not enough: `alive` has to hold too.
    return core && core->alive ? core : nullptr;
}

template <class Self>
Self BasicTween<Self>::SetEase(Ease ease) const {
    if (auto core = Lock()) {
        core->ease = ease;
        // A curve takes precedence over the ease while it is set, so it must go for the new ease
        // to show.
        core->curve = nullptr;
    }
    return Me();
}

template <class Self>
Self BasicTween<Self>::SetEase(Ease ease, float overshootOrAmplitude) const {
    // Overshoot and amplitude share this one field.
    if (auto core = Lock()) core->overshoot = overshootOrAmplitude;
    return SetEase(ease);
}

template <class Self>
Self BasicTween<Self>::SetEase(Ease ease, float amplitude, float period) const {
    if (auto core = Lock()) core->period = period;
    return SetEase(ease, amplitude);
}

template <class Self>
Self BasicTween<Self>::SetEase(EaseCurve curve) const {
    if (auto core = Lock()) core->curve = std::move(curve);
    return Me();
}

template <class Self>
Self BasicTween<Self>::SetLoops(int loops) const {
    if (auto core = Lock()) core->SetLoops(loops, core->loopType);
    return Me();
}

template <class Self>
Self BasicTween<Self>::SetLoops(int loops, LoopType type) const {
    if (auto core = Lock()) core->SetLoops(loops, type);
    return Me();
}

template <class Self>
Self BasicTween<Self>::SetDelay(float seconds) const {
    // The call is virtual: a sequence turns the delay into an interval at its front, replayed on
    // every loop.
    if (auto core = Lock()) core->SetDelay(seconds);
    return Me();
}

template <class Self>
Self BasicTween<Self>::SetTimeScale(float scale) const {
    // A negative scale becomes 0. At 0 the tween still counts as playing, but the engine's update
    // skips it.
    if (auto core = Lock(); core && core->controllable()) core->timeScale = scale > 0.0f ? scale : 0.0f;
    return Me();
}

template <class Self>
Self BasicTween<Self>::SetAutoKill(bool autoKill) const {
    if (auto core = Lock(); core && core->controllable()) core->autoKill = autoKill;
    return Me();
}

template <class Self>
Self BasicTween<Self>::SetRelative(bool relative) const {
    // Ignored after the start, when the start values have already been read.
    if (auto core = Lock(); core && !core->started) core->relative = relative;
    return Me();
}

template <class Self>
Self BasicTween<Self>::SetTarget(const void* target) const {
    if (auto core = Lock()) core->target = target;
    return Me();
}

template <class Self>
Self BasicTween<Self>::OnStart(std::function<void()> callback) const {
    // There is one slot per event, so a second call replaces the earlier callback.
    if (auto core = Lock()) core->onStart = std::move(callback);
    return Me();
}

template <class Self>
Self BasicTween<Self>::OnPlay(std::function<void()> callback) const {
    if (auto core = Lock()) core->onPlay = std::move(callback);
    return Me();
}

template <class Self>
Self BasicTween<Self>::OnUpdate(std::function<void()> callback) const {
    if (auto core = Lock()) core->onUpdate = std::move(callback);
    return Me();
}

template <class Self>
Self BasicTween<Self>::OnStepComplete(std::function<void()> callback) const {
    if (auto core = Lock()) core->onStepComplete = std::move(callback);
    return Me();
}

template <class Self>
Self BasicTween<Self>::OnComplete(std::function<void()> callback) const {
    if (auto core = Lock()) core->onComplete = std::move(callback);
    return Me();
}

template <class Self>
Self BasicTween<Self>::OnPause(std::function<void()> callback) const {
    if (auto core = Lock()) core->onPause = std::move(callback);
    return Me();
}

template <class Self>
Self BasicTween<Self>::OnKill(std::function<void()> callback) const {
    if (auto core = Lock()) core->onKill = std::move(callback);
    return Me();
}

template <class Self>
void BasicTween<Self>::Kill(bool complete) const {
    auto core = Lock();
    if (!core || !core->controllable()) return;
    // Completing may already auto-kill the tween; the local shared pointer keeps the core valid
    // for the Kill that follows.
    if (complete) core->CompleteNow();
    core->Kill();
}

template <class Self>
void BasicTween<Self>::Complete() const {
    if (auto core = Lock(); core && core->controllable()) core->CompleteNow();
}

template <class Self>
Self BasicTween<Self>::Skip(float seconds) const {
    // Time is scaled as in the engine's update: skipping 2 seconds at a time scale of 0.5 advances
    // the tween by 1.
    if (auto core = Lock(); core && core->controllable() && core->playing && seconds > 0.0f)
        core->Advance(seconds * core->timeScale);
    return Me();
}

template <class Self>
void BasicTween<Self>::Pause() const {
    if (auto core = Lock()) core->Pause();
}

template <class Self>
void BasicTween<Self>::Play() const {
    if (auto core = Lock()) core->Play();
}

template <class Self>
bool BasicTween<Self>::IsActive() const {
    return Lock() != nullptr;
}

template <class Self>
bool BasicTween<Self>::IsPlaying() const {
    auto core = Lock();
    if (!core) return false;
    // A child plays while its sequence does.
    const detail::TweenCore* root = core.get();
    while (root->parent) root = root->parent;
    return root->playing && !core->complete;
}

template <class Self>
bool BasicTween<Self>::IsComplete() const {
    auto core = Lock();
    return core && core->complete;
}

template <class Self>
float BasicTween<Self>::Duration(bool includeLoops) const {
    auto core = Lock();
    if (!core) return 0.0f;
    // A duration of 2 with 3 loops gives 6; endless loops give -1.
    return includeLoops ? core->totalDuration() : core->duration;
}

// The method bodies are in this source file, so a handle type needs its instantiation here for
// other files to link against them.
template class BasicTween<Tween>;
template class BasicTween<Sequence>;

}  // namespace engine
