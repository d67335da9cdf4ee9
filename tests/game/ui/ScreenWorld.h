#pragma once
// The whole game scene, headless, seen through its screens: a publisher whose adverts the test
// scripts, taps on the canvas buttons by name, and the steps that end a platform.
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "core/GameStats.h"
#include "core/LocalClock.h"
#include "core/Main.h"
#include "core/RunContext.h"
#include "core/TESTING.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIButton.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/services/Analytics.h"
#include "engine/services/OfflinePublisher.h"
#include "engine/services/ServiceStore.h"
#include "engine/storage/PreferenceStore.h"
#include "game/GamePlay.h"
#include "game/GameScene.h"
#include "services/PublisherServices.h"
#include "snake/Player.h"
#include "support/RunWorld.h"
#include "ui/ProgressBar.h"
#include "ui/SponsorCard.h"
#include "ui/UI.h"

namespace testing_support {

// Adverts as the test wants them: a rewarded video available or not, watched or not; a
// full-screen advert ready or not. Every advert answers at once and is counted.
class ScriptedPublisher : public engine::OfflinePublisher {
  public:
    ScriptedPublisher() : OfflinePublisher(engine::ServiceStore(), engine::Analytics::Instance()) {}

    bool videoAvailable = false;
    bool videoWatched = true;
    bool interstitialReady = false;
    int videos = 0;
    int interstitials = 0;
    int purchases = 0;

    void ShowRewardedVideo(Result onComplete) override {
        ++videos;
        if (onComplete) onComplete(videoAvailable && videoWatched);
    }
    bool IsRewardedVideoAvailable() const override { return videoAvailable; }
    void ShowInterstitial(Done onComplete, bool) override {
        ++interstitials;
        if (onComplete) onComplete();
    }
    bool IsInterstitialAvailable() const override { return interstitialReady; }
    void Purchase(const std::string& productId) override {
        ++purchases;
        OfflinePublisher::Purchase(productId);
    }
};

struct WorldOptions {
    int level = 1;
    std::string cohort;
    glm::vec2 screen{540.0f, 960.0f};
    std::string provider = "scripted";  // or "desktop", with the sponsor card attached
    bool dailyOffered = false;          // else today's reward was claimed, so the menu is free
    // The local time the world starts at: a known day, running on with the game, so that no
    // test meets a midnight by chance.
    hoop::DateTime now = *hoop::DateTime::FromCivil(2027, 1, 15, 12, 0, hoop::DateTime::Kind::Local);
};

class ScreenWorld : public RunWorld {
  public:
    explicit ScreenWorld(const WorldOptions& options = {}) : RunWorld(7) {
        if (options.provider == "scripted") {
            auto scripted = std::make_unique<ScriptedPublisher>();
            publisher = scripted.get();
            hoop::PublisherServices::Install(std::move(scripted));
        } else {
            hoop::PublisherServices::UseProvider(options.provider);
        }
        hoop::PublisherServices::SetCohort(options.cohort);
        hoop::Main::SetLevel(options.level);
        hoop::LocalClock::StartAt(options.now, [this] { return scene.time().time(); });
        if (!options.dailyOffered) hoop::Main::SetDailyRewardsTimestamp(hoop::LocalClock::Now());
        scene.input().SetScreenSize(options.screen);
        hoop::BuildGameScene(scene);
        Step();  // the screen switcher's first frame shows the menu and builds platform 1
    }
    ~ScreenWorld() override { hoop::PublisherServices::UseProvider("offline"); }

    hoop::GamePlay& game() { return *hoop::GamePlay::Instance; }
    hoop::RunContext& run() { return hoop::RunContext::Of(scene); }
    hoop::UI& ui() { return *hoop::UI::Instance; }
    // Starts challenge 5 (collect 8 balls) as the challenges screen's play button does.
    void StartChallenge() {
        ui().ShowChallenges();
        hoop::GameStats::challengeIndex = 4;
        hoop::GameStats::challengeToScore = 8;
        hoop::GameStats::type = hoop::GameType::ChallengeCollectBalls;
        game().Reset();
        hoop::ProgressBar::Instance->PrepareForChallenge();
        ui().PlayChallenge();
        game().PlayChallenge();
    }

    // Taps the named button as a finger would; false when it cannot be tapped now.
    bool Tap(std::string_view name) {
        engine::UIButton* button = engine::Canvas::FindButton(scene, name);
        return button && button->gameObject().activeInHierarchy() && button->Click();
    }
    bool Tappable(std::string_view name) {
        engine::UIButton* button = engine::Canvas::FindButton(scene, name);
        return button && button->gameObject().activeInHierarchy() && button->IsTappable();
    }

    // A finger's tap at a screen pixel: down for a frame, then up.
    void TouchAt(glm::vec2 pixel) {
        scene.input().SetFinger(true, pixel);
        Step();
        scene.input().SetFinger(false, pixel);
        Step();
    }
    glm::vec2 CentreOf(std::string_view name) {
        engine::UIButton* button = engine::Canvas::FindButton(scene, name);
        return button ? button->rect()->ScreenRect().center() : glm::vec2(-1.0f);
    }

    // Ends the current platform as if `in` balls went into the ring and the rest missed.
    void FinishPlatform(int in, int missed = 0) {
        hoop::Player* player = run().player.get();
        ASSERT_NE(player, nullptr);
        hoop::GameStats::spheresCount = in + missed;
        for (int i = 0; i < in; ++i) player->HitRingIn();
        for (int i = 0; i < missed; ++i) player->MissRingIn();
    }
    // From the menu: plays platforms 1 .. platform - 1 cleanly, then loses on `platform`.
    void LoseOn(int platform) {
        ASSERT_TRUE(Tap("PlayButton"));
        while (hoop::GameStats::spawnCounter < platform) {
            FinishPlatform(1);
            StepSeconds(0.1f);
        }
        FinishPlatform(0, 1);
        // The end screen opens a moment later, on the frame the loss is decided.
        for (int i = 0; i < 60 && hoop::GameStats::state != hoop::State::Ended; ++i) Step();
        ASSERT_EQ(hoop::GameStats::state, hoop::State::Ended);
    }
    // From the menu: reaches the boss platform of the level, going on past the mid-level offer
    // (and the advert behind it) when it opens.
    void ReachBoss() {
        ASSERT_TRUE(Tap("PlayButton"));
        while (hoop::GameStats::spawnCounter < 10) {
            FinishPlatform(1);
            StepSeconds(0.6f);
            if (hoop::GameStats::spawnCounter != 7) continue;
            StepSeconds(1.0f);
            if (!Tap("ContinueButton")) continue;
            if (hoop::SponsorCard::Instance->showing() == hoop::SponsorCard::Kind::None) continue;
            StepSeconds(hoop::SponsorCard::kInterstitialSeconds + 0.05f);
            ASSERT_TRUE(Tap("SponsorClose"));
        }
    }

    ScriptedPublisher* publisher = nullptr;
};

}  // namespace testing_support
