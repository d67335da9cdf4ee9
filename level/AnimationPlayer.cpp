/*
 * Keeps a state name and a time, advances the time each frame and has the matching clip pose the
 * transforms.
 */
#include "level/AnimationPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Scene.h"

namespace hoop {

const AnimationClip* AnimationPlayer::Current() const {
    if (state_.empty()) return nullptr;
    // Looked up by name each time, so no pointer into clips is kept while the list changes.
    for (const AnimationClip& clip : clips)
        if (clip.name == state_) return &clip;
    return nullptr;
}

bool AnimationPlayer::Play(const std::string& state, float normalizedTime) {
    for (const AnimationClip& clip : clips) {
        if (clip.name != state) continue;
        state_ = state;
        const float length = std::max(clip.length, 0.0f);
        // Half of a 2 s clip starts at 1 s; values outside 0..1 are clamped.
        time_ = std::clamp(normalizedTime, 0.0f, 1.0f) * length;
        clip.Sample(transform(), time_);
        return true;
    }
    return false;
}

float AnimationPlayer::normalizedTime() const {
    const AnimationClip* clip = Current();
    if (!clip || clip->length <= 0.0f) return 0.0f;
    return time_ / clip->length;
}

void AnimationPlayer::Update() {
    const AnimationClip* clip = Current();
    if (!clip) return;
    time_ += scene().time().deltaTime();
    if (clip->length <= 0.0f)
        time_ = 0.0f;
    else if (clip->loop)
        time_ = std::fmod(time_, clip->length);
    else
        time_ = std::min(time_, clip->length);
    clip->Sample(transform(), time_);
}

}  // namespace hoop
