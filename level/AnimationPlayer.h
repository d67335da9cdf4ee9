#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "level/AnimationClip.h"

namespace hoop {

// Plays one of its clips on the transforms below its object, on game time. Playing a state
// starts its clip at a normalised time (0 the start, 1 the end of one cycle) and poses the
// transforms at once.
class AnimationPlayer : public engine::Component {
  public:
    // Settings: the clips, each a playable state named after its clip.
    std::vector<AnimationClip> clips;

    // False, leaving the current state, when no clip has that name.
    bool Play(const std::string& state, float normalizedTime = 0.0f);
    bool isPlaying() const { return Current() != nullptr; }
    const std::string& state() const { return state_; }
    // Into the current cycle, 0..1 (1 once a clip that does not loop has ended).
    float normalizedTime() const;

    void Update() override;

  private:
    const AnimationClip* Current() const;

    std::string state_;
    float time_ = 0.0f;  // seconds into the current cycle
};

}  // namespace hoop
