/*
 * Owns the running tweens and moves them forward once per update. The factory methods wrap
 * getters, setters and end values in a core, and Add puts it in the list and returns a handle.
 * Update advances the top-level tweens, then drops the dead ones and those taken over by a
 * sequence. The kill methods end tweens but leave their entries in the list for that sweep, which
 * is why queries test `alive` and `parent` themselves.
 */
#include "engine/tween/TweenEngine.h"

#include <algorithm>

#include "SequenceCore.h"
#include "Tweener.h"

namespace engine {

namespace {

// Advances smaller than this do not update a tween at all.
constexpr float kMinAdvance = 1e-6f;

template <class T>
std::shared_ptr<detail::Tweener<T>> MakeTweener(std::function<T()> getter,
                                                std::function<void(const T&)> setter, const T& end,
                                                float duration, const void* target,
                                                std::uint8_t axes = detail::kAxisAll) {
    auto core =
        std::make_shared<detail::Tweener<T>>(std::move(getter), std::move(setter), end, duration, axes);
    core->target = target;
    return core;
}

}  // namespace

TweenEngine::TweenEngine() = default;
TweenEngine::~TweenEngine() = default;

Tween TweenEngine::Add(std::shared_ptr<detail::TweenCore> core) {
    // The list holds a strong reference and the handle a weak one, so a caller may drop the handle
    // and the tween plays on.
    tweens_.push_back(core);
    return Tween(core);
}

void TweenEngine::Update(float dt) {
    // A callback that calls Update again returns here, so no tween is advanced from inside
    // another's step and the list is not swept during the loop.
    if (updating_) return;
    updating_ = true;
    clock_ += dt;
    // Tweens made by callbacks during this update wait for the next one.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A callback may add tweens and make the vector reallocate. That moves the shared
        // pointers, not the cores, so this raw pointer stays good.
        detail::TweenCore* tween = tweens_[i].get();
        if (!tween->alive || tween->parent || !tween->playing) continue;
        const float advance = dt * tween->timeScale;
        // Zero and negative steps end here as well, so a stopped clock or a time scale of 0 leaves
        // the tween untouched.
        if (advance < kMinAdvance) continue;
        tween->Advance(advance);
    }
    updating_ = false;
    // A child can leave this list because the sequence's items hold their own shared pointer to
    // it.
    std::erase_if(tweens_, [](const auto& tween) { return !tween->alive || tween->parent; });
}

int TweenEngine::Kill(const void* target, bool complete) {
    // Tweens made without a target have a null one, and a null argument would match them all.
    if (!target) return 0;
    // Completing and killing can run callbacks that change the list, so the matches are copied
    // first. The copies also keep the cores alive, and tweens started by those callbacks are not
    // killed.
    std::vector<std::shared_ptr<detail::TweenCore>> matches;
    for (const auto& tween : tweens_)
        if (tween->alive && !tween->parent && tween->Targets(target)) matches.push_back(tween);
    int killed = 0;
    for (const auto& tween : matches) {
        // A callback of an earlier one may already have killed it.
        if (!tween->alive) continue;
        if (complete) tween->CompleteNow();
        tween->Kill();
        ++killed;
    }
    return killed;
}

int TweenEngine::KillAll(bool complete) {
    std::vector<std::shared_ptr<detail::TweenCore>> all;
    for (const auto& tween : tweens_)
        if (tween->alive && !tween->parent) all.push_back(tween);
    int killed = 0;
    for (const auto& tween : all) {
        if (!tween->alive) continue;
        if (complete) tween->CompleteNow();
        tween->Kill();
        ++killed;
    }
    return killed;
}

bool TweenEngine::IsTweening(const void* target) const {
    // Paused tweens count too, since `playing` is not tested.
    return target && std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& tween) {
               return tween->alive && !tween->parent && tween->Targets(target);
           });
}

std::size_t TweenEngine::activeCount() const {
    return static_cast<std::size_t>(std::count_if(
        tweens_.begin(), tweens_.end(), [](const auto& tween) { return tween->alive && !tween->parent; }));
}

Tween TweenEngine::To(Getter<float> getter, Setter<float> setter, float end, float duration,
                      const void* target) {
    return Add(MakeTweener(std::move(getter), std::move(setter), end, duration, target));
}

Tween TweenEngine::To(Getter<glm::vec2> getter, Setter<glm::vec2> setter, const glm::vec2& end,
                      float duration, const void* target) {
    return Add(MakeTweener(std::move(getter), std::move(setter), end, duration, target));
}

Tween TweenEngine::To(Getter<glm::vec3> getter, Setter<glm::vec3> setter, const glm::vec3& end,
                      float duration, const void* target) {
    return Add(MakeTweener(std::move(getter), std::move(setter), end, duration, target));
}

Tween TweenEngine::To(Getter<glm::vec4> getter, Setter<glm::vec4> setter, const glm::vec4& end,
                      float duration, const void* target) {
    return Add(MakeTweener(std::move(getter), std::move(setter), end, duration, target));
}

Tween TweenEngine::To(Getter<glm::quat> getter, Setter<glm::quat> setter, const glm::quat& end,
                      float duration, const void* target) {
    return Add(MakeTweener(std::move(getter), std::move(setter), end, duration, target));
}

Tween TweenEngine::Color(Getter<glm::vec4> getter, Setter<glm::vec4> setter, const glm::vec4& end,
                         float duration, const void* target) {
    return To(std::move(getter), std::move(setter), end, duration, target);
}

Tween TweenEngine::Fade(Getter<glm::vec4> getter, Setter<glm::vec4> setter, float alpha, float duration,
                        const void* target) {
    // The mask selects alpha, so the three zeros are not an end colour.
    return Add(MakeTweener(std::move(getter), std::move(setter), glm::vec4(0.0f, 0.0f, 0.0f, alpha), duration,
                           target, detail::kAxisW));
}

Tween TweenEngine::Value(float from, float to, float duration, std::function<void(float)> onValue,
                         const void* target) {
    // Getter and setter share this number: it supplies `from` as the start value, then follows the
    // tween.
    auto value = std::make_shared<float>(from);
    // T is spelled out because it cannot be deduced from a lambda passed as a std::function.
    return Add(MakeTweener<float>([value] { return *value; },
                                  [value, onValue = std::move(onValue)](const float& v) {
                                      *value = v;
                                      if (onValue) onValue(v);
                                  },
                                  to, duration, target));
}

Sequence TweenEngine::CreateSequence() {
    auto core = std::make_shared<detail::SequenceCore>();
    // The sequence is listed while still empty and counts as playing, so it should be filled
    // before the next update.
    Add(core);
    return Sequence(core);
}

Tween TweenEngine::DelayedCall(float delay, std::function<void()> callback) {
    auto core = std::make_shared<detail::SequenceCore>();
    core->AppendInterval(delay);
    // The step callback fires at the end of each loop, so looping the returned handle repeats the
    // call. Setting OnStepComplete on that handle replaces the call, while OnComplete leaves it in
    // place. Killing with `complete` makes the call early; a plain kill cancels it.
    core->onStepComplete = std::move(callback);
    return Add(core);
}

}  // namespace engine
