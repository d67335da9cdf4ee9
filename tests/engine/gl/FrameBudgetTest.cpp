/*
 * Checks how rendering effort follows the size of the frame: ShadowMapSide gives the side of the
 * shadow map, AntialiasingFor a sample count and whether edges are smoothed instead. Both get
 * their limits as arguments, so the tables need no graphics context.
 */
#include <gtest/gtest.h>

#include "gl/FrameBudget.h"

namespace {

using engine::gl::AntialiasingFor;
using engine::gl::ShadowMapSide;

TEST(FrameBudget, TheShadowMapAndTheAntialiasingFollowTheFramesSize) {
    struct Case {
        glm::ivec2 frame;
        int shadowMapSide;  // with at most 2048
        int samples;        // with at most 4, on a driver that has 2
    };
    // The sides fit the frame's longer side rounded up to a power of two, from 512 up to the given
    // maximum: 960 gives 1024, 1025 gives 2048, and 2340 would give 4096 but is held at 2048.
    const Case cases[] = {
        {{270, 480}, 512, 2},    {{540, 960}, 1024, 2},   {{544, 960}, 1024, 2},   {{1024, 768}, 1024, 2},
        {{1025, 576}, 2048, 2},  {{1080, 1920}, 2048, 4}, {{1080, 2340}, 2048, 4},  // the largest asked for
                                                                                    // caps the map
        {{3840, 2160}, 2048, 4}, {{0, 0}, 512, 2},        {{-5, 100}, 512, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShadowMapSide(c.frame, 2048), c.shadowMapSide) << c.frame.x << "x" << c.frame.y;
        const engine::gl::Antialiasing aa = AntialiasingFor(c.frame, 4, 2);
        EXPECT_EQ(aa.samples, c.samples) << c.frame.x << "x" << c.frame.y;
        EXPECT_FALSE(aa.smoothEdges);
    }
}

TEST(FrameBudget, ASmallFrameOnADriverWithoutTwoSamplesSmoothsItsEdgesInstead) {
    struct Case {
        glm::ivec2 frame;
        int most;
        int fewest;
        int samples;
        bool smoothEdges;
    };
    // A small frame wants 2 samples. If the driver's fewest is 4, it gets 0 and smoothing, unless
    // the allowed maximum is below 2 anyway. A full HD frame takes the whole maximum, even 8.
    const Case cases[] = {
        {{540, 960}, 4, 4, 0, true},                                   // a driver that would round 2 up to 4
        {{540, 960}, 4, 2, 2, false}, {{1080, 1920}, 4, 4, 4, false},  // full HD keeps its samples
        {{540, 960}, 2, 4, 0, true},  {{540, 960}, 1, 4, 0, false},    // antialiasing off stays off
        {{540, 960}, 0, 2, 0, false}, {{1080, 1920}, 8, 2, 8, false},
    };
    for (const Case& c : cases) {
        const engine::gl::Antialiasing aa = AntialiasingFor(c.frame, c.most, c.fewest);
        EXPECT_EQ(aa.samples, c.samples) << c.frame.x << " " << c.most << " " << c.fewest;
        EXPECT_EQ(aa.smoothEdges, c.smoothEdges) << c.frame.x << " " << c.most << " " << c.fewest;
    }
}

TEST(FrameBudget, TheShadowMapIsNeverLargerThanAskedFor) {
    // This frame would get 2048 if the maximum allowed it.
    EXPECT_EQ(ShadowMapSide({1080, 1920}, 1024), 1024);
    EXPECT_EQ(ShadowMapSide({270, 480}, 256), 256) << "a smaller largest map wins over the smallest";
}

}  // namespace
