#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "audio/RecipeParts.h"
#include "audio/SoundRecipes.h"

namespace hoop::recipes {

using engine::AudioClip;
using engine::Envelope;
using engine::FilterMode;
using engine::Noise;
using engine::NoteHz;
using engine::Sweep;
using engine::SynthBuffer;
using engine::Tone;
using engine::Wave;

namespace {
constexpr float kBeat = 0.5f;  // 120 beats a minute
constexpr float kBar = 4 * kBeat;
constexpr int kBars = 16;

struct Chord {
    float bass;                // root, two octaves under the pad
    std::array<float, 3> pad;  // close voicing around middle C
    std::array<float, 4> arp;  // chord tones an octave up, for the arpeggio
};
constexpr Chord kC{36, {60, 64, 67}, {72, 76, 79, 84}};
constexpr Chord kG{43, {59, 62, 67}, {71, 74, 79, 83}};
constexpr Chord kAm{45, {60, 64, 69}, {72, 76, 81, 84}};
constexpr Chord kF{41, {60, 65, 69}, {72, 77, 81, 84}};
// The last bar sits on G so that the loop falls back onto C.
constexpr std::array<Chord, kBars> kProgression{kC,  kG, kAm, kF, kC,  kG, kAm, kF,
                                                kAm, kF, kC,  kG, kAm, kF, kG,  kG};

struct Note {
    int bar;
    float beat;  // from the bar's start
    float note;
    float beats;  // length
};
// The tune enters in bar 5 and rests again in the last half of bar 16.
constexpr Note kMelody[] = {
    {4, 0, 76, 1},  {4, 1, 79, 1},  {4, 2, 76, 1},  {4, 3, 72, 1},  {5, 0, 74, 2},  {5, 2, 71, 1},
    {5, 3, 74, 1},  {6, 0, 72, 1},  {6, 1, 76, 1},  {6, 2, 81, 2},  {7, 0, 79, 1},  {7, 1, 77, 1},
    {7, 2, 76, 2},  {8, 0, 76, 2},  {8, 2, 72, 1},  {8, 3, 76, 1},  {9, 0, 77, 1},  {9, 1, 81, 1},
    {9, 2, 84, 2},  {10, 0, 79, 3}, {10, 3, 76, 1}, {11, 0, 74, 4}, {12, 0, 81, 1}, {12, 1, 79, 1},
    {12, 2, 76, 1}, {12, 3, 72, 1}, {13, 0, 81, 2}, {13, 2, 84, 2}, {14, 0, 83, 1}, {14, 1, 81, 1},
    {14, 2, 79, 1}, {14, 3, 74, 1}, {15, 0, 79, 2},
};

void Pad(SynthBuffer& b, float start, const Chord& chord) {
    // Two saws a few cents apart on each note, spread left and right, softly filtered.
    const Envelope swell{.attack = 0.4f, .decay = 0.3f, .sustain = 0.7f, .hold = 1.2f, .release = 0.6f};
    for (float note : chord.pad)
        for (float side : {-1.0f, 1.0f})
            b.Add(Tone{.start = start,
                       .wave = Wave::Saw,
                       .pitch = Sweep::Constant(NoteHz(note + 0.06f * side)),
                       .envelope = swell,
                       .gain = 0.05f,
                       .lowPassHz = 1100,
                       .pan = 0.4f * side});
}

void Bass(SynthBuffer& b, float start, const Chord& chord) {
    // Root, root, octave, root on beats 1, 2-and, 3 and 4-and.
    constexpr struct { float beat, octave; } kHits[] = {{0, 0}, {1.5f, 0}, {2, 12}, {3.5f, 0}};
    const Envelope pluck{.attack = 0.01f, .decay = 0.35f, .release = 0};
    for (const auto& hit : kHits) {
        const float hz = NoteHz(chord.bass + hit.octave);
        const float at = start + hit.beat * kBeat;
        b.Add(Tone{.start = at,
                   .wave = Wave::Triangle,
                   .pitch = Sweep::Constant(hz),
                   .envelope = pluck,
                   .gain = 0.2f});
        b.Add(Tone{.start = at, .pitch = Sweep::Constant(hz), .envelope = pluck, .gain = 0.14f});
    }
}

void Arpeggio(SynthBuffer& b, float start, const Chord& chord, bool climbing) {
    // Eighth notes through the chord; the second half of the loop climbs higher.
    constexpr std::array<int, 8> kLow{0, 1, 2, 1, 0, 1, 2, 1};
    constexpr std::array<int, 8> kHigh{0, 1, 2, 3, 2, 1, 2, 3};
    const auto& pattern = climbing ? kHigh : kLow;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const float pan = i % 2 == 0 ? -0.35f : 0.35f;
        Bell(b, start + static_cast<float>(i) * kBeat / 2, NoteHz(chord.arp[pattern[i]]), 0.1f, 0.3f, pan);
    }
}

void Drums(SynthBuffer& b, float start, bool withHats) {
    for (int beat = 0; beat < 4; ++beat) {
        const float at = start + static_cast<float>(beat) * kBeat;
        if (beat % 2 == 0) {
            b.Add(Tone{.start = at,
                       .pitch = {110, 45, 0.08f},
                       .envelope = {.attack = 0.002f, .decay = 0.22f, .release = 0},
                       .gain = 0.28f});
        } else {
            b.Add(Noise{.start = at,
                        .envelope = {.attack = 0.001f, .decay = 0.09f, .release = 0},
                        .gain = 0.12f,
                        .cutoff = Sweep::Constant(1800),
                        .resonance = 1.0f});
        }
        if (withHats)
            b.Add(Noise{.start = at + kBeat / 2,
                        .envelope = {.attack = 0.001f, .decay = 0.03f, .release = 0},
                        .gain = 0.06f,
                        .filter = FilterMode::HighPass,
                        .cutoff = Sweep::Constant(8000),
                        .pan = 0.2f});
    }
}

void Melody(SynthBuffer& b) {
    for (const Note& n : kMelody) {
        const float length = n.beats * kBeat;
        b.Add(Tone{
            .start = static_cast<float>(n.bar) * kBar + n.beat * kBeat,
            .wave = Wave::Triangle,
            .pitch = Sweep::Constant(NoteHz(n.note)),
            .envelope =
                {.attack = 0.02f, .decay = 0.1f, .sustain = 0.6f, .hold = length - 0.2f, .release = 0.15f},
            .gain = 0.16f,
            .vibratoHz = 5,
            .vibratoDepth = 0.08f,
            .lowPassHz = 3000});
    }
}
}  // namespace

