#pragma once
// The whole game scene, headless, for controller tests: what a run looks like to the screens.
#include <gtest/gtest.h>

#include "audio/SoundBase.h"
#include "core/GameStats.h"
#include "core/Main.h"
#include "core/RunContext.h"
#include "core/TESTING.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PreferenceStore.h"
#include "game/GamePlay.h"
#include "game/GameScene.h"
#include "services/PublisherServices.h"
#include "snake/Player.h"
#include "snake/Snake.h"
#include "support/RunWorld.h"
#include "ui/BossBar.h"
#include "ui/ProgressBar.h"
#include "ui/UI.h"

namespace testing_support {

class GameWorld : public testing::Test, public RunWorld {
  protected:
    explicit GameWorld(int level = 1) : RunWorld(7) {
        hoop::PublisherServices::UseProvider("offline");
        hoop::Main::SetLevel(level);
        hoop::BuildGameScene(scene);
        Step();  // the screen switcher's first frame builds platform 1
    }
    hoop::GamePlay& game() { return *hoop::GamePlay::Instance; }
    hoop::RunContext& run() { return hoop::RunContext::Of(scene); }

    // Ends the current platform as if `in` balls went into the ring and the rest missed.
    void FinishPlatform(int in, int missed = 0) {
        hoop::Player* player = run().player.get();
        ASSERT_NE(player, nullptr);
        hoop::GameStats::spheresCount = in + missed;
        for (int i = 0; i < in; ++i) player->HitRingIn();
        for (int i = 0; i < missed; ++i) player->MissRingIn();
    }
};

}  // namespace testing_support
