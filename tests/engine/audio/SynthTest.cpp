/*
 * Tests the synthesis parts from the bottom up: envelopes, oscillators, filters and pitch sweeps,
 * then the SynthBuffer that mixes tones and noise into samples. Expectations come from signal
 * properties such as zero crossings, mean, RMS and peak, or from a second buffer built another
 * way. Times are in seconds and turn into frame indices through kRate.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/Envelope.h"
#include "engine/audio/Filter.h"
#include "engine/audio/Oscillator.h"
#include "engine/audio/SynthBuffer.h"

namespace {

using engine::Envelope;
using engine::FilterMode;
using engine::Sweep;
using engine::SynthBuffer;
using engine::Tone;
using engine::Wave;

constexpr int kRate = engine::AudioClip::kSampleRate;

double Mean(const std::vector<float>& s) {
    double sum = 0;
    for (float v : s) sum += v;
    return s.empty() ? 0 : sum / static_cast<double>(s.size());
}

// Takes the RMS from index `from` to the end, which lets callers skip a settling stretch. It
// divides by the number of samples left, so `from` must be below the size.
double Rms(const std::vector<float>& s, std::size_t from = 0) {
    double sum = 0;
    for (std::size_t i = from; i < s.size(); ++i) sum += double(s[i]) * s[i];
    return std::sqrt(sum / static_cast<double>(s.size() - from));
}

TEST(Envelope, StartsAndEndsSilentAndFollowsItsStages) {
    // The shapes cover a plain decay to silence, one with all stages in use, and a very short
    // attack that goes on at full level.
    const Envelope shapes[] = {
        {.attack = 0.01f, .decay = 0.2f, .sustain = 0, .hold = 0, .release = 0},
        {.attack = 0.05f, .decay = 0.1f, .sustain = 0.6f, .hold = 0.3f, .release = 0.2f},
        {.attack = 0.0005f, .decay = 0.01f, .sustain = 1, .hold = 0.1f, .release = 0.05f},
    };
    for (const Envelope& e : shapes) {
        SCOPED_TRACE(e.Length());
        EXPECT_EQ(e.Level(0), 0.0f);
        EXPECT_EQ(e.Level(e.Length()), 0.0f);
        EXPECT_NEAR(e.Level(e.attack), 1.0f, 1e-4f);
        float previous = 0;
        // Sixteen steps through the attack must never fall, whatever its length.
        for (float t = 0; t < e.attack; t += e.attack / 16) {
            EXPECT_GE(e.Level(t), previous);
            previous = e.Level(t);
        }
        if (e.hold > 0) {
            // Samples the middle of the hold, where the level rests at sustain: for the second
            // shape 0.05 + 0.1 + 0.15 = 0.3 s, level 0.6.
            EXPECT_NEAR(e.Level(e.attack + e.decay + e.hold / 2), e.sustain, 1e-5f);
        }
        for (float t = 0; t <= e.Length(); t += 0.001f) EXPECT_LE(e.Level(t), 1.0f);
    }
}

class OscillatorWave : public testing::TestWithParam<Wave> {};

TEST_P(OscillatorWave, HoldsItsPitchWithoutDc) {
    engine::Oscillator oscillator(GetParam());
    std::vector<float> second(kRate);
    for (float& s : second) s = oscillator.Next(440);
    int rises = 0;
    // Counts upward zero crossings. Testing below zero against at or above zero counts a rise once
    // even when a sample lands exactly on zero.
    for (std::size_t i = 1; i < second.size(); ++i) rises += second[i - 1] < 0 && second[i] >= 0;
    // The buffer lasts one second, so the crossings equal the frequency; one more or less depends
    // on the phase at the ends.
    EXPECT_NEAR(rises, 440, 1);
    EXPECT_NEAR(Mean(second), 0.0, 0.005);
    for (float s : second) ASSERT_LE(std::fabs(s), 1.0f + 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Waves, OscillatorWave,
                         testing::Values(Wave::Sine, Wave::Triangle, Wave::Square, Wave::Saw));

TEST(Oscillator, TableSineMatchesTheLibraryForAnyPhase) {
    // The range runs through negative and positive phases over several whole cycles, so wrapping
    // is tested in both directions.
    for (float cycles = -3.0f; cycles < 3.0f; cycles += 0.0137f)
        ASSERT_NEAR(engine::SineOfCycles(cycles), std::sin(2 * std::numbers::pi * cycles), 1e-5) << cycles;
    EXPECT_EQ(engine::SineOfCycles(NAN), 0.0f);
    EXPECT_TRUE(std::isfinite(engine::SineOfCycles(1e9f)));
    EXPECT_NEAR(engine::NoteHz(69), 440.0f, 1e-3f);
    // Twelve semitones above note 69 is one octave, which doubles 440 to 880.
    EXPECT_NEAR(engine::NoteHz(81), 880.0f, 1e-3f);
}

// Gain of a filter for a steady sine, after it has settled.
float SteadyGain(FilterMode mode, float cutoff, float hz) {
    engine::StateVariableFilter filter(mode);
    engine::Oscillator oscillator;
    std::vector<float> in(kRate / 4), out(kRate / 4);
    for (std::size_t i = 0; i < in.size(); ++i) {
        in[i] = oscillator.Next(hz);
        out[i] = filter.Process(in[i], cutoff);
    }
    // Only the second half of each signal is measured, so the filter's start-up does not count
    // towards the ratio.
    return static_cast<float>(Rms(out, in.size() / 2) / Rms(in, in.size() / 2));
}

TEST(Filter, PassesAndStopsTheRightBands) {
    // Each case gives a test frequency and the range its gain must fall in, with the cutoff at
    // 1000 Hz throughout. At 8000 Hz, three octaves up, a two-pole low-pass leaves about 1/64, or
    // 0.016, under the limit of 0.03.
    struct Case {
        FilterMode mode;
        float hz;
        float low, high;
    } const cases[] = {
        {FilterMode::LowPass, 100, 0.95f, 1.05f},   {FilterMode::LowPass, 8000, 0.0f, 0.03f},
        {FilterMode::HighPass, 100, 0.0f, 0.02f},   {FilterMode::HighPass, 8000, 0.95f, 1.05f},
        {FilterMode::BandPass, 1000, 0.95f, 1.05f}, {FilterMode::BandPass, 8000, 0.0f, 0.2f},
    };
    for (const Case& c : cases)
        EXPECT_GE(SteadyGain(c.mode, 1000, c.hz), c.low) << static_cast<int>(c.mode) << " at " << c.hz;
    for (const Case& c : cases)
        EXPECT_LE(SteadyGain(c.mode, 1000, c.hz), c.high) << static_cast<int>(c.mode) << " at " << c.hz;
    // One filter takes all the odd cutoffs in turn, so if the NaN got into its state the later
    // calls would show it too.
    engine::StateVariableFilter wild(FilterMode::LowPass);
    for (float cutoff : {NAN, -5.0f, 1e9f, 0.0f}) EXPECT_TRUE(std::isfinite(wild.Process(1, cutoff)));
}

TEST(Filter, OnePoleHighPassTakesOutDc) {
    engine::OnePoleFilter filter(FilterMode::HighPass, 20);
    // Starts away from zero so that the check cannot pass without the filter having run. One
    // second is over a hundred time constants at 20 Hz, ample for the constant input to die out.
    float out = 1;
    for (int i = 0; i < kRate; ++i) out = filter.Process(0.5f);
    EXPECT_NEAR(out, 0.0f, 1e-3f);
}

TEST(Sweep, GlidesEvenlyInPitchThenHolds) {
    const Sweep octave{880, 440, 0.2f};
    EXPECT_FLOAT_EQ(octave.At(0), 880);
    // The midpoint is the geometric mean, 880 / sqrt(2) = 622.25, where a glide linear in hertz
    // would give 660.
    EXPECT_NEAR(octave.At(0.1f), 622.25f, 0.05f);  // half way in time is half way in pitch
    EXPECT_FLOAT_EQ(octave.At(5), 440);
    EXPECT_FLOAT_EQ(Sweep::Constant(300).At(1), 300);
}

// Shared test note, 0.01 + 0.3 = 0.31 s long; the expected lengths below build on that.
const Tone kTone{
    .pitch = Sweep::Constant(330), .envelope = {.attack = 0.01f, .decay = 0.3f, .release = 0}, .gain = 0.5f};

TEST(SynthBuffer, OneShotGrowsToHoldWhatIsAdded) {
    SynthBuffer b = SynthBuffer::OneShot();
    Tone late = kTone;
    late.start = 0.5f;
    b.Add(late);
    // Start 0.5 s plus the note's 0.31 s gives 0.81 s. The half second before it must be exact
    // silence.
    EXPECT_EQ(b.frameCount(), static_cast<std::size_t>(std::lround(0.81 * kRate)));
    for (std::size_t i = 0; i < static_cast<std::size_t>(kRate / 2); ++i) ASSERT_EQ(b.samples()[i], 0.0f);
}

TEST(SynthBuffer, LoopBringsTheTailBackAtItsStart) {
    // A note that starts 0.1 s before the end of a 1 s loop sounds, folded, like the same note
    // in an open buffer.
    Tone crossing = kTone;
    crossing.start = 0.9f;
    SynthBuffer loop = SynthBuffer::Loop(1.0f);
    loop.Add(crossing);
    SynthBuffer open = SynthBuffer::OneShot();
    open.Add(crossing);
    const std::size_t n = loop.frameCount();
    ASSERT_EQ(n, static_cast<std::size_t>(kRate));
    // The note ends at 1.21 s, so the open buffer must run past the loop's end; otherwise there
    // would be no tail to fold.
    ASSERT_GT(open.frameCount(), n);
    for (std::size_t i = 0; i < n; ++i) {
        // Adds what lies one loop length later, if the open buffer reaches that far. The equality
        // is exact, so the loop must sum the very same sample values.
        const float folded = open.samples()[i] + (i + n < open.frameCount() ? open.samples()[i + n] : 0.0f);
        ASSERT_EQ(loop.samples()[i], folded) << i;
    }
}

TEST(SynthBuffer, CleanUpLeavesNoDcAPeakAndSilentEnds) {
    for (bool looping : {false, true}) {
        SCOPED_TRACE(looping);
        SynthBuffer b = looping ? SynthBuffer::Loop(0.5f) : SynthBuffer::OneShot();
        // A square with an uneven duty would carry DC; a bare offset tone does too.
        b.Add(Tone{.wave = Wave::Saw,
                   .pitch = {200, 50, 0.3f},
                   .envelope = {.attack = 0.01f, .decay = 0.4f},
                   .gain = 0.4f});
        // At 2 Hz the 0.3 s note covers only 0.6 of a cycle, so its positive and negative parts do
        // not cancel and an offset remains.
        b.Add(Tone{.pitch = Sweep::Constant(2), .envelope = {.attack = 0.1f, .decay = 0.2f}, .gain = 0.3f});
        // The offset goes first, because taking it out shifts the peak that Normalize then sets to
        // 0.7.
        b.RemoveDc();
        b.Normalize(0.7f);
        EXPECT_NEAR(b.Peak(), 0.7f, 1e-6f);
        EXPECT_NEAR(Mean(b.samples()), 0.0, looping ? 1e-6 : 2e-3);
        if (!looping) {
            // The peak was checked before this step, since fading changes samples. Only the
            // one-shot is faded: a loop has to join its own start.
            b.FadeEdges(0.002f);
            EXPECT_EQ(b.samples().front(), 0.0f);
            EXPECT_EQ(b.samples().back(), 0.0f);
        }
    }
}

TEST(SynthBuffer, EchoRepeatsAfterItsDelayAndFades) {
    SynthBuffer b = SynthBuffer::OneShot();
    b.Add(Tone{.pitch = Sweep::Constant(1000), .envelope = {.attack = 0.002f, .decay = 0.02f}, .gain = 1});
    const std::size_t dry = b.frameCount();
    b.Echo(0.1f, 0.5f, 1.0f);
    // Each repeat has half the level, 6 dB less, so eight of them reach -48 dB. The buffer must
    // therefore have grown by more than seven delays of 4410 frames.
    ASSERT_GT(b.frameCount(), dry + 4410 * 7);  // the repeats die away by -48 dB
    // Largest magnitude between two times in seconds. The buffer must reach past `to`, as the
    // samples are indexed directly.
    auto peakIn = [&](float from, float to) {
        float p = 0;
        for (std::size_t i = std::size_t(from * kRate); i < std::size_t(to * kRate); ++i)
            p = std::max(p, std::fabs(b.samples()[i]));
        return p;
    };
    // The tone lasts 0.022 s, so each 0.05 s window holds one repeat whole and the gap between
    // them is true silence.
    const float first = peakIn(0.0f, 0.05f), second = peakIn(0.1f, 0.15f), third = peakIn(0.2f, 0.25f);
    EXPECT_EQ(peakIn(0.05f, 0.1f), 0.0f);
    EXPECT_NEAR(second / first, 0.5f, 0.08f);
    EXPECT_NEAR(third / second, 0.5f, 0.08f);
}

TEST(SynthBuffer, NoiseIsTheSameForTheSameSeed) {
    const engine::Noise hiss{.envelope = {.attack = 0.01f, .decay = 0.1f}, .gain = 0.5f};
    // The second argument is the seed: a and b share 5 and must match exactly, while c has 6 and
    // must differ.
    SynthBuffer a = SynthBuffer::OneShot(1, 5), b = SynthBuffer::OneShot(1, 5),
                c = SynthBuffer::OneShot(1, 6);
    a.Add(hiss);
    b.Add(hiss);
    c.Add(hiss);
    EXPECT_EQ(a.samples(), b.samples());
    EXPECT_NE(a.samples(), c.samples());
}

TEST(SynthBuffer, PanAndPartsKeepTheirPlaceInStereo) {
    SynthBuffer phrase = SynthBuffer::OneShot(1);
    phrase.Add(kTone);
    SynthBuffer song = SynthBuffer::OneShot(2);
    // The mono phrase enters both sides of the stereo song, 0.25 s in.
    song.Add(phrase, 0.25f);
    Tone left = kTone;
    left.pan = -1;
    song.Add(left);
    const std::size_t offset = kRate / 4;
    for (std::size_t i = 0; i < phrase.frameCount(); i += 97) {
        // Before the offset the phrase has not begun, so the right side is silent. From 0.25 to
        // 0.31 s the phrase and the left-panned tone overlap, and the left side must hold their
        // sum.
        const float tone = i < phrase.frameCount() && i >= offset ? phrase.samples()[i - offset] : 0.0f;
        ASSERT_FLOAT_EQ(song.samples()[i * 2 + 1], tone) << i;  // right: only the phrase
        ASSERT_NEAR(song.samples()[i * 2], tone + phrase.samples()[i], 1e-6f) << i;
    }
    EXPECT_EQ(song.ToClip("song").channels(), 2);
}

}  // namespace
