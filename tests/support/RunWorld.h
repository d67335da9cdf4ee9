#pragma once
#include <cstdint>

#include "services/PublisherServices.h"
#include "support/CoreRunWorld.h"

namespace testing_support {

// What every world of the game's tests starts from: the core's fresh globals (CoreRunWorld) and no
// publisher cohort, reset again when the world goes.
class RunWorld : public CoreRunWorld {
  public:
    explicit RunWorld(std::uint64_t seed) : CoreRunWorld(seed) { hoop::PublisherServices::SetCohort(""); }
    ~RunWorld() override { hoop::PublisherServices::SetCohort(""); }

    static void ResetRunGlobals() {
        ResetCoreGlobals();
        hoop::PublisherServices::SetCohort("");
    }
};

}  // namespace testing_support
