/*
 * Chainable handle methods that forward to the SequenceCore behind the handle. When Lock() yields
 * no core, a call does nothing and still returns the handle, so a chain can go on. Child tweens
 * are passed as locked pointers, and the core ignores a null one.
 */
#include "engine/tween/Sequence.h"

#include "SequenceCore.h"

namespace engine {

namespace {

// The cast is unchecked, so it is valid only for a core that really is a SequenceCore.
detail::SequenceCore* AsSequence(const std::shared_ptr<detail::TweenCore>& core) {
    return static_cast<detail::SequenceCore*>(core.get());
}

}  // namespace

// Sequence handles are only ever made over sequence cores (TweenEngine::CreateSequence).

Sequence Sequence::Append(const Tween& tween) const {
    if (auto core = Lock()) AsSequence(core)->Append(tween.core_.lock());
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    if (auto core = Lock()) AsSequence(core)->Join(tween.core_.lock());
    return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    if (auto core = Lock()) AsSequence(core)->Insert(atSeconds, tween.core_.lock());
    return *this;
}

Sequence Sequence::Prepend(const Tween& tween) const {
    if (auto core = Lock()) AsSequence(core)->Prepend(tween.core_.lock());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (auto core = Lock()) AsSequence(core)->AppendInterval(seconds);
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
    if (auto core = Lock()) AsSequence(core)->PrependInterval(seconds);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    // The callback lands at the current end without lengthening the timeline, so a tween appended
    // next starts at that same moment, and a later Join still lines up with the previous insert.
    if (auto core = Lock()) AsSequence(core)->InsertCallback(core->duration, std::move(callback));
    return *this;
}

Sequence Sequence::InsertCallback(float atSeconds, std::function<void()> callback) const {
    if (auto core = Lock()) AsSequence(core)->InsertCallback(atSeconds, std::move(callback));
    return *this;
}

Sequence Sequence::SetOneTimeDelay(float seconds) const {
    if (auto core = Lock()) AsSequence(core)->SetOneTimeDelay(seconds);
    return *this;
}

}  // namespace engine
