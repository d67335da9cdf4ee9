/*
 * Draws sound into interleaved float samples by mixing tones, noise and other buffers on top of
 * each other, then applies effects to the result. A one-shot starts empty and grows to fit what is
 * added, while a loop has a fixed length and wraps whatever runs past its end back to its start.
 * The Add methods share one pattern: turn seconds into frames, call Reserve, then step through the
 * frames with a wrapping index. Echo, RemoveDc, Normalize and FadeEdges rework what is already
 * there, so their place in the order of calls matters, and ToClip hands over the samples.
 */
#include "engine/audio/SynthBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kRate = static_cast<float>(AudioClip::kSampleRate);
constexpr float kDcCutoffHz = 20.0f;
constexpr float kEchoDarkeningHz = 3500.0f;
constexpr float kEchoFloor = 0.004f;  // -48 dB: where a one-shot's echo tail ends

// Rounds to the nearest frame, and turns negative, zero, NaN and infinite times into 0 frames.
std::size_t Frames(float seconds) {
    return seconds > 0 && std::isfinite(seconds) ? static_cast<std::size_t>(std::lround(seconds * kRate)) : 0;
}

// Reads an envelope every few samples and draws straight lines between: the shape is smooth at
// this scale and its exponentials are the dearest part of drawing a note.
class EnvelopeTrack {
  public:
    static constexpr std::size_t kStep = 8;

    explicit EnvelopeTrack(const Envelope& envelope) : envelope_(envelope) {}

    float At(std::size_t frame) {
        // Frame 19 falls in the stretch from knot 16 to 24, so the result lies 3/8 of the way
        // between the levels there.
        const std::size_t knot = frame - frame % kStep;
        if (knot != knot_) {
            knot_ = knot;
            from_ = envelope_.Level(static_cast<float>(knot) / kRate);
            to_ = envelope_.Level(static_cast<float>(knot + kStep) / kRate);
        }
        return from_ + (to_ - from_) * static_cast<float>(frame - knot) / static_cast<float>(kStep);
    }

  private:
    // Held by reference, so the envelope must outlive the track.
    const Envelope& envelope_;
    // This value is not a multiple of kStep, so it matches no knot and the first call to At loads
    // both levels.
    std::size_t knot_ = static_cast<std::size_t>(-1);
    float from_ = 0;
    float to_ = 0;
};

// Equal-power pan: the sum of the two channels' powers stays the same across the field.
void PanGains(float pan, int channels, float& left, float& right) {
    if (channels == 1) {
        left = right = 1.0f;
        return;
    }
    // Maps pan -1 to 1 onto a quarter turn. The centre gives 45 degrees and a gain of about 0.707
    // on both sides.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.25f * std::numbers::pi_v<float>;
    left = std::cos(angle);
    right = std::sin(angle);
}
}  // namespace

float Sweep::Glide(float seconds) const {
    const float u = std::max(0.0f, seconds) / time;
    // Between positive values the glide moves by equal ratios, as pitch is heard: from 200 to 800
    // it passes 400 halfway. With a zero or negative end there is no usable ratio, so it moves in
    // a straight line.
    if (from > 0 && to > 0) return from * std::pow(to / from, u);
    return from + (to - from) * u;
}

SynthBuffer::SynthBuffer(int channels, bool wrap, std::size_t frames, std::uint64_t noiseSeed)
    : channels_(channels == 2 ? 2 : 1),
      wrap_(wrap),
      samples_(frames * (channels == 2 ? 2 : 1)),
      noise_(noiseSeed) {}

SynthBuffer SynthBuffer::OneShot(int channels, std::uint64_t noiseSeed) {
    return SynthBuffer(channels, false, 0, noiseSeed);
}

SynthBuffer SynthBuffer::Loop(float seconds, int channels, std::uint64_t noiseSeed) {
    // At least one frame, so that wrapping has a length to work with.
    return SynthBuffer(channels, true, std::max<std::size_t>(1, Frames(seconds)), noiseSeed);
}

std::size_t SynthBuffer::Reserve(std::size_t first, std::size_t frames) {
    // A loop is never resized. The returned frame count is the length at which callers wrap their
    // write position, so it has to be taken after any growth.
    if (!wrap_ && first + frames > frameCount()) samples_.resize((first + frames) * channels_, 0.0f);
    return frameCount();
}

