/*
 * Exercises the process-wide haptics slot: impacts go to the backend installed last, and to a null
 * backend when there is none. The recorder writes one letter per impact, so a string shows both
 * count and order.
 */
#include <gtest/gtest.h>

#include "RecordingHaptics.h"
#include "engine/services/Haptics.h"

namespace {

using engine::Haptics;
using testing_support::RecordingHaptics;

TEST(Haptics, InstalledBackendGetsEveryImpactInOrderUntilRemoved) {
    // Without a backend the null one answers, so game code never checks.
    Haptics::Current().Light();
    Haptics::Current().Medium();

    RecordingHaptics recorder;
    Haptics::Install(&recorder);
    EXPECT_EQ(&Haptics::Current(), &recorder);
    Haptics::Current().Light();
    Haptics::Current().Medium();
    Haptics::Current().Light();
    EXPECT_EQ(recorder.impacts, "LML");

    // The slot outlives this test, so the local recorder must be taken out before it goes out of
    // scope.
    Haptics::Install(nullptr);
    EXPECT_NE(&Haptics::Current(), &recorder);
    Haptics::Current().Medium();
    EXPECT_EQ(recorder.impacts, "LML");
}

TEST(Haptics, InstallingAnotherBackendReplacesTheFirst) {
    RecordingHaptics first, second;
    Haptics::Install(&first);
    Haptics::Install(&second);
    Haptics::Current().Medium();
    Haptics::Install(nullptr);
    EXPECT_EQ(first.impacts, "");
    EXPECT_EQ(second.impacts, "M");
}

}  // namespace
