/*
 * Checks the settings pop-up by tapping its buttons in a whole headless game: the clicks and
 * impacts a tap gives, the pictures and buttons shown, and the purchases asked for. Taps change
 * the switches kept by SoundBase and Main, and the tests compare these with what the SettingsBar
 * displays. Answers about consent and purchases are given by the test itself, so that the pop-up
 * can be checked both before and after they arrive.
 */
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "audio/SoundBase.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioOutputInstallation.h"
#include "engine/audio/SilentAudioOutput.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/services/HapticsInstallation.h"
#include "engine/services/RecordingHaptics.h"
#include "game/ui/ScreenWorld.h"
#include "services/PublisherServices.h"
#include "ui/InApp.h"
#include "ui/SettingsBar.h"

namespace {

using hoop::Main;
using hoop::SettingsBar;
using hoop::SoundBase;
using testing_support::ScreenWorld;

// The menu with the settings button, a silent output that remembers what it was asked to play,
// and haptics that write down each impact.
class Settings : public testing::Test {
  protected:
    // The world is built in the body, after the audio and haptics are installed, so that the game
    // already finds the recording ones when its scene is made.
    Settings() : audio(Silent(output)), feel(&haptics) { world = std::make_unique<ScreenWorld>(); }
    // Ends the world while both installations are still in place, wherever it stands among the
    // members.
    ~Settings() override { world.reset(); }

    // Ownership goes to the installation; `kept` is a plain pointer for reading the record and
    // must not be used after the installation is gone.
    static std::unique_ptr<engine::AudioOutput> Silent(engine::SilentAudioOutput*& kept) {
        auto silent = std::make_unique<engine::SilentAudioOutput>();
        kept = silent.get();
        return silent;
    }

    // The tests also call this while the pop-up is closed and its object inactive, hence the true.
    SettingsBar& bar() { return *world->scene.Find("Canvas")->GetComponentInChildren<SettingsBar>(true); }
    std::size_t Clicks() const { return output->oneShotCount(); }
    bool LastWasClick() const {
        return !output->oneShots().empty() && output->oneShots().back().clip == SoundBase::Instance().click;
    }

