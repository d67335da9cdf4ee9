/*
 * Plays effects and music through a real SDL device whose disk driver writes the output to a file,
 * then compares that file with the clips sample by sample. Playback comes first, with waits that
 * keep the sounds apart in time. The device is then closed and the recording is searched in the
 * same order: two single effects, a limited pile-up, looping music.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/DiskCapture.h"
#include "engine/audio/SynthBuffer.h"
#include "sdlaudio/SdlAudioOutput.h"

namespace {

using engine::AudioClipRef;

AudioClipRef Blip(float hz) {
    engine::SynthBuffer b = engine::SynthBuffer::OneShot();
    b.Add(engine::Tone{
        .pitch = engine::Sweep::Constant(hz), .envelope = {.attack = 0.003f, .decay = 0.08f}, .gain = 0.6f});
    // Short fades at both ends keep the clip from starting or stopping with a click.
    b.FadeEdges(0.002f);
    return std::make_shared<const engine::AudioClip>(b.ToClip("blip"));
}

// A stereo loop with a different note on each side, whole cycles long.
AudioClipRef Loop() {
    // In 0.2 s fit 30 cycles of 150 Hz and 50 of 250 Hz, so neither side jumps where the loop
    // repeats.
    engine::SynthBuffer b = engine::SynthBuffer::Loop(0.2f, 2);
    b.Add(engine::Tone{.pitch = engine::Sweep::Constant(150),
                       .envelope = {.attack = 0.0f, .decay = 0.0f, .sustain = 1, .hold = 0.2f, .release = 0},
                       .gain = 0.4f,
                       .pan = -1});
    b.Add(engine::Tone{.pitch = engine::Sweep::Constant(250),
                       .envelope = {.attack = 0.0f, .decay = 0.0f, .sustain = 1, .hold = 0.2f, .release = 0},
                       .gain = 0.3f,
                       .pan = 1});
    return std::make_shared<const engine::AudioClip>(b.ToClip("loop"));
}

TEST(SdlAudioOutput, WritesEffectsAndMusicThroughTheDiskDriver) {
    // SDL reads these environment settings when audio is opened, so this must come before Open.
    const std::string file = disk_capture::UseDiskDriver("engine-audio");
    std::string error;
    std::unique_ptr<engine::SdlAudioOutput> output = engine::SdlAudioOutput::Open(1024, &error);
    ASSERT_NE(output, nullptr) << error;
    const AudioClipRef low = Blip(440), high = Blip(880), loop = Loop();

    output->PlayOneShot(low, 1);
    // Each effect has to finish before the next starts, since ExpectClip compares against one clip
    // playing alone.
    disk_capture::WaitUntilQuiet(*output);
    output->PlayOneShot(high, 0.5f);
    disk_capture::WaitUntilQuiet(*output);
    for (int i = 0; i < 24; ++i) output->PlayOneShot(low, 1);  // a pile-up, limited
    disk_capture::WaitUntilQuiet(*output);
    // Music mixed while the limiter still held the gain down would be quieter than the expected
    // samples.
    disk_capture::WaitUntilReleased(*output);
    const std::uintmax_t beforeMusic = disk_capture::FileBytes(file);
    output->PlayMusic(loop, true, 0.5f);
    // Four loops are awaited although three are compared, which leaves room for a late start
    // within a device buffer.
    disk_capture::WaitForFrames(file, beforeMusic, loop->frameCount() * 4);
    EXPECT_TRUE(output->IsMusicPlaying());
    output->StopMusic();
    EXPECT_FALSE(output->IsMusicPlaying());
    const int buffer = output->bufferFrames();
    // Closing the device ends the writing before the file is read; the buffer size was fetched
    // first because it needs the open output.
    output.reset();

    const std::vector<std::int16_t> samples = disk_capture::ReadSamples(file);
    std::size_t at = disk_capture::ExpectClip(samples, 0, *low, 1);
    at = disk_capture::ExpectClip(samples, at, *high, 0.5f);

    // The pile-up may spread over two device buffers; it is over before the music's request.
    const std::size_t musicRequest = static_cast<std::size_t>(beforeMusic / 4);
    int pilePeak = 0;
    for (std::size_t i = at * 2; i < musicRequest * 2 && i < samples.size(); ++i)
        pilePeak = std::max(pilePeak, std::abs(int(samples[i])));
    EXPECT_LE(pilePeak, std::lround(engine::AudioMixer::kCeiling * 32767) + 1);
    // The lower bound shows that the pile-up really reached the limiter, since silence would also
    // pass the upper one.
    EXPECT_GT(pilePeak, 0.8 * engine::AudioMixer::kCeiling * 32767);

    // Past its short fade-in the music is the loop, over and over.
    const std::size_t settled = 1000;
    const std::size_t musicStart = disk_capture::FindMusicStart(
        samples, disk_capture::FirstSounding(samples, musicRequest), *loop, 0.5f, settled, buffer);
    ASSERT_GT(samples.size() / 2, musicStart + loop->frameCount() * 3);
    int worst = 0;
    // The index wraps at the clip's length, so the comparison also crosses the seams between
    // repeats.
    for (std::size_t i = settled; i < loop->frameCount() * 3; ++i)
        for (int c = 0; c < 2; ++c)
            worst = std::max(worst, std::abs(samples[(musicStart + i) * 2 + c] -
                                             disk_capture::Expected(*loop, i % loop->frameCount(), c, 0.5f)));
    EXPECT_LE(worst, 1);
    for (std::int16_t s : samples) ASSERT_LT(std::abs(int(s)), 32767) << "clipped";
}

}  // namespace
