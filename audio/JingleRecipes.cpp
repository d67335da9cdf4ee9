/*
 * Synthesises the two end-of-game jingles, one falling and one rising. Each recipe lays its notes
 * into a local one-shot buffer by start time in seconds, echoes the whole mix and passes the
 * buffer to Finish, which levels it and makes the named clip. The echo comes after the last note
 * and before Finish, so that the repeats cover every layer and are levelled and faded with the
 * rest. Pitches are written as semitone numbers and go through NoteHz.
 */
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
// A mellow brass-like note: a darkened saw over a sine an octave down.
void HornNote(SynthBuffer& b, float start, float note, float hold, float vibrato) {
    // Both layers share this envelope, so they swell and fade as a single note.
    const Envelope shape{.attack = 0.03f, .decay = 0.1f, .sustain = 0.7f, .hold = hold, .release = 0.15f};
    b.Add(Tone{.start = start,
               .wave = Wave::Saw,
               .pitch = Sweep::Constant(NoteHz(note)),
               .envelope = shape,
               .gain = 0.35f,
               .vibratoHz = 5,
               .vibratoDepth = vibrato,
               .lowPassHz = 1300});
    b.Add(
        Tone{.start = start, .pitch = Sweep::Constant(NoteHz(note - 12)), .envelope = shape, .gain = 0.25f});
}
}  // namespace

AudioClip GameLose() {
    // Four notes stepping down a semitone at a time, the last one held with a sorry wobble.
    SynthBuffer b = SynthBuffer::OneShot(1, 130);
    constexpr float kNotes[] = {67, 66, 65};
    float start = 0;
    for (float note : kNotes) {
        HornNote(b, start, note, 0.1f, 0);
        // With a hold of 0.1 the envelope's stages add up to 0.38 s, so a note is still fading
        // when the next one starts 0.32 s later and the line has no gaps.
        start += 0.32f;
    }
    // Three steps of 0.32 s put this note at 0.96 s.
    HornNote(b, start, 64, 0.6f, 0.3f);
    b.Echo(0.15f, 0.2f, 0.2f);
    return Finish(b, 0.7f, "gameLose");
}

AudioClip GameWin() {
    // A fanfare: a quick C major arpeggio up to a held C6, a warm chord beneath it and a
    // sparkle of high bells on top.
    SynthBuffer b = SynthBuffer::OneShot(1, 140);
    constexpr float kArpeggio[] = {72, 76, 79};
    float start = 0;
    for (float note : kArpeggio) {
        b.Add(Tone{
            .start = start,
            .wave = Wave::Square,
            .pitch = Sweep::Constant(NoteHz(note)),
            .envelope = {.attack = 0.005f, .decay = 0.12f, .sustain = 0.3f, .hold = 0.02f, .release = 0.08f},
            .gain = 0.2f,
            .lowPassHz = 2500});
        Bell(b, start, NoteHz(note), 0.3f, 0.3f);
        start += 0.1f;
    }
    // After three steps of 0.1 s, start stands at 0.3 s and no longer moves: the held note, the
    // chord and the noise all begin there together.
    b.Add(Tone{.start = start,
               .wave = Wave::Square,
               .pitch = Sweep::Constant(NoteHz(84)),
               .envelope = {.attack = 0.01f, .decay = 0.15f, .sustain = 0.6f, .hold = 0.7f, .release = 0.35f},
               .gain = 0.22f,
               .vibratoHz = 5.5f,
               .vibratoDepth = 0.15f,
               .lowPassHz = 3000});
    Bell(b, start, NoteHz(84), 0.35f, 0.6f);
    constexpr float kChord[] = {60, 64, 67, 72};
    // Four saws sound at once and their levels add up, so each one gets far less gain than the
    // single lead note.
    for (float note : kChord)
        b.Add(
            Tone{.start = start,
                 .wave = Wave::Saw,
                 .pitch = Sweep::Constant(NoteHz(note)),
                 .envelope = {.attack = 0.05f, .decay = 0.2f, .sustain = 0.5f, .hold = 0.6f, .release = 0.4f},
                 .gain = 0.08f,
                 .lowPassHz = 1800});
    constexpr float kSparkle[] = {91, 96, 100};
    // The bells fall at 0.35, 0.45 and 0.55 s, just behind the chord's start, so they are heard
    // apart from it.
    float sparkle = start + 0.05f;
    for (float note : kSparkle) {
        Bell(b, sparkle, NoteHz(note), 0.12f, 0.35f);
        sparkle += 0.1f;
    }
    b.Add(Noise{.start = start,
                .envelope = {.attack = 0.02f, .decay = 0.5f, .release = 0},
                .gain = 0.04f,
                .filter = FilterMode::HighPass,
                .cutoff = Sweep::Constant(7000)});
    b.Echo(0.12f, 0.25f, 0.25f);
    return Finish(b, 0.8f, "gameWin");
}

}  // namespace hoop::recipes
