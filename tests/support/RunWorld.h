#pragma once
#include <cstdint>

#include "core/GameStats.h"
#include "core/LocalClock.h"
#include "core/TESTING.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/services/ServiceStore.h"
#include "engine/storage/PreferenceStore.h"
#include "services/PublisherServices.h"

namespace testing_support {

// What every world of the game's tests starts from: the run's globals as a fresh install leaves
// them (empty stores, the device's clock, the run state, the tuning switches off, no cohort), the shared
// generator seeded, and a scene stepped at the headless frame rate. The globals are reset again when the
// world goes, so no test leaks its run into the next.
class RunWorld {
  public:
    static constexpr float kDt = engine::Time::kDefaultStep;

    explicit RunWorld(std::uint64_t seed) {
        ResetRunGlobals();
        engine::Random::Shared().Seed(seed);
        scene.MakeActive();
    }
    virtual ~RunWorld() { ResetRunGlobals(); }
    RunWorld(const RunWorld&) = delete;
    RunWorld& operator=(const RunWorld&) = delete;

    static void ResetRunGlobals() {
        engine::PreferenceStore::Instance().ResetInMemory();
        engine::ServiceStore().ResetInMemory();
        hoop::LocalClock::UseDevice();
        hoop::GameStats::ResetToStart();
        hoop::TESTING::ResetSwitches();
        hoop::PublisherServices::SetCohort("");
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene.Frame(kDt);
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kDt + 0.5f)); }

    engine::Scene scene;
};

}  // namespace testing_support
