#pragma once
#include <vector>

#include "level/Rings.h"

namespace hoop {

class HoleOpener;

// The boss ring at the end of a level: every ball that goes in moves the boss bar one step. It
// keeps its attractor pulling, opens its lids (or, in one cohort on every third level, keeps
// them opening and closing) and swings or spins only on some levels.
class RingsBoss : public Rings {
  public:
    std::vector<HoleOpener*> openers;  // setting: the lids of the hole or holes

    void Start() override;
    void Hit(const glm::vec3& position) override;
    void MoveOnNext() override;
    void Explode() override;

    int hits() const { return hitCount; }
    bool isExploded() const { return exploded; }

  private:
    int hitCount = 0;
    bool exploded = false;
};

}  // namespace hoop
