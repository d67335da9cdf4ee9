/*
 * Builds the struck notes that recipes share, and the closing step that turns a filled buffer into
 * a clip. Bell and Chime each add one note to the caller's buffer as three tones, scaled from the
 * note's own pitch, gain and length by a small table.
 */
#include "audio/RecipeParts.h"

namespace hoop::recipes {

namespace {
constexpr float kEdgeFadeSeconds = 0.002f;
}  // namespace

void Bell(engine::SynthBuffer& buffer, float start, float hz, float gain, float length, float pan) {
    // Overtone level and ring time against the fundamental.
    constexpr struct {
        float ratio, level, ring;
    } kPartials[] = {{1.0f, 1.0f, 1.0f}, {2.0f, 0.25f, 0.5f}, {3.0f, 0.08f, 0.25f}};
    // For 440 Hz, gain 0.4 and length 0.4 this adds 440 Hz at 0.4 for 0.4 s, 880 Hz at 0.1 for 0.2
    // s and 1320 Hz at 0.032 for 0.1 s.
    for (const auto& p : kPartials)
        buffer.Add(engine::Tone{.start = start,
                                .pitch = engine::Sweep::Constant(hz * p.ratio),
                                .envelope = {.attack = 0.002f, .decay = length * p.ring, .release = 0},
                                .gain = gain * p.level,
                                .pan = pan});
}

void Chime(engine::SynthBuffer& buffer, float start, float hz, float gain, float length) {
    constexpr struct {
        float ratio, level, ring;
    } kPartials[] = {{1.0f, 1.0f, 1.0f}, {2.76f, 0.22f, 0.45f}, {5.40f, 0.08f, 0.2f}};
    for (const auto& p : kPartials)
        buffer.Add(engine::Tone{.start = start,
                                .pitch = engine::Sweep::Constant(hz * p.ratio),
                                .envelope = {.attack = 0.0015f, .decay = length * p.ring, .release = 0},
                                .gain = gain * p.level});
}

engine::AudioClip Finish(engine::SynthBuffer& buffer, float peak, std::string name) {
    // The offset goes first, since it would otherwise count towards the peak being measured.
    buffer.RemoveDc();
    buffer.Normalize(peak);
    buffer.FadeEdges(kEdgeFadeSeconds);
    return buffer.ToClip(std::move(name));
}

}  // namespace hoop::recipes
