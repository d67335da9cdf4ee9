#pragma once
#include <cstdint>

#include "core/GameStats.h"
#include "core/LocalClock.h"
#include "core/TESTING.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/services/ServiceStore.h"
#include "engine/storage/PreferenceStore.h"

namespace testing_support {

// The start of a world for the folders that use no publisher services (the snake's): the run's
// globals as a fresh install leaves them (empty stores, the device's clock, the run state, the
// tuning switches off), the shared generator seeded, and a scene stepped at the headless frame
// rate. The globals are reset again when the world goes, so no test leaks its run into the next.
class CoreRunWorld {
  public:
    static constexpr float kDt = engine::Time::kDefaultStep;

    explicit CoreRunWorld(std::uint64_t seed) {
        ResetCoreGlobals();
        engine::Random::Shared().Seed(seed);
        scene.MakeActive();
    }
    virtual ~CoreRunWorld() { ResetCoreGlobals(); }
    CoreRunWorld(const CoreRunWorld&) = delete;
    CoreRunWorld& operator=(const CoreRunWorld&) = delete;

    static void ResetCoreGlobals() {
        engine::PreferenceStore::Instance().ResetInMemory();
        engine::ServiceStore().ResetInMemory();
        hoop::LocalClock::UseDevice();
        hoop::GameStats::ResetToStart();
        hoop::TESTING::ResetSwitches();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene.Frame(kDt);
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kDt + 0.5f)); }

    engine::Scene scene;
};

}  // namespace testing_support
