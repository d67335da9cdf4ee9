/*
 * Plays a fixed list of clips through SoundBase into an SDL output that writes to a disk file,
 * then reads the samples back and compares them with the clips. The steps run one after another,
 * so each clip is searched for from where the previous one ended. A pile-up of all the clips
 * follows, then the music, and the file size taken between them separates the two regions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "audio/SoundBase.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutputInstallation.h"
#include "engine/audio/DiskCapture.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PreferenceStore.h"
#include "sdlaudio/SdlAudioOutput.h"
#include "support/TestScene.h"

namespace {

using hoop::SoundBase;

// The game's own sounds, played through SoundBase into SDL's disk driver and read back.
TEST(SoundDiskOutput, EffectsAndMusicReachTheDeviceCleanAndTheLockHolds) {
    engine::PreferenceStore::Instance().DeleteAll();
    const std::string file = disk_capture::UseDiskDriver("sound");
    std::string error;
    std::unique_ptr<engine::SdlAudioOutput> opened = engine::SdlAudioOutput::Open(1024, &error);
    ASSERT_NE(opened, nullptr) << error;
    // Ownership moves into the installation below, so this reference is valid only until
    // installation.reset().
    engine::SdlAudioOutput& device = *opened;
    auto installation = std::make_unique<engine::AudioOutputInstallation>(std::move(opened));
    auto scene = std::make_unique<engine::Scene>();
    SoundBase& sound = SoundBase::Instance();

    struct Step {
        engine::AudioClipRef clip;
        float volume;
        bool locked;
    };
    const std::vector<Step> sequence = {
        {sound.click, 1, false},           {sound.combo[0], 0.25f, false},    {sound.combo[5], 0.25f, false},
        {sound.colorChange, 0.25f, false}, {sound.hitObstacle, 1, false},     {sound.hitSpikes, 0.5f, true},
        {sound.hitRingIn, 1, true},        {sound.missRing, 1, false},        {sound.whoosh, 1, false},
        {sound.diamond, 1, false},         {sound.stairDestroy[2], 1, false}, {sound.gameLose, 1, false},
        {sound.gameWin, 1, false},
    };
    for (const Step& step : sequence) {
        // The later check looks for one clip at step.volume, so the ten calls have to be heard as
        // a single one.
        if (step.locked) {
            // Ten balls report it in the same physics step.
            for (int ball = 0; ball < 10; ++ball)
                SoundBase::PlayOneShotTimeLock(step.clip, 0.01f, step.volume);
        } else {
            SoundBase::PlayOneShot(step.clip, step.volume);
        }
        // Silence between steps keeps clips from overlapping, so each can be compared on its own.
        disk_capture::WaitUntilQuiet(device);
        testing_support::StepFrames(*scene, 1);
    }
    // Everything at once stays under full scale.
    for (const Step& step : sequence) SoundBase::PlayOneShot(step.clip, 1);
    disk_capture::WaitUntilQuiet(device);
    disk_capture::WaitUntilReleased(device);

    SoundBase::Instance().SetHasMusic(true);
    const std::uintmax_t beforeMusic = disk_capture::FileBytes(file);
    SoundBase::PlayBackgroundMusic();
    disk_capture::WaitForFrames(file, beforeMusic, 44100);
    SoundBase::StopBackgroundMusic();
    const int buffer = device.bufferFrames();
    // Clip and volume are copied out while the scene still exists, because the checks run after it
    // is gone.
    const engine::AudioClipRef music = sound.musicSource->clip;
    const float musicVolume = sound.musicSource->volume;
    scene.reset();
    installation.reset();  // closes the device, so the file holds every sample

    const std::vector<std::int16_t> samples = disk_capture::ReadSamples(file);
    std::size_t at = 0;
    for (const Step& step : sequence) at = disk_capture::ExpectClip(samples, at, *step.clip, step.volume);

    // A frame is two channels of 16-bit samples, four bytes, so 400,000 bytes would mean frame
    // 100,000.
    const auto musicRequest = static_cast<std::size_t>(beforeMusic / 4);
    int pilePeak = 0;
    // The pile-up lies between the end of the last single clip and the music request; frames are
    // doubled to index interleaved samples.
    for (std::size_t i = at * 2; i < musicRequest * 2 && i < samples.size(); ++i)
        pilePeak = std::max(pilePeak, std::abs(int(samples[i])));
    EXPECT_LE(pilePeak, std::lround(engine::AudioMixer::kCeiling * 32767) + 1);

    const std::size_t settled = 1000;
    const std::size_t start = disk_capture::FindMusicStart(
        samples, disk_capture::FirstSounding(samples, musicRequest), *music, musicVolume, settled, buffer);
    int worst = 0;
    // Comparison starts 1000 frames in, and the bound makes sure the right-hand sample of the
    // frame exists too.
    for (std::size_t i = settled; i < 20000 && (start + i) * 2 + 1 < samples.size(); ++i)
        for (int c = 0; c < 2; ++c)
            worst = std::max(worst, std::abs(samples[(start + i) * 2 + c] -
                                             disk_capture::Expected(*music, i, c, musicVolume)));
    EXPECT_LE(worst, 1) << "the music is not what was written";
    for (std::int16_t s : samples) ASSERT_LT(std::abs(int(s)), 32767) << "clipped";
}

}  // namespace
