/*
 * Checks which audio output is current, what the silent output records, and how AudioSource
 * components drive it. The fixture installs a SilentAudioOutput before each test and keeps a raw
 * pointer to it. Tests play through that pointer or through sources in a scene, then read the
 * recorded requests back. Teardown installs null, so no test leaves its recorder behind for the
 * next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioOutput.h"
#include "engine/scene/Scene.h"

namespace {

using engine::AudioClip;
using engine::AudioClipRef;
using engine::AudioOutput;
using engine::SilentAudioOutput;

AudioClipRef Clip(const char* name) {
    return std::make_shared<const AudioClip>(name, 1, std::vector<float>(100, 0.1f));
}

class AudioOutputTest : public testing::Test {
  protected:
    void SetUp() override {
        auto silent = std::make_unique<SilentAudioOutput>();
        // The raw pointer has to be taken before the move, because Install takes over ownership.
        output = silent.get();
        AudioOutput::Install(std::move(silent));
    }
    void TearDown() override { AudioOutput::Install(nullptr); }

    SilentAudioOutput* output = nullptr;
};

TEST_F(AudioOutputTest, InstallHandsBackThePreviousAndNullMeansSilent) {
    // Holding the previous output keeps its address in use, so the fresh output below cannot land
    // on it and the pointer comparison means something.
    std::unique_ptr<AudioOutput> previous = AudioOutput::Install(nullptr);
    EXPECT_EQ(previous.get(), output);
    auto* fresh = dynamic_cast<SilentAudioOutput*>(&AudioOutput::Current());
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, output);
    EXPECT_EQ(fresh->oneShotCount(), 0u);
}

TEST_F(AudioOutputTest, SilentOutputRemembersWhatItWasAsked) {
    const AudioClipRef a = Clip("a"), b = Clip("b");
    output->PlayOneShot(a, 0.25f);
    // A NaN volume is kept as a request at volume 0, while the null clip after it is dropped, so
    // three calls leave two entries.
    output->PlayOneShot(b, NAN);
    output->PlayOneShot(nullptr, 1);
    ASSERT_EQ(output->oneShots().size(), 2u);
    EXPECT_EQ(output->oneShots()[0].clip, a);
    EXPECT_EQ(output->oneShots()[0].volumeScale, 0.25f);
    EXPECT_EQ(output->oneShots()[1].volumeScale, 0.0f);
    output->PlayMusic(b, true, 0.5f);
    EXPECT_TRUE(output->IsMusicPlaying());
    EXPECT_EQ(output->music(), b);
    EXPECT_TRUE(output->musicLoops());
    output->StopMusic();
    EXPECT_FALSE(output->IsMusicPlaying());
    EXPECT_EQ(output->musicStarts(), 1);
    EXPECT_EQ(output->musicStops(), 1);
    // The list stops growing at kKeptOneShots but the counter goes on: 2 earlier requests plus
    // kKeptOneShots + 10 here.
    for (std::size_t i = 0; i < SilentAudioOutput::kKeptOneShots + 10; ++i) output->PlayOneShot(a, 1);
    EXPECT_EQ(output->oneShots().size(), SilentAudioOutput::kKeptOneShots);
    EXPECT_EQ(output->oneShotCount(), SilentAudioOutput::kKeptOneShots + 12);
}

TEST_F(AudioOutputTest, SourcesApplyTheirVolumeAndOwnTheMusicTheyStart) {
    engine::Scene scene;
    auto* effects = scene.CreateObject("effects")->AddComponent<engine::AudioSource>();
    effects->volume = 0.5f;
    engine::GameObject* musicObject = scene.CreateObject("music");
    auto* music = musicObject->AddComponent<engine::AudioSource>();
    music->clip = Clip("song");
    music->loop = true;
    music->volume = 0.4f;

    effects->PlayOneShot(Clip("hit"), 0.5f);
    ASSERT_EQ(output->oneShots().size(), 1u);
    // Source volume times call scale: 0.5 * 0.5 = 0.25.
    EXPECT_EQ(output->oneShots()[0].volumeScale, 0.25f);

    effects->Stop();  // started nothing, stops nothing
    music->Play();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(effects->isPlaying());
    EXPECT_EQ(output->musicVolume(), 0.4f);
    // The music belongs to the other source, so this Stop must leave it playing.
    effects->Stop();
    EXPECT_TRUE(output->IsMusicPlaying());

    scene.Destroy(musicObject);
    // The music is checked after a frame has run, so the destruction has been carried out by then.
    scene.Frame(1.0f / 60);
    EXPECT_FALSE(output->IsMusicPlaying());
}

TEST_F(AudioOutputTest, AClipMadeOnDemandIsMadeOnceAtTheFirstPlay) {
    engine::Scene scene;
    auto* music = scene.CreateObject("music")->AddComponent<engine::AudioSource>();
    int made = 0;
    music->makeClip = [&made] {
        ++made;
        return Clip("song");
    };
    EXPECT_EQ(made, 0);
    music->Play();
    music->Stop();
    // The second play starts the music again but reuses the clip: two starts, one made.
    music->Play();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(output->music(), music->clip);
    EXPECT_EQ(output->musicStarts(), 2);
}

}  // namespace
