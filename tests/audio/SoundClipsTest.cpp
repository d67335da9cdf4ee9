/*
 * Measures the game's sound clips as plain sample data, with no audio output involved. Each
 * one-shot is looked up by name and checked for length, loudness, offset and quiet ends. Further
 * tests compare clips with one another: the combo notes by estimated pitch, the obstacle breaks by
 * correlation. The music is tested at the seam where its end meets its start, and one recipe is
 * run again to show that it repeats exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "audio/SoundClips.h"
#include "audio/SoundRecipes.h"

namespace {

using engine::AudioClip;
using engine::AudioClipRef;
using hoop::SoundClips;

// Kept as a float, since it turns seconds into sample positions and back.
constexpr float kRate = AudioClip::kSampleRate;

struct ClipCase {
    const char* name;
    float minSeconds, maxSeconds;  // the length it was designed to
};

// Each name must equal the name the clip itself carries. It also becomes part of a test's name, so
// it has to be unique and made of letters, digits or underscores.
const ClipCase kOneShots[] = {
    {"click", 0.03f, 0.1f},        {"combo0", 0.1f, 0.4f},        {"combo1", 0.1f, 0.4f},
    {"combo2", 0.1f, 0.4f},        {"combo3", 0.1f, 0.4f},        {"combo4", 0.1f, 0.4f},
    {"combo5", 0.1f, 0.4f},        {"combo6", 0.1f, 0.4f},        {"combo7", 0.1f, 0.4f},
    {"stairDestroy0", 0.1f, 0.4f}, {"stairDestroy1", 0.1f, 0.4f}, {"stairDestroy2", 0.1f, 0.4f},
    {"stairDestroy3", 0.1f, 0.4f}, {"colorChange", 0.3f, 1.2f},   {"hitObstacle", 0.1f, 0.4f},
    {"hitSpikes", 0.05f, 0.3f},    {"hitRingIn", 0.15f, 0.5f},    {"missRing", 0.2f, 0.6f},
    {"whoosh", 0.3f, 0.9f},        {"diamond", 0.3f, 1.3f},       {"gameLose", 1.0f, 3.0f},
    {"gameWin", 1.0f, 3.0f},
};

// Searches the single clips and both arrays by the clips' own names, skipping null entries. An
// unknown name gives null, which the calling test asserts against; the music is not among the
// candidates.
AudioClipRef ClipNamed(const std::string& name) {
    const SoundClips& c = SoundClips::Shared();
    std::vector<AudioClipRef> all = {c.click,    c.colorChange, c.hitObstacle, c.hitSpikes, c.hitRingIn,
                                     c.missRing, c.whoosh,      c.diamond,     c.gameLose,  c.gameWin};
    all.insert(all.end(), c.combo.begin(), c.combo.end());
    all.insert(all.end(), c.stairDestroy.begin(), c.stairDestroy.end());
    for (const AudioClipRef& clip : all)
        if (clip && clip->name() == name) return clip;
    return nullptr;
}

// The largest absolute value in the half-open range from..to. The caller keeps to within the
// vector, and an empty range gives 0.
float PeakOf(const std::vector<float>& s, std::size_t from, std::size_t to) {
    float peak = 0;
    for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::fabs(s[i]));
    return peak;
}

class OneShotClip : public testing::TestWithParam<ClipCase> {};

TEST_P(OneShotClip, IsCleanAndOfItsDesignedLength) {
    const ClipCase& design = GetParam();
    const AudioClipRef clip = ClipNamed(design.name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_GE(clip->duration(), design.minSeconds);
    EXPECT_LE(clip->duration(), design.maxSeconds);
    const std::vector<float>& s = clip->samples();
    // Summed as a double, so that rounding over thousands of samples does not blur the small limit
    // on the mean.
    double sum = 0;
    for (float v : s) sum += v;
    const float peak = PeakOf(s, 0, s.size());
    EXPECT_LT(peak, 0.9f);  // headroom under full scale
    EXPECT_GT(peak, 0.4f);  // and loud enough to be heard over the music
    EXPECT_LT(std::fabs(sum / static_cast<double>(s.size())), 1e-3) << "DC offset";
    // It fades in over a millisecond or two rather than jumping, and it dies away to nothing.
    EXPECT_LT(PeakOf(s, 0, static_cast<std::size_t>(0.00025f * kRate)), 0.05f) << "starts with a click";
    EXPECT_LT(PeakOf(s, s.size() - static_cast<std::size_t>(0.001f * kRate), s.size()), 0.005f)
        << "is cut off";
    // Both ends are exactly zero, so the clip meets the silence around it without a step.
    EXPECT_EQ(s.front(), 0.0f);
    EXPECT_EQ(s.back(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Clips, OneShotClip, testing::ValuesIn(kOneShots),
                         [](const testing::TestParamInfo<ClipCase>& clip) {
                             // Names each case after its clip instead of a bare index, so a
                             // failure shows which clip is wrong.
                             return std::string(clip.param.name);
                         });

// The fundamental of a note from its upward zero crossings, after the attack.
float PitchOf(const AudioClip& clip) {
    const std::vector<float>& s = clip.samples();
    // The window lasts 0.08 seconds, so one crossing more or less shifts the result by 12.5 Hz.
    // The clip must last at least 0.1 seconds, the shortest length designed for a combo note.
    const auto from = static_cast<std::size_t>(0.02f * kRate), to = static_cast<std::size_t>(0.1f * kRate);
    int rises = 0;
    // Only a step from below zero to zero or above counts, so a sample lying exactly on zero is
    // not counted twice.
    for (std::size_t i = from + 1; i < to; ++i) rises += s[i - 1] < 0 && s[i] >= 0;
    return static_cast<float>(rises) / (static_cast<float>(to - from) / kRate);
}

TEST(SoundClips, ComboClimbsAScale) {
    const auto& combo = SoundClips::Shared().combo;
    ASSERT_GE(combo.size(), 6u);
    for (std::size_t i = 1; i < combo.size(); ++i) {
        // Twelve times the base-two logarithm of the ratio is the distance in semitones. Going
        // from 40 to 45 crossings, or 500 to 562.5 Hz, gives about 2.04, which is within the
        // limits.
        const float step = 12 * std::log2(PitchOf(*combo[i]) / PitchOf(*combo[i - 1]));
        EXPECT_GT(step, 0.7f) << "note " << i << " does not rise";  // a semitone or a tone
        EXPECT_LT(step, 2.5f) << "note " << i << " leaps";
    }
}

TEST(SoundClips, ObstacleBreaksComeInDistinctVariants) {
    const auto& variants = SoundClips::Shared().stairDestroy;
    ASSERT_GE(variants.size(), 3u);
    for (std::size_t a = 0; a < variants.size(); ++a)
        for (std::size_t b = a + 1; b < variants.size(); ++b) {
            // The measure is a normalised correlation over the shorter clip's length. Loudness
            // cancels out: a copy at half volume has dot = 0.5 * xx and yy = 0.25 * xx, which
            // still gives 1, so a variant that is only quieter fails.
            const auto& x = variants[a]->samples();
            const auto& y = variants[b]->samples();
            double dot = 0, xx = 0, yy = 0;
            for (std::size_t i = 0; i < std::min(x.size(), y.size()); ++i) {
                dot += double(x[i]) * y[i];
                xx += double(x[i]) * x[i];
                yy += double(y[i]) * y[i];
            }
            EXPECT_LT(dot / std::sqrt(xx * yy), 0.9) << a << " and " << b << " sound the same";
        }
}

TEST(SoundClips, MusicIsALongCleanLoopThatJoinsWithoutAJump) {
    const AudioClip& music = *SoundClips::Music();
    EXPECT_GE(music.duration(), 30.0f);
    const std::size_t n = music.frameCount();
    for (int c = 0; c < music.channels(); ++c) {
        SCOPED_TRACE(c);
        double sum = 0;
        float peak = 0;
        std::vector<float> steps;
        steps.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            sum += music.Sample(i, c);
            peak = std::max(peak, std::fabs(music.Sample(i, c)));
            // The first frame has no predecessor, so n frames give n - 1 steps; the step across
            // the seam is left out and tested on its own below.
            if (i > 0) steps.push_back(std::fabs(music.Sample(i, c) - music.Sample(i - 1, c)));
        }
        EXPECT_LT(peak, 0.9f);
        EXPECT_LT(std::fabs(sum / static_cast<double>(n)), 1e-4) << "DC offset";
        // The step from the last frame back to the first is no bigger than an ordinary one.
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
        // The partial sort puts just this one element in its sorted place, so the index must be
        // the same in both lines. With 1000 steps it is 990, so the nine largest cannot stretch
        // the limit.
        const float ordinary = steps[steps.size() * 99 / 100];
        EXPECT_LE(std::fabs(music.Sample(0, c) - music.Sample(n - 1, c)), ordinary);
        // And the slope carries on across the seam as it does inside the loop.
        const float slopeBefore = music.Sample(n - 1, c) - music.Sample(n - 2, c);
        // A seam can match in level and still have a kink, so the slopes on its two sides are
        // compared as well.
        const float slopeAfter = music.Sample(1, c) - music.Sample(0, c);
        EXPECT_LE(std::fabs(slopeAfter - slopeBefore), ordinary);
    }
}

TEST(SoundClips, RecipesGiveTheSameClipEveryTime) {
    // The clips are built anew and compared sample by sample with no tolerance, so a recipe must
    // not depend on how often it ran before; any noise in it has to start from the same point on
    // each call.
    const auto again = hoop::recipes::StairDestroy();
    const auto& shared = SoundClips::Shared().stairDestroy;
    ASSERT_EQ(again.size(), shared.size());
    for (std::size_t i = 0; i < again.size(); ++i) EXPECT_EQ(again[i].samples(), shared[i]->samples());
}

}  // namespace
