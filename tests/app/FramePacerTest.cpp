#include <gtest/gtest.h>

#include <chrono>

#include "app/FramePacer.h"

namespace {

using app::FramePacer;
using std::chrono::microseconds;

TEST(FramePacer, CapsAtSixtyWithoutVsyncAndAtAFewFramesWhileIdle) {
    struct Case {
        bool vsync;
        bool idle;
        microseconds interval;
    };
    const Case cases[] = {
        {true, false, microseconds(0)},        // the swap waits for the display
        {false, false, microseconds(16'666)},  // 60 a second
        {true, true, microseconds(200'000)},   // paused, minimised or behind another window
        {false, true, microseconds(200'000)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FramePacer::Interval(c.vsync, c.idle), c.interval) << c.vsync << c.idle;
}

}  // namespace
