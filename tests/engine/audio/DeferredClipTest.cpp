/*
 * Checks clips whose samples are made from a recipe only when something first reads them. The
 * tests count how often the recipe runs and use made() to see whether it has, across direct reads,
 * copies, audio outputs and several threads at once. Asking made() must not itself set off the
 * making, or these checks would prove nothing.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SilentAudioOutput.h"

namespace {

using engine::AudioClip;

// 64 samples over 2 channels give 32 frames. Only the very first sample is zero, so a later one
// that reads as silence was not played.
AudioClip Ramp() {
    std::vector<float> samples(64);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<float>(i) / 64.0f;
    return AudioClip("ramp", 2, std::move(samples));
}

TEST(DeferredClip, IsMadeOnceOnFirstReadAndReadsAsTheClipItsRecipeMakes) {
    int makings = 0;
    const auto deferred = AudioClip::Deferred([&makings] {
        ++makings;
        return Ramp();
    });
    EXPECT_FALSE(deferred->made());
    EXPECT_EQ(makings, 0);
    const AudioClip direct = Ramp();
    // The name comes from the recipe's clip as well, so asking for it already makes the clip.
    EXPECT_EQ(deferred->name(), "ramp");
    EXPECT_TRUE(deferred->made());
    EXPECT_EQ(deferred->channels(), 2);
    EXPECT_EQ(deferred->frameCount(), direct.frameCount());
    EXPECT_EQ(deferred->samples(), direct.samples());
    EXPECT_EQ(deferred->Sample(5, 1), direct.Sample(5, 1));
    EXPECT_EQ(makings, 1);
}

// Copying reads the source, so the copy holds finished samples and does not run the recipe again
// later.
TEST(DeferredClip, ACopyOfOneNotYetMadeHasTheMadeSamples) {
    const auto deferred = AudioClip::Deferred(Ramp);
    const AudioClip copy = *deferred;
    EXPECT_TRUE(copy.made());
    EXPECT_EQ(copy.samples(), Ramp().samples());
    AudioClip assigned;
    assigned = *AudioClip::Deferred(Ramp);
    EXPECT_EQ(assigned.samples(), Ramp().samples());
}

TEST(DeferredClip, TheSilentOutputKeepsItUnmadeAndASoundingMixerMakesItWhenHandedIt) {
    const auto deferred = AudioClip::Deferred(Ramp);
    engine::SilentAudioOutput silent;
    silent.PlayOneShot(deferred, 1.0f);
    silent.PlayMusic(deferred, false, 1.0f);
    EXPECT_EQ(silent.oneShotCount(), 1u) << "a deferred clip counts as playable";
    EXPECT_EQ(silent.music(), deferred);
    EXPECT_FALSE(deferred->made());

    // The mixer reads the clip as it is handed it, so its mixing thread never makes one.
    engine::AudioMixer mixer;
    mixer.PlayOneShot(deferred, 1.0f);
    EXPECT_TRUE(deferred->made());
    std::vector<float> out(2 * 8);
    mixer.Mix(out.data(), 8);
    // Frame 5, right channel, is sample 11 of the ramp, or 11/64 before mixing.
    EXPECT_NE(out[2 * 5 + 1], 0.0f) << "it sounds";
}

TEST(DeferredClip, AnEmptyOneOnceMadeIsIgnoredLikeAnyEmptyClip) {
    const auto empty = AudioClip::Deferred([] { return AudioClip("nothing", 1, {}); });
    // Asking empty() makes the clip, so the output below can tell it has nothing to play. Unmade,
    // it would have counted as playable.
    EXPECT_TRUE(empty->empty());
    engine::SilentAudioOutput silent;
    silent.PlayOneShot(empty, 1.0f);
    EXPECT_EQ(silent.oneShotCount(), 0u);
}

TEST(DeferredClip, ThreadsReadingAtOnceGetOneMaking) {
    std::atomic<int> makings{0};
    const auto deferred = AudioClip::Deferred([&makings] {
        ++makings;
        // The pause keeps the making open long enough for the other readers to arrive during it.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return Ramp();
    });
    std::atomic<int> whole{0};
    std::vector<std::thread> readers;
    // Each reader adds 1 only if it saw all 32 frames, so a total of 8 means none got a half-made
    // clip.
    for (int i = 0; i < 8; ++i) readers.emplace_back([&] { whole += deferred->frameCount() == 32u; });
    for (std::thread& t : readers) t.join();
    EXPECT_EQ(makings.load(), 1);
    EXPECT_EQ(whole.load(), 8);
}

}  // namespace