AudioClip Music() {
    // Each chord's pad, bass and arpeggio are drawn once and laid down wherever the chord
    // comes, which keeps start-up quick. Notes that ring past the end come back in at the
    // start, so the loop has no seam.
    SynthBuffer b = SynthBuffer::Loop(kBars * kBar, 2, 150);
    struct Part {
        const Chord* chord;
        bool climbing;
        SynthBuffer sound;
    };
    std::vector<Part> parts;
    SynthBuffer drums = SynthBuffer::OneShot(2, 151);
    Drums(drums, 0, false);
    SynthBuffer drumsWithHats = SynthBuffer::OneShot(2, 152);
    Drums(drumsWithHats, 0, true);
    for (int bar = 0; bar < kBars; ++bar) {
        const float start = static_cast<float>(bar) * kBar;
        const Chord& chord = kProgression[static_cast<std::size_t>(bar)];
        const bool climbing = bar >= kBars / 2;
        auto part = std::find_if(parts.begin(), parts.end(), [&](const Part& p) {
            return p.chord->pad == chord.pad && p.climbing == climbing;
        });
        if (part == parts.end()) {
            SynthBuffer sound = SynthBuffer::OneShot(2, 160 + parts.size());
            Pad(sound, 0, chord);
            Bass(sound, 0, chord);
            Arpeggio(sound, 0, chord, climbing);
            part = parts.insert(parts.end(), Part{&chord, climbing, std::move(sound)});
        }
        b.Add(part->sound, start);
        b.Add(bar >= 2 ? drumsWithHats : drums, start);
    }
    Melody(b);
    b.Echo(3 * kBeat / 4, 0.25f, 0.18f);
    b.RemoveDc();
    b.Normalize(0.6f);
    return b.ToClip("music");
}

}  // namespace hoop::recipes
