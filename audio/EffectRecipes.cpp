#include <cstdint>
#include <string>

#include "audio/RecipeParts.h"
#include "audio/SoundRecipes.h"
#include "engine/random/Random.h"

namespace hoop::recipes {

using engine::AudioClip;
using engine::FilterMode;
using engine::Noise;
using engine::NoteHz;
using engine::Sweep;
using engine::SynthBuffer;
using engine::Tone;
using engine::Wave;

AudioClip Click() {
    // A soft pop for buttons: a quick falling sine, an overtone for bite, a breath of noise.
    SynthBuffer b = SynthBuffer::OneShot(1, 11);
    b.Add(Tone{.pitch = {1400, 700, 0.03f},
               .envelope = {.attack = 0.0015f, .decay = 0.045f, .release = 0},
               .gain = 0.6f});
    b.Add(Tone{.wave = Wave::Triangle,
               .pitch = {2800, 1400, 0.02f},
               .envelope = {.attack = 0.0015f, .decay = 0.015f, .release = 0},
               .gain = 0.15f});
    b.Add(Noise{.envelope = {.attack = 0.0015f, .decay = 0.012f, .release = 0},
                .gain = 0.3f,
                .cutoff = Sweep::Constant(5000),
                .resonance = 1.5f});
    return Finish(b, 0.55f, "click");
}

std::vector<AudioClip> Combo() {
    // G major from G5 up an octave: each pick-up of a run sounds one step higher.
    constexpr float kNotes[kComboNotes] = {79, 81, 83, 84, 86, 88, 90, 91};
    std::vector<AudioClip> clips;
    int index = 0;
    for (float note : kNotes) {
        const float hz = NoteHz(note);
        SynthBuffer b = SynthBuffer::OneShot(1, 20 + static_cast<std::uint64_t>(index));
        // The fundamental slides up into tune over its first moments: a plucked "plink".
        b.Add(Tone{.pitch = {hz * 0.96f, hz, 0.015f},
                   .envelope = {.attack = 0.002f, .decay = 0.24f, .release = 0},
                   .gain = 0.6f});
        b.Add(Tone{.pitch = Sweep::Constant(hz * 2),
                   .envelope = {.attack = 0.002f, .decay = 0.1f, .release = 0},
                   .gain = 0.15f});
        b.Add(Tone{.pitch = Sweep::Constant(hz * 3),
                   .envelope = {.attack = 0.002f, .decay = 0.05f, .release = 0},
                   .gain = 0.05f});
        clips.push_back(Finish(b, 0.8f, "combo" + std::to_string(index++)));
    }
    return clips;
}

std::vector<AudioClip> StairDestroy() {
    // A crack of falling noise over a low thump, a woody knock, then a few crumbs of debris.
    std::vector<AudioClip> clips;
    for (int variant = 0; variant < static_cast<int>(kStairVariants); ++variant) {
        const float v = static_cast<float>(variant);
        SynthBuffer b = SynthBuffer::OneShot(1, 40 + static_cast<std::uint64_t>(variant));
        b.Add(Noise{.envelope = {.attack = 0.0015f, .decay = 0.14f, .release = 0},
                    .gain = 0.9f,
                    .cutoff = {2600 + 300 * v, 500, 0.12f},
                    .resonance = 0.9f});
        b.Add(Tone{.pitch = {160 + 20 * v, 55, 0.08f},
                   .envelope = {.attack = 0.002f, .decay = 0.12f, .release = 0},
                   .gain = 0.7f});
        b.Add(Tone{.wave = Wave::Triangle,
                   .pitch = {420 * (1 + 0.07f * v), 300, 0.03f},
                   .envelope = {.attack = 0.0015f, .decay = 0.05f, .release = 0},
                   .gain = 0.25f});
        engine::Random debris(static_cast<std::uint64_t>(variant) + 7);
        for (int crumb = 0; crumb < 3; ++crumb)
            b.Add(Noise{.start = 0.04f + 0.05f * static_cast<float>(crumb) + debris.Range(0.0f, 0.03f),
                        .envelope = {.attack = 0.0015f, .decay = debris.Range(0.015f, 0.03f), .release = 0},
                        .gain = debris.Range(0.15f, 0.3f),
                        .cutoff = Sweep::Constant(debris.Range(2500.0f, 4500.0f)),
                        .resonance = 1.2f});
        clips.push_back(Finish(b, 0.75f, "stairDestroy" + std::to_string(variant)));
    }
    return clips;
}

AudioClip ColorChange() {
    // A magic shimmer: a wobbling upward glide under a quick C major arpeggio, with an echo.
    SynthBuffer b = SynthBuffer::OneShot(1, 60);
    b.Add(Tone{.wave = Wave::Triangle,
               .pitch = {520, 1560, 0.3f},
               .envelope = {.attack = 0.02f, .decay = 0.35f, .release = 0},
               .gain = 0.3f,
               .vibratoHz = 7,
               .vibratoDepth = 0.3f,
               .lowPassHz = 4000});
    constexpr float kArpeggio[] = {84, 88, 91, 96};
    float start = 0;
    for (float note : kArpeggio) {
        Bell(b, start, NoteHz(note), 0.35f, 0.25f);
        start += 0.06f;
    }
    b.Add(Noise{.envelope = {.attack = 0.05f, .decay = 0.3f, .release = 0},
                .gain = 0.06f,
                .filter = FilterMode::HighPass,
                .cutoff = Sweep::Constant(6000)});
    b.Echo(0.09f, 0.3f, 0.3f);
    return Finish(b, 0.8f, "colorChange");
}

AudioClip HitObstacle() {
    // A ball bursting on a block: a dull falling bonk, a buzz under it and a puff of air.
    SynthBuffer b = SynthBuffer::OneShot(1, 70);
    b.Add(Tone{.pitch = {300, 90, 0.12f},
               .envelope = {.attack = 0.002f, .decay = 0.18f, .release = 0},
               .gain = 0.8f});
    b.Add(Tone{.wave = Wave::Square,
               .pitch = {180, 80, 0.1f},
               .envelope = {.attack = 0.002f, .decay = 0.1f, .release = 0},
               .gain = 0.2f,
               .lowPassHz = 900});
    b.Add(Noise{.envelope = {.attack = 0.0015f, .decay = 0.04f, .release = 0},
                .gain = 0.5f,
                .filter = FilterMode::LowPass,
                .cutoff = Sweep::Constant(1800)});
    return Finish(b, 0.75f, "hitObstacle");
}

AudioClip HitSpikes() {
    // A sharp prick: a hiss sweeping down, a bright falling blip and a short low body.
    SynthBuffer b = SynthBuffer::OneShot(1, 80);
    b.Add(Noise{.envelope = {.attack = 0.0015f, .decay = 0.07f, .release = 0},
                .gain = 0.7f,
                .cutoff = {7000, 3000, 0.06f},
                .resonance = 1.2f});
    b.Add(Tone{.wave = Wave::Square,
               .pitch = {1200, 500, 0.06f},
               .envelope = {.attack = 0.0015f, .decay = 0.08f, .release = 0},
               .gain = 0.25f,
               .lowPassHz = 3500});
    b.Add(Tone{.pitch = {700, 250, 0.1f},
               .envelope = {.attack = 0.0015f, .decay = 0.1f, .release = 0},
               .gain = 0.3f});
    return Finish(b, 0.7f, "hitSpikes");
}

AudioClip HitRingIn() {
    // A ball dropping into the ring: a rising plop, then a bell on E6 with a fifth above.
    SynthBuffer b = SynthBuffer::OneShot(1, 90);
    b.Add(Tone{.pitch = {500, 950, 0.025f},
               .envelope = {.attack = 0.002f, .decay = 0.06f, .release = 0},
               .gain = 0.5f});
    Bell(b, 0.02f, NoteHz(88), 0.5f, 0.3f);
    Bell(b, 0.02f, NoteHz(95), 0.15f, 0.2f);
    return Finish(b, 0.8f, "hitRingIn");
}

AudioClip MissRing() {
    // A soft let-down: a warm triangle and its lower octave sliding down an octave.
    SynthBuffer b = SynthBuffer::OneShot(1, 100);
    const engine::Envelope shape{
        .attack = 0.01f, .decay = 0.05f, .sustain = 0.6f, .hold = 0.15f, .release = 0.15f};
    b.Add(Tone{.wave = Wave::Triangle,
               .pitch = {440, 220, 0.3f},
               .envelope = shape,
               .gain = 0.6f,
               .lowPassHz = 1500});
    b.Add(Tone{.pitch = {220, 110, 0.3f}, .envelope = shape, .gain = 0.3f});
    return Finish(b, 0.65f, "missRing");
}

AudioClip Whoosh() {
    // Air rushing past: band-passed noise that swells while its centre sweeps up, over a low rush.
    SynthBuffer b = SynthBuffer::OneShot(1, 110);
    const engine::Envelope swell{
        .attack = 0.22f, .decay = 0.05f, .sustain = 0.7f, .hold = 0.05f, .release = 0.25f};
    b.Add(Noise{.envelope = swell, .gain = 0.9f, .cutoff = {350, 2400, 0.45f}, .resonance = 1.2f});
    b.Add(Noise{
        .envelope = swell, .gain = 0.3f, .filter = FilterMode::LowPass, .cutoff = Sweep::Constant(600)});
    return Finish(b, 0.6f, "whoosh");
}

AudioClip Diamond() {
    // A gem: two glassy chimes a fourth apart, a sparkle of high noise and a short echo.
    SynthBuffer b = SynthBuffer::OneShot(1, 120);
    Chime(b, 0, NoteHz(95), 0.5f, 0.35f);
    Chime(b, 0.08f, NoteHz(100), 0.45f, 0.4f);
    b.Add(Noise{.envelope = {.attack = 0.01f, .decay = 0.2f, .release = 0},
                .gain = 0.05f,
                .filter = FilterMode::HighPass,
                .cutoff = Sweep::Constant(8000)});
    b.Echo(0.11f, 0.3f, 0.25f);
    return Finish(b, 0.75f, "diamond");
}

}  // namespace hoop::recipes
