/*
 * Tests the sound singleton against a silent output that records what it is asked to play. The
 * fixture gives each test an empty preference store, a fresh output and a new scene, and the
 * singleton comes to life when a test first asks for it. The tests then follow a request through
 * the sound switch and the time lock to the recorded one-shots, and follow the switches into the
 * store, across a restart and onto disk.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "audio/SoundBase.h"
#include "audio/SoundClips.h"
#include "audio/SoundTemplate.h"
#include "engine/audio/AudioOutputInstallation.h"
#include "engine/audio/SilentAudioOutput.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PreferenceStore.h"
#include "support/TestScene.h"

namespace {

using hoop::SoundBase;

engine::PreferenceStore& Store() {
    return engine::PreferenceStore::Instance();
}

class SoundBaseTest : public testing::Test {
  protected:
    void SetUp() override {
        // The store is one object for the whole process, so values from another test must go.
        // Saving after the deletion leaves no pending change, which the checks of
        // hasPendingChanges count on.
        Store().DeleteAll();
        Store().Save();
        auto silent = std::make_unique<engine::SilentAudioOutput>();
        // The raw pointer is taken before the move empties the unique_ptr; it is good only as long
        // as the installation keeps the output.
        output = silent.get();
        installation = std::make_unique<engine::AudioOutputInstallation>(std::move(silent));
        scene = std::make_unique<engine::Scene>();
    }
    void TearDown() override {
        // The scene goes before the output, so no sound source in it outlives what it plays on.
        scene.reset();
        installation.reset();
        Store().DeleteAll();
        Store().Save();
    }

    // A restart of the game: the old scene (with the singleton) goes, a new one comes.
    void Restart() {
        scene.reset();
        // A failed ASSERT leaves only this helper, not the test that called it, so the test would
        // go on without a scene.
        ASSERT_FALSE(SoundBase::HasInstance());
        scene = std::make_unique<engine::Scene>();
    }

    // Counts one-shots since SetUp; music starts are counted apart.
    std::size_t Plays() const { return output->oneShotCount(); }
    // Needs at least one recorded play, as back() on an empty list is undefined.
    const engine::AudioClipRef& LastPlayed() const { return output->oneShots().back().clip; }

    engine::SilentAudioOutput* output = nullptr;
    std::unique_ptr<engine::AudioOutputInstallation> installation;
    std::unique_ptr<engine::Scene> scene;
};

TEST_F(SoundBaseTest, IsOneSurvivingObjectSpawnedFromItsTemplate) {
    SoundBase& sound = SoundBase::Instance();
    EXPECT_EQ(&SoundBase::Instance(), &sound);
    // The test adds no template itself: asking for the instance has put it into the scene.
    EXPECT_TRUE(scene->templates().Has("SoundBase"));
    EXPECT_EQ(sound.gameObject().name(), "SoundBase");
    EXPECT_EQ(sound.transform().position(), glm::vec3(0.0f));
    EXPECT_TRUE(scene->IsPersistent(&sound.gameObject()));
    ASSERT_NE(sound.audioSource, nullptr);
    ASSERT_NE(sound.musicSource, nullptr);
    EXPECT_NE(sound.audioSource, sound.musicSource);
    EXPECT_TRUE(sound.musicSource->loop);
}

TEST_F(SoundBaseTest, ASoundBasePlacedInTheSceneIsNotTheSingleton) {
    SoundBase* placed = scene->CreateObject("placed")->AddComponent<SoundBase>();
    EXPECT_NE(&SoundBase::Instance(), placed);
    // The singleton must stay registered when another object of its class is destroyed.
    scene->Destroy(&placed->gameObject());
    testing_support::StepFrames(*scene, 1);
    EXPECT_TRUE(SoundBase::HasInstance());
}

TEST_F(SoundBaseTest, AFreshInstallHasEffectsOnAndMusicOffUntilSwitchedOn) {
    // No key is stored yet, so this shows the defaults for missing values. They differ from a
    // stored 0, which turns the effects off as well.
    EXPECT_TRUE(SoundBase::IsSoundEnabled());
    EXPECT_FALSE(SoundBase::IsMusicEnabled());
    SoundBase::PlayOneShot(SoundBase::Instance().click);
    EXPECT_EQ(Plays(), 1u);
    SoundBase::PlayBackgroundMusic();
    // A request made while music is off is dropped, not remembered, so the music has to be asked
    // for again after the switch.
    EXPECT_EQ(output->musicStarts(), 0);

    SoundBase::Instance().SetHasMusic(true);
    EXPECT_EQ(Store().GetInt("Music"), 1);
    EXPECT_FALSE(Store().hasPendingChanges()) << "the switch must be saved at once";
    EXPECT_EQ(output->musicStarts(), 0) << "the switch alone starts nothing";
    SoundBase::PlayBackgroundMusic();
    EXPECT_EQ(output->musicStarts(), 1);
    EXPECT_EQ(output->music(), hoop::SoundClips::Music());
    EXPECT_TRUE(output->musicLoops());

    // Stopping works whatever the switch says.
    SoundBase::Instance().SetHasMusic(false);
    EXPECT_EQ(Store().GetInt("Music"), 0);
    // Switching off does not silence music that is already playing; the caller has to stop it too.
    EXPECT_TRUE(output->IsMusicPlaying());
    SoundBase::StopBackgroundMusic();
    EXPECT_FALSE(output->IsMusicPlaying());
}

TEST_F(SoundBaseTest, EveryFormPlaysItsClipAtItsVolume) {
    SoundBase& sound = SoundBase::Instance();
    SoundBase::PlayOneShot(sound.colorChange, 0.25f);
    EXPECT_EQ(LastPlayed(), sound.colorChange);
    EXPECT_FLOAT_EQ(output->oneShots().back().volumeScale, 0.25f);
    SoundBase::PlayOneShot(sound.combo[3], 0.25f);
    EXPECT_EQ(LastPlayed(), sound.combo[3]);
    // The second argument is the lock time and the third the volume, which is 1 when left out, as
    // the call after this one shows.
    SoundBase::PlayOneShotTimeLock(sound.hitSpikes, 0.01f, 0.5f);
    EXPECT_EQ(LastPlayed(), sound.hitSpikes);
    EXPECT_FLOAT_EQ(output->oneShots().back().volumeScale, 0.5f);
    SoundBase::PlayOneShotTimeLock(sound.hitRingIn, 0.01f);
    EXPECT_FLOAT_EQ(output->oneShots().back().volumeScale, 1.0f);

    // A random element, each one in turn.
    engine::Random::Shared().Seed(3);
    std::set<engine::AudioClipRef> heard;
    for (int i = 0; i < 200; ++i) {
        SoundBase::PlayOneShot(sound.stairDestroy, i % 2 ? 1.0f : 0.5f);
        heard.insert(LastPlayed());
    }
    EXPECT_EQ(heard, std::set<engine::AudioClipRef>(sound.stairDestroy.begin(), sound.stairDestroy.end()));

    // Nothing to play is no error.
    const std::size_t before = Plays();
    SoundBase::PlayOneShot(engine::AudioClipRef{});
    SoundBase::PlayOneShot(SoundBase::ClipArray{});
    SoundBase::PlayOneShotTimeLock(SoundBase::ClipArray{}, 0.01f);
    EXPECT_EQ(Plays(), before);
}

TEST_F(SoundBaseTest, TenLockedRequestsInOneFramePlayOnceThenAgainAfterTheLock) {
    const engine::AudioClipRef ringIn = SoundBase::Instance().hitRingIn;
    for (int ball = 0; ball < 10; ++ball) SoundBase::PlayOneShotTimeLock(ringIn, 0.01f);
    // Game time does not move within a frame, so all ten requests come at the same moment and only
    // the first gets past the lock.
    EXPECT_EQ(Plays(), 1u);
    SoundBase::PlayOneShot(ringIn);  // the plain form is never blocked
    EXPECT_EQ(Plays(), 2u);

    testing_support::StepFrames(*scene, 1);  // a 1/60 s frame: the lock's time has passed
    SoundBase::PlayOneShotTimeLock(ringIn, 0.01f);
    SoundBase::PlayOneShotTimeLock(ringIn, 0.01f);
    // One more than before: the first of the pair plays and takes a new lock, which blocks the
    // second.
    EXPECT_EQ(Plays(), 3u);
}

TEST_F(SoundBaseTest, TheLockRunsOnGameTime) {
    const engine::AudioClipRef spikes = SoundBase::Instance().hitSpikes;
    SoundBase::PlayOneShotTimeLock(spikes, 0.01f, 0.5f);
    scene->time().SetPaused(true);
    // Thirty frames would be half a second, fifty times the lock, but paused time does not count
    // towards it.
    testing_support::StepFrames(*scene, 30);
    SoundBase::PlayOneShotTimeLock(spikes, 0.01f, 0.5f);
    EXPECT_EQ(Plays(), 1u);
    scene->time().SetPaused(false);
    testing_support::StepFrames(*scene, 1);
    SoundBase::PlayOneShotTimeLock(spikes, 0.01f, 0.5f);
    EXPECT_EQ(Plays(), 2u);
}

TEST_F(SoundBaseTest, ALockedArrayBlocksEveryElement) {
    const SoundBase::ClipArray& breaks = SoundBase::Instance().stairDestroy;
    // The lock belongs to the array as a whole. Were it kept for each picked clip, thirty random
    // picks would let several different clips through.
    for (int i = 0; i < 30; ++i) SoundBase::PlayOneShotTimeLock(breaks, 0.5f);
    EXPECT_EQ(Plays(), 1u);
    testing_support::StepSeconds(*scene, 0.4f);
    SoundBase::PlayOneShotTimeLock(breaks, 0.5f);
    EXPECT_EQ(Plays(), 1u);
    // Locking one clip does not lock the array, nor the array a clip.
    SoundBase::PlayOneShotTimeLock(breaks[0], 0.5f);
    EXPECT_EQ(Plays(), 2u);
    // 0.4 + 0.15 = 0.55 seconds have now passed since the array last played, more than its lock of
    // 0.5. The blocked request at 0.4 must not have renewed the lock, or this one would be blocked
    // too.
    testing_support::StepSeconds(*scene, 0.15f);
    SoundBase::PlayOneShotTimeLock(breaks, 0.5f);
    EXPECT_EQ(Plays(), 3u);
}

TEST_F(SoundBaseTest, WithSoundOffNothingPlaysAndNoLockIsTaken) {
    SoundBase& sound = SoundBase::Instance();
    sound.SetHasSound(false);  // the settings button: its click comes after the switch
    SoundBase::PlayOneShot(sound.click);
    EXPECT_EQ(Store().GetInt("Sound"), 0);
    EXPECT_FALSE(Store().hasPendingChanges());
    SoundBase::PlayOneShot(sound.click, 0.5f);
    SoundBase::PlayOneShot(sound.stairDestroy);
    SoundBase::PlayOneShot(sound.combo, 0.25f);
    SoundBase::PlayOneShotTimeLock(sound.hitRingIn, 0.01f);
    SoundBase::PlayOneShotTimeLock(sound.hitSpikes, 0.01f, 0.5f);
    SoundBase::PlayOneShotTimeLock(sound.stairDestroy, 0.01f);
    // All seven requests are dropped, whether plain, from an array or locked.
    EXPECT_EQ(Plays(), 0u);
    EXPECT_FALSE(SoundBase::IsSoundEnabled());

    sound.SetHasSound(true);
    SoundBase::PlayOneShot(sound.click);
    SoundBase::PlayOneShotTimeLock(sound.hitRingIn, 0.01f);  // in the same frame: it was never locked
    SoundBase::PlayOneShotTimeLock(sound.stairDestroy, 0.01f);
    // Exactly the three requests made since the switch: nothing from the muted time is played
    // late.
    EXPECT_EQ(Plays(), 3u);
    EXPECT_EQ(Store().GetInt("Sound"), 1);
}

TEST_F(SoundBaseTest, TheSwitchesSurviveARestart) {
    SoundBase::Instance().SetHasSound(false);
    SoundBase::Instance().SetHasMusic(true);
    // The store is left alone here, so the new SoundBase has to take both switches from it.
    Restart();
    EXPECT_FALSE(SoundBase::IsSoundEnabled());
    EXPECT_TRUE(SoundBase::IsMusicEnabled());
    SoundBase::PlayBackgroundMusic();
    EXPECT_EQ(output->musicStarts(), 1);
}

// The stored value is compared with 1 rather than tested for being nonzero, so 2 and -1 read as
// off.
TEST_F(SoundBaseTest, OnlyAStoredOneReadsAsOn) {
    struct Case {
        int stored;
        bool on;
    } const cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (const Case& c : cases) {
        Store().SetInt("Sound", c.stored);
        Store().SetInt("Music", c.stored);
        // The values went straight into the store, past the switches, so a new instance is needed
        // to read them.
        Restart();
        EXPECT_EQ(SoundBase::IsSoundEnabled(), c.on) << c.stored;
        EXPECT_EQ(SoundBase::IsMusicEnabled(), c.on) << c.stored;
    }
}

TEST_F(SoundBaseTest, TheSwitchIsOnDiskAtOnce) {
    // The process id keeps test processes that run side by side from sharing a file.
    const std::string file = (std::filesystem::temp_directory_path() /
                              ("hooprun-sound-prefs-" + std::to_string(::getpid()) + ".db"))
                                 .string();
    std::filesystem::remove(file);
    ASSERT_TRUE(Store().Open(file));
    SoundBase::Instance().SetHasMusic(true);
    SoundBase::Instance().SetHasSound(false);
    {
        // A second store sees only what has reached the file. The test itself calls neither Save
        // nor Close before this point, so the switches must have saved.
        engine::PreferenceStore reader;
        ASSERT_TRUE(reader.Open(file));
        EXPECT_EQ(reader.GetInt("Music"), 1);
        EXPECT_EQ(reader.GetInt("Sound"), 0);
    }
    // The store lets go of the file before it is removed and before TearDown clears and saves the
    // store.
    Store().Close();
    std::filesystem::remove(file);
}

}  // namespace
