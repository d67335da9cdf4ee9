#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Envelope.h"
#include "engine/audio/Filter.h"
#include "engine/audio/Oscillator.h"
#include "engine/random/Random.h"

namespace engine {

// A value that glides from `from` to `to` over `time` seconds and then stays at `to`. Between two
// positive ends the glide is exponential (even steps of pitch), otherwise straight.
struct Sweep {
    float from = 440;
    float to = 440;
    float time = 0;

    static Sweep Constant(float value) { return {value, value, 0}; }
    float At(float seconds) const { return time <= 0 || seconds >= time ? to : Glide(seconds); }

  private:
    float Glide(float seconds) const;
};

// One note of one wave.
struct Tone {
    float start = 0;  // seconds into the buffer
    Wave wave = Wave::Sine;
    Sweep pitch;  // Hz
    Envelope envelope;
    float gain = 0.5f;
    float vibratoHz = 0;
    float vibratoDepth = 0;  // semitones either way
    float lowPassHz = 0;     // 0: unfiltered
    float pan = 0;           // -1 left .. 1 right, for stereo buffers
    float phase = 0;         // start of the wave, in cycles
};

// White noise through a filter whose cutoff may sweep.
struct Noise {
    float start = 0;
    Envelope envelope;
    float gain = 0.3f;
    FilterMode filter = FilterMode::BandPass;
    Sweep cutoff = Sweep::Constant(2000);
    float resonance = 0.707f;
    float pan = 0;
};

// Where a clip is drawn: tones and noise are added in, then the sound is cleaned up and turned
// into a clip. A one-shot buffer grows to hold whatever is added; a loop buffer has a fixed
// length and brings what sounds past its end back in at its start, so the loop joins seamlessly.
// The noise comes from the buffer's own seeded generator: the same recipe gives the same clip.
class SynthBuffer {
  public:
    static SynthBuffer OneShot(int channels = 1, std::uint64_t noiseSeed = 1);
    static SynthBuffer Loop(float seconds, int channels = 1, std::uint64_t noiseSeed = 1);

    void Add(const Tone& tone);
    void Add(const Noise& noise);
    // Mixes in another buffer from `start` seconds on: a phrase drawn once and used again. A mono
    // part goes equally to both channels of a stereo buffer; a stereo part into mono is averaged.
    void Add(const SynthBuffer& part, float start);
    // Feedback echo, darkened a little on every repeat. A one-shot grows by the echo's tail.
    void Echo(float delaySeconds, float feedback, float mix);
    // Takes out any DC offset: a zero-phase high-pass for a one-shot, the mean for a loop (which
    // keeps the join).
    void RemoveDc();
    // Scales the sound so that its loudest sample is `peak`.
    void Normalize(float peak);
    // Raised-cosine fades of `seconds` at both ends, so a one-shot starts and ends in silence.
    void FadeEdges(float seconds);

    int channels() const { return channels_; }
    std::size_t frameCount() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    const std::vector<float>& samples() const { return samples_; }
    float Peak() const;
    AudioClip ToClip(std::string name) const;

  private:
    SynthBuffer(int channels, bool wrap, std::size_t frames, std::uint64_t noiseSeed);
    // Makes room for `frames` frames from `first` on (one-shots) and returns the frame count.
    std::size_t Reserve(std::size_t first, std::size_t frames);
    void Write(std::size_t frame, float value, float leftGain, float rightGain);

    int channels_;
    bool wrap_;
    std::vector<float> samples_;
    Random noise_;
};

}  // namespace engine
