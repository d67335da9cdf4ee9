#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "sdlaudio/SdlAudioOutput.h"

namespace disk_capture {

// SDL's disk driver writes every sample the device plays into a file, about twenty times
// faster than real time with a 1 ms pause per buffer.
inline std::string UseDiskDriver(const std::string& name) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("hooprun-" + name + "-" + std::to_string(::getpid()) + ".raw");
    std::filesystem::remove(file);
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    ::setenv("SDL_DISKAUDIODELAY", "1", 1);
    return file.string();
}

// Waits (wall time, generously bounded so a broken device fails instead of hanging) until no
// one-shot sounds any more and a few silent buffers have followed.
inline void WaitUntilQuiet(const engine::SdlAudioOutput& output) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (output.activeVoices() > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(output.activeVoices(), 0u) << "the device stopped consuming samples";
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

// Waits (bounded like WaitUntilQuiet) until the limiter has let go completely, so what follows is
// mixed at full gain however long the machine took to get here.
inline void WaitUntilReleased(const engine::SdlAudioOutput& output) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (output.limiterGain() < 1.0f && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(output.limiterGain(), 1.0f) << "the limiter never let go";
}

// Waits until the file holds at least `frames` more stereo frames than it did at `since` bytes.
inline void WaitForFrames(const std::string& file, std::uintmax_t since, std::size_t frames) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    std::error_code error;
    while (std::filesystem::file_size(file, error) < since + frames * 4 &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

inline std::uintmax_t FileBytes(const std::string& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    return error ? 0 : size;
}

// Left and right interleaved, as the device wrote them.
inline std::vector<std::int16_t> ReadSamples(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    std::filesystem::remove(file);
    return samples;
}

// What the mixer writes for one frame of `clip` played alone at `gain`.
inline std::int16_t Expected(const engine::AudioClip& clip, std::size_t frame, int channel, float gain) {
    return static_cast<std::int16_t>(std::lrintf(clip.Sample(frame, channel) * gain * 32767.0f));
}

inline std::size_t FirstSounding(const std::vector<std::int16_t>& samples, std::size_t fromFrame) {
    std::size_t frame = fromFrame;
    while (frame * 2 + 1 < samples.size() && samples[frame * 2] == 0 && samples[frame * 2 + 1] == 0) ++frame;
    return frame;
}

// Finds the next sound from `fromFrame` on and checks that it is `clip` at `gain`, alone and
// whole, to within one step of rounding. Returns the frame after it.
inline std::size_t ExpectClip(const std::vector<std::int16_t>& samples, std::size_t fromFrame,
                              const engine::AudioClip& clip, float gain) {
    std::size_t first = 0;
    while (first < clip.frameCount() && Expected(clip, first, 0, gain) == 0 &&
           Expected(clip, first, 1, gain) == 0)
        ++first;
    const std::size_t start = FirstSounding(samples, fromFrame);
    const std::size_t length = clip.frameCount() - first;
    if ((start + length) * 2 > samples.size()) {
        ADD_FAILURE() << clip.name() << " is missing from the output";
        return samples.size() / 2;
    }
    int worst = 0;
    for (std::size_t i = 0; i < length; ++i)
        for (int c = 0; c < 2; ++c)
            worst =
                std::max(worst, std::abs(samples[(start + i) * 2 + c] - Expected(clip, first + i, c, gain)));
    EXPECT_LE(worst, 1) << clip.name() << " at gain " << gain << " does not sound as it should at frame "
                        << start;
    return start + length;
}

// Where, at most one device buffer before `firstSound`, the music `clip` at `gain` began: the
// start that best matches the file once the fade-in is over.
inline std::size_t FindMusicStart(const std::vector<std::int16_t>& samples, std::size_t firstSound,
                                  const engine::AudioClip& clip, float gain, std::size_t settled,
                                  int bufferFrames) {
    std::size_t best = firstSound;
    long bestError = -1;
    const std::size_t window = 2000;
    const std::size_t earliest = firstSound > std::size_t(bufferFrames) ? firstSound - bufferFrames : 0;
    for (std::size_t start = earliest; start <= firstSound; ++start) {
        if ((start + settled + window) * 2 > samples.size()) break;
        long error = 0;
        for (std::size_t i = settled; i < settled + window; ++i)
            error += std::abs(samples[(start + i) * 2] - Expected(clip, i % clip.frameCount(), 0, gain));
        if (bestError < 0 || error < bestError) {
            bestError = error;
            best = start;
        }
    }
    return best;
}

}  // namespace disk_capture
