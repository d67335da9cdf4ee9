/*
 * Checks that a haptics backend installed for a scope is removed again when an exception leaves
 * that scope, so it can be destroyed afterwards without being called.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "RecordingHaptics.h"
#include "engine/services/HapticsInstallation.h"

namespace {

TEST(HapticsInstallation, AnswersWhileInstalledAndNeverAfterAnExceptionLeftTheScope) {
    auto backend = std::make_unique<testing_support::RecordingHaptics>();
    testing_support::RecordingHaptics* seen = backend.get();
    EXPECT_THROW(
        {
            const engine::HapticsInstallation installed(seen);
            engine::Haptics::Current().Light();
            throw std::runtime_error("a failed screenshot");
        },
        std::runtime_error);
    EXPECT_EQ(seen->impacts, "L");
    EXPECT_NE(&engine::Haptics::Current(), seen);
    // The backend dies before the next impact, which would reach freed memory if it were still
    // installed.
    backend.reset();
    engine::Haptics::Current().Medium();  // the null backend takes it; nothing dangles
}

}  // namespace
