#pragma once
#include <functional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "TweenCore.h"
#include "engine/scene/Transform.h"

namespace engine::detail {

// Shakes and punches: a path of offsets from the start value, one segment after the other, each
// segment with its own fixed ease. The offsets are worked out at start-up.
class WaypointTweener : public TweenCore {
  public:
    enum class Channel { LocalPosition, LocalAngles, LocalScale };
    using Path = std::function<std::vector<glm::vec3>()>;

    WaypointTweener(Transform& transform, Channel channel, float seconds, std::vector<float> durations,
                    Path path, Ease segmentEase);

  protected:
    bool Startup() override;
    void Apply(float, int, UpdateMode) override;

  private:
    void Write(const glm::vec3& offset) const;

    Transform* transform_;
    Channel channel_;
    std::vector<float> durations_;
    Path path_;
    Ease segmentEase_;
    std::vector<glm::vec3> offsets_;
    glm::vec3 start_{0.0f};
    glm::quat startRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace engine::detail
