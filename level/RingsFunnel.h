#pragma once
#include "level/Rings.h"

namespace hoop {

// The funnel ring before the boss: it keeps its attractor pulling, swings or spins only on
// some levels, and clears away by its own path.
class RingsFunnel : public Rings {
  public:
    void Start() override;
    void MoveOnNext() override;
    void Explode() override;
    // A slow endless turn of the disc, whatever `ringRotation` says.
    void AddRingRotationSlow();
};

}  // namespace hoop
