#pragma once
#include "engine/scene/Scene.h"

namespace testing_support {

// Steps a scene at the headless frame rate.
inline void StepFrames(engine::Scene& scene, int frames, float dt = engine::Time::kDefaultStep) {
    for (int i = 0; i < frames; ++i) scene.Frame(dt);
}

inline void StepSeconds(engine::Scene& scene, float seconds, float dt = engine::Time::kDefaultStep) {
    StepFrames(scene, static_cast<int>(seconds / dt + 0.5f), dt);
}

}  // namespace testing_support
