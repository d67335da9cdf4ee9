/*
 * Drives AudioMixer directly, without a device, and compares its interleaved stereo output with
 * the source clips sample by sample. Sine makes the clips, Mixed pulls output in blocks as a
 * device would, and Peak measures the loudest sample in a range. Voices advance only when Mix is
 * called, so each test controls time through the number of frames it asks for.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace {

using engine::AudioClip;
using engine::AudioClipRef;
using engine::AudioMixer;

constexpr int kRate = AudioClip::kSampleRate;

// Each channel gets its own multiple of the frequency, so a stereo clip at 220 Hz has 440 Hz on
// the right and swapped channels would show.
AudioClipRef Sine(float hz, float seconds, float peak, int channels = 1) {
    std::vector<float> s;
    const auto frames = static_cast<std::size_t>(seconds * kRate);
    for (std::size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            s.push_back(peak * std::sin(2.0f * 3.14159265f * hz * (c + 1) * static_cast<float>(i) / kRate));
    return std::make_shared<const AudioClip>("sine", channels, std::move(s));
}

// Splitting the request into blocks also tests that voices continue correctly from one Mix call to
// the next. The last block is shortened when frames is not a multiple of block.
std::vector<float> Mixed(AudioMixer& mixer, std::size_t frames, std::size_t block = 512) {
    std::vector<float> out(frames * 2);
    for (std::size_t at = 0; at < frames; at += block)
        mixer.Mix(out.data() + at * 2, std::min(block, frames - at));
    return out;
}

// The range counts single samples, not frames, so callers double their frame numbers.
float Peak(const std::vector<float>& s, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    float p = 0;
    for (std::size_t i = from; i < std::min(to, s.size()); ++i) p = std::max(p, std::fabs(s[i]));
    return p;
}

TEST(AudioMixer, OneShotsPlayAtTheirGainAndSumOverEachOther) {
    const AudioClipRef mono = Sine(440, 0.1f, 0.3f);
    const AudioClipRef stereo = Sine(220, 0.05f, 0.2f, 2);
    AudioMixer mixer;
    mixer.PlayOneShot(mono, 0.5f);
    mixer.PlayOneShot(stereo, 1.0f);
    EXPECT_EQ(mixer.activeVoices(), 2u);
    const std::vector<float> out = Mixed(mixer, kRate / 5);
    // A mono clip is heard equally on both sides. The stereo clip is half as long, so from its end
    // onwards only the mono one is expected.
    for (std::size_t i = 0; i < mono->frameCount(); ++i) {
        const float m = mono->Sample(i, 0) * 0.5f;
        const bool both = i < stereo->frameCount();
        ASSERT_FLOAT_EQ(out[i * 2], m + (both ? stereo->Sample(i, 0) : 0.0f)) << i;
        ASSERT_FLOAT_EQ(out[i * 2 + 1], m + (both ? stereo->Sample(i, 1) : 0.0f)) << i;
    }
    EXPECT_EQ(Peak(out, mono->frameCount() * 2), 0.0f);
    EXPECT_EQ(mixer.activeVoices(), 0u);
}

TEST(AudioMixer, APileUpIsLimitedBelowFullScaleAndRecovers) {
    AudioMixer mixer;
    const AudioClipRef loud = Sine(330, 0.2f, 0.8f);
    // Twenty voices peaking at 0.8 add up to 16, far above full scale.
    for (int i = 0; i < 20; ++i) mixer.PlayOneShot(loud, 1);
    const std::vector<float> pile = Mixed(mixer, kRate / 4);
    EXPECT_LE(Peak(pile), AudioMixer::kCeiling + 1e-6f);
    // The lower bound rules out a limiter that simply mutes the pile-up.
    EXPECT_GT(Peak(pile), AudioMixer::kCeiling * 0.9f);
    Mixed(mixer, kRate * 2);  // the limiter lets go
    EXPECT_EQ(mixer.limiterGain(), 1.0f);
    const AudioClipRef quiet = Sine(440, 0.05f, 0.5f);
    mixer.PlayOneShot(quiet, 1);
    const std::vector<float> after = Mixed(mixer, quiet->frameCount());
    // The comparison is exact because a limiter gain of 1 must leave samples untouched.
    for (std::size_t i = 0; i < quiet->frameCount(); ++i) ASSERT_EQ(after[i * 2], quiet->Sample(i, 0));
}

TEST(AudioMixer, TheOldestVoiceGivesWayAtTheLimit) {
    AudioMixer mixer;
    const AudioClipRef longClip = Sine(200, 2.0f, 0.01f);
    for (std::size_t i = 0; i < AudioMixer::kMaxVoices + 8; ++i) {
        mixer.PlayOneShot(longClip, 1);
        // Mixing a little between requests gives the voices different ages, so there is an oldest
        // one.
        Mixed(mixer, 64);
    }
    // A voice that gives way may still be fading, so a whole fade has to pass before counting.
    Mixed(mixer, static_cast<std::size_t>(AudioMixer::kFadeSeconds * kRate) + 64);
    EXPECT_EQ(mixer.activeVoices(), AudioMixer::kMaxVoices);
}

TEST(AudioMixer, MusicLoopsFadesInAndStopsWithoutAJump) {
    AudioMixer mixer;
    const AudioClipRef loop = Sine(100, 0.1f, 0.5f, 2);  // whole cycles: a seamless loop
    mixer.PlayMusic(loop, true, 0.8f);
    EXPECT_TRUE(mixer.musicPlaying());
    // The fade length in frames, with two extra so the comparison starts at full gain.
    const std::size_t fade = static_cast<std::size_t>(AudioMixer::kFadeSeconds * kRate) + 2;
    const std::vector<float> out = Mixed(mixer, loop->frameCount() * 3);
    EXPECT_LT(std::fabs(out[2]), 0.01f);
    for (std::size_t i = fade; i < loop->frameCount() * 3; ++i)
        for (int c = 0; c < 2; ++c)
            ASSERT_FLOAT_EQ(out[i * 2 + c], loop->Sample(i % loop->frameCount(), c) * 0.8f) << i;
    mixer.StopMusic();
    EXPECT_FALSE(mixer.musicPlaying());
    const std::vector<float> tail = Mixed(mixer, kRate / 10);
    // The first step is measured against the last left sample before the stop, so a click at the
    // seam would count.
    float jump = std::fabs(tail[0] - out[out.size() - 2]);
    for (std::size_t i = 2; i < tail.size(); i += 2) jump = std::max(jump, std::fabs(tail[i] - tail[i - 2]));
    EXPECT_LT(jump, 0.03f);  // the sine's own steps are about 0.006
    EXPECT_EQ(Peak(tail, fade * 2), 0.0f);
}

// The first clip loops, so silence after the end of the second shows that it was replaced and not
// merely covered.
TEST(AudioMixer, OneMusicAtATimeAndAClipThatEnds) {
    AudioMixer mixer;
    const AudioClipRef first = Sine(100, 0.05f, 0.5f), second = Sine(150, 0.05f, 0.5f);
    mixer.PlayMusic(first, true, 1);
    Mixed(mixer, 1000);
    mixer.PlayMusic(second, false, 1);
    const std::vector<float> out = Mixed(mixer, kRate / 5);
    const std::size_t settled = static_cast<std::size_t>(AudioMixer::kFadeSeconds * kRate) + 2;
    for (std::size_t i = settled; i < second->frameCount(); ++i)
        ASSERT_FLOAT_EQ(out[i * 2], second->Sample(i, 0));
    EXPECT_EQ(Peak(out, second->frameCount() * 2), 0.0f);
    EXPECT_FALSE(mixer.musicPlaying());
}

TEST(AudioMixer, VolumesScaleEachSourceOnItsOwn) {
    AudioMixer mixer;
    const AudioClipRef clip = Sine(440, 0.1f, 0.5f);
    // The first volume applies to effects and the second to music: a peak of 0.5 becomes 0.25 and
    // 0.125.
    mixer.SetVolumes(0.5f, 0.25f);
    mixer.PlayOneShot(clip, 1);
    // Rendering exactly the length of the clip finishes the effect, so it cannot add to the music
    // measured next.
    const std::vector<float> effect = Mixed(mixer, clip->frameCount());
    EXPECT_NEAR(Peak(effect), 0.25f, 1e-3f);
    mixer.PlayMusic(clip, true, 1);
    const std::vector<float> music = Mixed(mixer, clip->frameCount() * 2);
    EXPECT_NEAR(Peak(music), 0.125f, 1e-3f);
}

TEST(AudioMixer, BadRequestsAreIgnored) {
    AudioMixer mixer;
    const AudioClipRef clip = Sine(440, 0.1f, 0.5f);
    mixer.PlayOneShot(nullptr, 1);
    mixer.PlayOneShot(std::make_shared<const AudioClip>(), 1);
    // Gains that are not finite and positive must not take up a voice.
    for (float gain : {NAN, INFINITY, -1.0f, 0.0f}) mixer.PlayOneShot(clip, gain);
    mixer.PlayMusic(nullptr, true, 1);
    EXPECT_EQ(mixer.activeVoices(), 0u);
    EXPECT_FALSE(mixer.musicPlaying());
    // Three samples in two channels make one whole frame, so the last is dropped, and the NaN in
    // the right channel reads as silence.
    const AudioClip fromBadData("bad", 2, {0.1f, NAN, INFINITY});
    EXPECT_EQ(fromBadData.frameCount(), 1u);
    EXPECT_EQ(fromBadData.Sample(0, 1), 0.0f);
}

}  // namespace
