#include <gtest/gtest.h>

#include "gl/FrameBudget.h"

namespace {

using engine::gl::MultisampleCount;
using engine::gl::ShadowMapSide;

TEST(FrameBudget, TheShadowMapAndSamplesFollowTheFramesSize) {
    struct Case {
        glm::ivec2 frame;
        int shadowMapSide;  // with at most 2048
        int samples;        // with at most 4
    };
    const Case cases[] = {
        {{270, 480}, 512, 2},    {{540, 960}, 1024, 2},   {{544, 960}, 1024, 2},   {{1024, 768}, 1024, 2},
        {{1025, 576}, 2048, 2},  {{1080, 1920}, 2048, 4}, {{1080, 2340}, 2048, 4},  // the largest asked for
                                                                                    // caps it
        {{3840, 2160}, 2048, 4}, {{0, 0}, 512, 2},        {{-5, 100}, 512, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShadowMapSide(c.frame, 2048), c.shadowMapSide) << c.frame.x << "x" << c.frame.y;
        EXPECT_EQ(MultisampleCount(c.frame, 4), c.samples) << c.frame.x << "x" << c.frame.y;
    }
}

TEST(FrameBudget, NeverMoreThanAskedFor) {
    EXPECT_EQ(ShadowMapSide({1080, 1920}, 1024), 1024);
    EXPECT_EQ(ShadowMapSide({270, 480}, 256), 256) << "a smaller largest map wins over the smallest";
    EXPECT_EQ(MultisampleCount({540, 960}, 1), 0) << "multisampling off stays off";
    EXPECT_EQ(MultisampleCount({540, 960}, 0), 0);
    EXPECT_EQ(MultisampleCount({1080, 1920}, 2), 2);
    EXPECT_EQ(MultisampleCount({1080, 1920}, 8), 8);
}

}  // namespace
