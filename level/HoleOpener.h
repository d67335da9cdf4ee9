#pragma once
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Transform;
}

namespace hoop {

// A pair of lids over one hole of the boss ring. A lid is open at x scale 0, pulled out to
// local x -0.7 (lid1) or +0.7 (lid2), and closed at x scale 0.52, at -0.26 or +0.26: the two
// closed lids meet in the middle.
class HoleOpener : public engine::Component {
  public:
    static constexpr float kOpenX = 0.7f;
    static constexpr float kClosedX = 0.26f;
    static constexpr float kClosedScale = 0.52f;
    static constexpr float kOpenSeconds = 0.5f;

    // Settings, filled in by the boss template.
    engine::Transform* lid1 = nullptr;  // left
    engine::Transform* lid2 = nullptr;  // right

    // Stops the open-and-close loop, if any, and opens the lids for good.
    void KeepOpened();
    // Opens and closes the lids forever with timings drawn for this opener alone.
    void Animate();

    bool animating() const { return sequence.IsActive(); }

  private:
    engine::Sequence sequence;
};

}  // namespace hoop
