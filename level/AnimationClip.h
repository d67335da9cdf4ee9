#pragma once
#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace hoop {

// A small keyframed animation of transforms, made in code (the level's own clips, such as the
// axe's swing). Curves address a transform by its path below the animated object ("" is the
// object itself) and drive one local value of it.
enum class AnimatedProperty { PositionX, PositionY, PositionZ, EulerX, EulerY, EulerZ };

struct Keyframe {
    float time = 0.0f;   // seconds from the clip's start
    float value = 0.0f;  // units, or degrees for the Euler angles
};

struct AnimationCurve {
    std::string path;
    AnimatedProperty property = AnimatedProperty::PositionX;
    std::vector<Keyframe> keys;  // by ascending time

    // Eases in and out of every key (flat tangents), holding the first and last values
    // outside them; an empty curve gives 0.
    float Evaluate(float time) const;
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;  // seconds
    bool loop = true;
    std::vector<AnimationCurve> curves;

    // Poses the transforms below `root` as the clip stands at `time`.
    void Sample(engine::Transform& root, float time) const;
};

}  // namespace hoop