    // The order of these members matters. Silent() writes `output` while `audio` is being
    // initialized, so declared after it, `output` would be set back to null. `haptics` must
    // likewise exist before `feel` takes its address and outlive it.
    engine::SilentAudioOutput* output = nullptr;
    testing_support::RecordingHaptics haptics;
    engine::AudioOutputInstallation audio;
    engine::HapticsInstallation feel;
    std::unique_ptr<ScreenWorld> world;
};

TEST_F(Settings, WithSoundOffTheSettingsOpenSilentlyAndSwitchingSoundOnClicks) {
    SoundBase::Instance().SetHasSound(false);
    const std::size_t before = Clicks();
    ASSERT_TRUE(world->Tap("SettingsButton"));
    EXPECT_EQ(Clicks(), before) << "silent";
    EXPECT_EQ(haptics.impacts, "L") << "vibration is still on";
    // The switch has to change before the tap's own click is decided: turning sound on is heard,
    // and turning it off below adds nothing to the count.
    ASSERT_TRUE(world->Tap("SoundButton"));
    EXPECT_TRUE(SoundBase::Instance().hasSound());
    EXPECT_EQ(engine::PreferenceStore::Instance().GetInt("Sound"), 1);
    EXPECT_EQ(Clicks(), before + 1);
    EXPECT_TRUE(LastWasClick());
    ASSERT_TRUE(world->Tap("SoundButton"));
    EXPECT_EQ(Clicks(), before + 1) << "switched off, it is silent at once";
}

TEST_F(Settings, VibrationIsFeltOnlyWhenSwitchedOn) {
    ASSERT_TRUE(world->Tap("SettingsButton"));
    // Opening the pop-up left an "L" of its own, which would hide what the next taps do.
    haptics.impacts.clear();
    ASSERT_TRUE(world->Tap("VibrateButton"));
    EXPECT_FALSE(Main::vibrate());
    EXPECT_EQ(haptics.impacts, "");
    ASSERT_TRUE(world->Tap("MusicButton"));
    EXPECT_EQ(haptics.impacts, "") << "no button is felt while vibration is off";
    ASSERT_TRUE(world->Tap("VibrateButton"));
    EXPECT_TRUE(Main::vibrate());
    EXPECT_EQ(haptics.impacts, "L");
}

TEST_F(Settings, EachOpeningShowsTheStoredSwitchesAndEachTapSwapsItsPicture) {
    struct Case {
        bool sound, music, vibrate;
    };
    for (const Case& c : {Case{true, false, true}, Case{false, true, false}, Case{true, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.sound << c.music << c.vibrate);
        // Set while the pop-up is closed, so the right pictures can only come from reading the
        // switches on opening. All three are set each time, which also undoes the music tap of the
        // case before.
        SoundBase::Instance().SetHasSound(c.sound);
        SoundBase::Instance().SetHasMusic(c.music);
        Main::SetVibrate(c.vibrate);
        ASSERT_TRUE(world->Tap("SettingsButton"));
        SettingsBar& b = bar();
        EXPECT_EQ(b.soundImage->sprite(), c.sound ? b.soundOn : b.soundOff);
        EXPECT_EQ(b.musicImage->sprite(), c.music ? b.musicOn : b.musicOff);
        EXPECT_EQ(b.vibrateImage->sprite(), c.vibrate ? b.vibrateOn : b.vibrateOff);
        ASSERT_TRUE(world->Tap("MusicButton"));
        EXPECT_EQ(SoundBase::Instance().hasMusic(), !c.music);
        EXPECT_EQ(b.musicImage->sprite(), c.music ? b.musicOff : b.musicOn);
        ASSERT_TRUE(world->Tap("SettingsClose"));
        EXPECT_FALSE(b.gameObject().activeSelf());
    }
    // Were both pictures the same, the sprite checks above would pass whatever the switch.
    EXPECT_NE(bar().soundOn, bar().soundOff);
}

TEST_F(Settings, TheSettingsOpenWithTheLivesPanelsAnimationOverTheMenu) {
    ASSERT_TRUE(world->Tap("SettingsButton"));
    SettingsBar& b = bar();
    // Tap steps no frame, so these are the exact starting values of the animation: transparent and
    // at half size.
    EXPECT_FLOAT_EQ(b.canvasGroup->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(b.canvasGroup->transform().localScale().x, 0.5f);
    world->StepSeconds(0.5f);
    EXPECT_NEAR(b.canvasGroup->alpha(), 1.0f, 1e-5f);
    EXPECT_NEAR(b.canvasGroup->transform().localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(b.shadow->alpha(), 0.8f, 1e-5f);
    // A touch at a pixel, unlike a tap by name, lands on whatever lies uppermost there. If it got
    // through to the menu, the lives panel would open and its close button would be tappable.
    world->TouchAt(world->CentreOf("LivesButton"));
    EXPECT_FALSE(world->Tappable("LivesClose")) << "the pop-up's shadow takes the tap meant for the menu";
    ASSERT_TRUE(world->Tap("NoAdsButton"));
    EXPECT_EQ(world->publisher->purchases, 1) << "remove adverts buys through the store";
}

// Consent as a test decides it: the answer comes when the test gives it.
class ConsentPublisher : public testing_support::ScriptedPublisher {
  public:
    void RequestGdprApplicability(Result onAnswer) override { pending = std::move(onAnswer); }
    Result pending;
};

TEST_F(Settings, TheConsentButtonWaitsForEachAnswerAndRestoreNeverShows) {
    auto consent = std::make_unique<ConsentPublisher>();
    ConsentPublisher* services = consent.get();
    // This replaces the publisher the world was built with. world->publisher is not updated, so
    // the test keeps its own pointer to the new one.
    hoop::PublisherServices::Install(std::move(consent));
    SettingsBar& b = bar();
    // The second round opens after the button was shown in the first, so it must be hidden again
    // until the new answer; the third shows that a "no" does not stick.
    for (const bool applies : {true, false, true}) {
        SCOPED_TRACE(applies);
        ASSERT_TRUE(world->Tap("SettingsButton"));
        world->Step();
        EXPECT_FALSE(b.GDPRButton->activeSelf()) << "hidden until the services answer";
        EXPECT_FALSE(b.restorePurchaseButton->activeInHierarchy());
        ASSERT_TRUE(services->pending);
        // Empties `pending` before calling it, so the check in the next round passes only if that
        // opening made a request of its own.
        std::exchange(services->pending, {})(applies);
        EXPECT_EQ(b.GDPRButton->activeSelf(), applies);
        EXPECT_FALSE(b.restorePurchaseButton->activeInHierarchy());
        ASSERT_TRUE(world->Tap("SettingsClose"));
    }
}

TEST_F(Settings, RemoveAdsIsOfferedUntilBoughtAndThePanelClosesUpWithoutIt) {
    SettingsBar& b = bar();
    ASSERT_TRUE(world->Tap("SettingsButton"));
    world->Step();
    EXPECT_TRUE(world->Tappable("NoAdsButton"));
    // Measured with the button still there, as the height to compare with once it has gone.
    const float height = b.body->sizeDelta().y;
    ASSERT_TRUE(world->Tap("NoAdsButton"));
    EXPECT_EQ(world->publisher->purchases, 1);
    world->Step();
    EXPECT_TRUE(world->Tappable("NoAdsButton")) << "still offered while the store has not answered";
    hoop::InApp::Instance->OnPurchaseComplete(Main::noads);  // the store answers
    ASSERT_TRUE(hoop::PublisherServices::IsPremium());
    // The pop-up stays open here: a frame is enough for it to drop the button and shrink, with no
    // need to reopen it.
    world->Step();
    EXPECT_FALSE(world->Tappable("NoAdsButton")) << "gone from the open pop-up";
    EXPECT_LT(b.body->sizeDelta().y, height) << "no empty band where it was";
    ASSERT_TRUE(world->Tap("SettingsClose"));
    world->StepSeconds(0.6f);
    ASSERT_TRUE(world->Tap("SettingsButton"));
    world->Step();
    EXPECT_FALSE(world->Tappable("NoAdsButton")) << "nor offered on the next opening";
    EXPECT_TRUE(world->Tappable("SettingsClose"));
}

}  // namespace