void SynthBuffer::Write(std::size_t frame, float value, float leftGain, float rightGain) {
    if (channels_ == 1) {
        // Values are added to what is there, which is how overlapping sounds mix. Mono ignores the
        // pan gains.
        samples_[frame] += value;
        return;
    }
    samples_[frame * 2] += value * leftGain;
    samples_[frame * 2 + 1] += value * rightGain;
}

void SynthBuffer::Add(const Tone& tone) {
    const std::size_t first = Frames(tone.start);
    const std::size_t length = Frames(tone.envelope.Length());
    const std::size_t total = Reserve(first, length);
    float left = 1, right = 1;
    PanGains(tone.pan, channels_, left, right);
    Oscillator oscillator(tone.wave, tone.phase);
    StateVariableFilter filter(FilterMode::LowPass);
    EnvelopeTrack level(tone.envelope);
    // A start beyond the loop's end wraps too. The total can be 0 just when a one-shot has nothing
    // to write, and then the loop below does not run.
    std::size_t at = total > 0 ? first % total : 0;
    for (std::size_t i = 0; i < length; ++i, at = at + 1 == total ? 0 : at + 1) {
        const float t = static_cast<float>(i) / kRate;
        float hz = tone.pitch.At(t);
        if (tone.vibratoDepth != 0) {
            // exp2 of a few cents, by its series: the same to within a millionth, and cheap.
            const float x =
                tone.vibratoDepth * SineOfCycles(tone.vibratoHz * t) * (std::numbers::ln2_v<float> / 12);
            hz *= 1.0f + x * (1.0f + 0.5f * x);
        }
        float value = oscillator.Next(hz);
        if (tone.lowPassHz > 0) value = filter.Process(value, tone.lowPassHz);
        Write(at, value * level.At(i) * tone.gain, left, right);
    }
}

void SynthBuffer::Add(const Noise& noise) {
    const std::size_t first = Frames(noise.start);
    const std::size_t length = Frames(noise.envelope.Length());
    const std::size_t total = Reserve(first, length);
    float left = 1, right = 1;
    PanGains(noise.pan, channels_, left, right);
    StateVariableFilter filter(noise.filter, noise.resonance);
    EnvelopeTrack level(noise.envelope);
    std::size_t at = total > 0 ? first % total : 0;
    for (std::size_t i = 0; i < length; ++i, at = at + 1 == total ? 0 : at + 1) {
        const float t = static_cast<float>(i) / kRate;
        // Random values come from the buffer's one generator, so adding noises in another order
        // changes how they sound.
        const float value = filter.Process(noise_.Range(-1.0f, 1.0f), noise.cutoff.At(t));
        Write(at, value * level.At(i) * noise.gain, left, right);
    }
}

void SynthBuffer::Add(const SynthBuffer& part, float start) {
    const std::size_t first = Frames(start);
    const std::size_t length = part.frameCount();
    const std::size_t total = Reserve(first, length);
    std::size_t at = total > 0 ? first % total : 0;
    for (std::size_t i = 0; i < length; ++i, at = at + 1 == total ? 0 : at + 1) {
        // Matching layouts add channel by channel. A mono part goes into both stereo channels at
        // full level, and a stereo part is averaged into mono.
        if (part.channels_ == channels_) {
            for (int c = 0; c < channels_; ++c)
                samples_[at * channels_ + c] += part.samples_[i * channels_ + c];
        } else if (channels_ == 2) {
            samples_[at * 2] += part.samples_[i];
            samples_[at * 2 + 1] += part.samples_[i];
        } else {
            samples_[at] += 0.5f * (part.samples_[i * 2] + part.samples_[i * 2 + 1]);
        }
    }
}

