/*
 * Checks that an installed audio output becomes the current one for the lifetime of its scope and
 * that the previous output returns afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/audio/AudioOutputInstallation.h"
#include "engine/audio/SilentAudioOutput.h"

namespace {

TEST(AudioOutputInstallation, PutsThePreviousOutputBackEvenWhenAnExceptionLeavesTheScope) {
    // Outputs are compared by address, so the very same object has to come back, not an equal one.
    engine::AudioOutput* before = &engine::AudioOutput::Current();
    EXPECT_THROW(
        {
            auto silent = std::make_unique<engine::SilentAudioOutput>();
            engine::SilentAudioOutput* mine = silent.get();
            const engine::AudioOutputInstallation installed(std::move(silent));
            EXPECT_EQ(&engine::AudioOutput::Current(), mine);
            throw std::runtime_error("no window");
        },
        std::runtime_error);
    EXPECT_EQ(&engine::AudioOutput::Current(), before);
}

TEST(AudioOutputInstallation, NoDeviceMeansSilence) {
    // A null output is accepted and replaced by a silent one, so Current still refers to a real
    // object.
    const engine::AudioOutputInstallation installed(nullptr);
    EXPECT_NE(dynamic_cast<engine::SilentAudioOutput*>(&engine::AudioOutput::Current()), nullptr);
}

}  // namespace
