#pragma once
#include <cstdint>
#include <functional>
#include <type_traits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "TweenCore.h"

namespace engine::detail {

// Component mask of a vector tweener: only these components are written, the others are read back
// from the target on every update (a move along x alone, a fade of alpha alone).
enum AxisMask : std::uint8_t { kAxisX = 1, kAxisY = 2, kAxisZ = 4, kAxisW = 8, kAxisAll = 15 };

// Tweens a value of type T (float, glm vectors or a quaternion) through a getter / setter pair.
template <class T>
class Tweener : public TweenCore {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    Tweener(Getter getter, Setter setter, const T& end, float seconds, std::uint8_t axes = kAxisAll)
        : TweenCore(seconds),
          getter_(std::move(getter)),
          setter_(std::move(setter)),
          end_(end),
          axes_(axes) {}

  protected:
    bool Startup() override {
        start_ = getter_();
        if constexpr (std::is_same_v<T, glm::quat>) {
            if (relative) end_ = start_ * end_;
        } else {
            if (relative) end_ = start_ + end_;
            change_ = end_ - start_;
        }
        return true;
    }

    void Apply(float, int, UpdateMode) override { Write(ValueAt(Progress(), IncrementalCycles())); }

  private:
    T ValueAt(float progress, int cycles) const {
        if constexpr (std::is_same_v<T, glm::quat>) {
            // Spherical and shortest-arc; the clamp flattens overshooting eases.
            return glm::slerp(start_, end_, glm::clamp(progress, 0.0f, 1.0f));
        } else {
            // Exact end points, so a finished tween stands on its end value (or its start).
            if (cycles == 0 && progress == 1.0f) return end_;
            return start_ + change_ * (static_cast<float>(cycles) + progress);
        }
    }

    void Write(T value) const {
        if constexpr (!std::is_same_v<T, float> && !std::is_same_v<T, glm::quat>) {
            if (axes_ != kAxisAll) {
                const T current = getter_();
                for (int i = 0; i < T::length(); ++i)
                    if (!(axes_ & (1u << i))) value[i] = current[i];
            }
        }
        setter_(value);
    }

    Getter getter_;
    Setter setter_;
    T start_{};
    T end_;
    T change_{};
    std::uint8_t axes_;
};

}  // namespace engine::detail