void SynthBuffer::Echo(float delaySeconds, float feedback, float mix) {
    const std::size_t delay = std::max<std::size_t>(1, Frames(delaySeconds));
    // Staying below 1 makes the echo die away and keeps its logarithm negative, so the repeat
    // count is finite.
    feedback = std::clamp(feedback, 0.0f, 0.9f);
    if (feedback <= 0 || mix <= 0 || frameCount() == 0) return;
    // Repeats until the echo has died away.
    const auto repeats = static_cast<std::size_t>(std::ceil(std::log(kEchoFloor) / std::log(feedback)));
    // With a feedback of 0.5 there are 8 repeats, since 0.5 to the 8th is about 0.0039, just under
    // the floor. A one-shot grows by that many delays, and a loop keeps its length.
    const std::size_t length = wrap_ ? frameCount() : frameCount() + delay * repeats;
    Reserve(0, length);
    // Copied after Reserve, so dry, echo and samples_ have the same size.
    const std::vector<float> dry = samples_;
    std::vector<float> echo(samples_.size(), 0.0f);
    // A loop runs twice, so the echo of its end reaches its start as it would in a real repeat.
    const std::size_t passes = wrap_ ? 2 : 1;
    for (int c = 0; c < channels_; ++c) {
        OnePoleFilter darken(FilterMode::LowPass, kEchoDarkeningHz);
        for (std::size_t pass = 0; pass < passes; ++pass) {
            // The read position starts one delay behind frame 0, wrapped: a length of 10 and a
            // delay of 3 start at 7, as does a delay of 23.
            std::size_t back = (length - delay % length) % length;
            for (std::size_t i = 0; i < length; ++i, back = back + 1 == length ? 0 : back + 1) {
                // In a one-shot the first frames have nothing behind them, and back still points
                // near the end of the buffer there.
                const bool hasPast = wrap_ || i >= delay;
                const float past = hasPast ? dry[back * channels_ + c] + echo[back * channels_ + c] : 0.0f;
                // Reading earlier echo as well as dry sound feeds each repeat into the next, so
                // later repeats are both quieter and duller.
                echo[i * channels_ + c] = darken.Process(past * feedback);
            }
        }
    }
    for (std::size_t i = 0; i < samples_.size(); ++i) samples_[i] = dry[i] + echo[i] * mix;
}

void SynthBuffer::RemoveDc() {
    const std::size_t frames = frameCount();
    if (frames == 0) return;
    for (int c = 0; c < channels_; ++c) {
        // A loop just loses its mean. A filter starting from rest would treat its two ends
        // differently and could leave a step at the seam.
        if (wrap_) {
            double sum = 0;
            for (std::size_t i = 0; i < frames; ++i) sum += samples_[i * channels_ + c];
            const auto mean = static_cast<float>(sum / static_cast<double>(frames));
            for (std::size_t i = 0; i < frames; ++i) samples_[i * channels_ + c] -= mean;
            continue;
        }
        OnePoleFilter forward(FilterMode::HighPass, kDcCutoffHz);
        for (std::size_t i = 0; i < frames; ++i) {
            float& s = samples_[i * channels_ + c];
            s = forward.Process(s);
        }
        // The second run goes backwards in time, which cancels the phase shift of the first.
        OnePoleFilter backward(FilterMode::HighPass, kDcCutoffHz);
        for (std::size_t i = frames; i-- > 0;) {
            float& s = samples_[i * channels_ + c];
            s = backward.Process(s);
        }
    }
}

void SynthBuffer::Normalize(float peak) {
    const float loudest = Peak();
    // A silent or empty buffer stays as it is, which also avoids dividing by zero.
    if (loudest <= 0) return;
    const float scale = peak / loudest;
    for (float& s : samples_) s *= scale;
}

void SynthBuffer::FadeEdges(float seconds) {
    const std::size_t frames = frameCount();
    // At most half the buffer, so the fade in and the fade out never overlap.
    const std::size_t fade = std::min(Frames(seconds), frames / 2);
    for (std::size_t i = 0; i < fade; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(fade);
        // A raised cosine: the outermost frames get a gain of 0, and the gain halfway through the
        // fade is 0.5.
        const float gain = 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * u);
        for (int c = 0; c < channels_; ++c) {
            samples_[i * channels_ + c] *= gain;
            samples_[(frames - 1 - i) * channels_ + c] *= gain;
        }
    }
}

float SynthBuffer::Peak() const {
    float peak = 0;
    for (float s : samples_) peak = std::max(peak, std::fabs(s));
    return peak;
}

AudioClip SynthBuffer::ToClip(std::string name) const {
    return AudioClip(std::move(name), channels_, samples_);
}

}  // namespace engine
