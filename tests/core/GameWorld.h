#pragma once
// The whole game scene, headless, for controller tests: what a run looks like to the screens.
#include <gtest/gtest.h>

#include "audio/SoundBase.h"
#include "core/GamePlay.h"
#include "core/GameScene.h"
#include "core/GameStats.h"
#include "core/Main.h"
#include "core/TESTING.h"
#include "core/UI.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/services/ServiceStore.h"
#include "engine/storage/PreferenceStore.h"
#include "services/PublisherServices.h"
#include "snake/Player.h"
#include "snake/Snake.h"
#include "ui/BossBar.h"
#include "ui/ProgressBar.h"

namespace testing_support {

class GameWorld : public testing::Test {
  protected:
    static constexpr float kDt = 1.0f / 60.0f;

    explicit GameWorld(int level = 1) {
        engine::PreferenceStore::Instance().ResetInMemory();
        engine::ServiceStore().ResetInMemory();
        hoop::GameStats::ResetToStart();
        hoop::TESTING::ResetSwitches();
        hoop::PublisherServices::UseProvider("offline");
        hoop::PublisherServices::SetCohort("");
        engine::Random::Shared().Seed(7);
        hoop::Main::SetLevel(level);
        hoop::BuildGameScene(scene);
        Step();  // the screen switcher's first frame builds platform 1
    }
    ~GameWorld() override {
        hoop::GameStats::ResetToStart();
        engine::PreferenceStore::Instance().ResetInMemory();
        engine::ServiceStore().ResetInMemory();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene.Frame(kDt);
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kDt + 0.5f)); }

    hoop::GamePlay& game() { return *hoop::GamePlay::Instance; }

    // Ends the current platform as if `in` balls went into the ring and the rest missed.
    void FinishPlatform(int in, int missed = 0) {
        hoop::Player* player = game().LivePlayer();
        ASSERT_NE(player, nullptr);
        hoop::GameStats::spheresCount = in + missed;
        for (int i = 0; i < in; ++i) player->HitRingIn();
        for (int i = 0; i < missed; ++i) player->MissRingIn();
    }

    engine::Scene scene;
};

}  // namespace testing_support
