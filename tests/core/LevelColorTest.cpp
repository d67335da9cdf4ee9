/*
 * Checks the generated level colours by converting them back from RGB to hue, saturation and
 * value. Hue limits are tested over many levels and platforms for several skins, and the other two
 * components against fixed numbers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/LevelColor.h"

namespace {

// Hue in degrees of an RGB colour.
float HueOf(const glm::vec4& c) {
    const float mx = std::max({c.r, c.g, c.b});
    const float mn = std::min({c.r, c.g, c.b});
    const float d = mx - mn;
    // A grey has no hue, and returning here also avoids dividing by zero.
    if (d <= 0) return 0;
    float h;
    if (mx == c.r)
        h = std::fmod((c.g - c.b) / d, 6.0f);
    else if (mx == c.g)
        h = (c.b - c.r) / d + 2;
    else
        h = (c.r - c.g) / d + 4;
    h *= 60;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives -30, which becomes 330.
    return h < 0 ? h + 360 : h;
}

TEST(LevelColor, EachSkinKeepsItsHueRange) {
    struct Case {
        int skin;
        float lowOut;  // hues strictly inside (lowOut, highOut) never appear...
        float highOut;
        float minHue;  // ...and every hue lies in [minHue, maxHue]
        float maxHue;
    };
    // A gap of -1 to -1 is empty, so only the outer range counts; 0 to 360 leaves only the gap.
    // Bounds lie half a degree outside whole degrees to absorb rounding.
    const Case cases[] = {
        {0, 75.5f, 159.5f, 0, 360},  {1, -1, -1, 29.5f, 280.5f}, {2, 30.5f, 79.5f, 0, 360},
        {3, 190.5f, 279.5f, 0, 360}, {4, -1, -1, 71.5f, 252.5f}, {9, -1, -1, 71.5f, 252.5f},
    };
    for (const Case& c : cases) {
        for (int level = 1; level <= 60; ++level) {
            for (int platform = 0; platform <= 10; ++platform) {
                const float hue = HueOf(hoop::LevelColor(level, platform, c.skin));
                SCOPED_TRACE(testing::Message() << "skin " << c.skin << " level " << level << " hue " << hue);
                EXPECT_FALSE(hue > c.lowOut && hue < c.highOut);
                EXPECT_GE(hue, c.minHue);
                EXPECT_LE(hue, c.maxHue);
            }
        }
    }
}

TEST(LevelColor, DependsOnlyOnLevelPlatformAndSkin) {
    EXPECT_EQ(hoop::LevelColor(7, 3, 0), hoop::LevelColor(7, 3, 0));
    // 7 + 3 and 8 + 2 both make 10.
    EXPECT_EQ(hoop::LevelColor(7, 3, 0), hoop::LevelColor(8, 2, 0)) << "the seed is level + platform";
    EXPECT_NE(hoop::LevelColor(7, 3, 0), hoop::LevelColor(7, 4, 0));
}

TEST(LevelColor, SaturationAndValueAreFixed) {
    const glm::vec4 c = hoop::LevelColor(12, 5, 1);
    const float mx = std::max({c.r, c.g, c.b});
    const float mn = std::min({c.r, c.g, c.b});
    EXPECT_NEAR(mx, 0.85f, 1e-5f);
    EXPECT_NEAR((mx - mn) / mx, 0.65f, 1e-5f);
    EXPECT_EQ(c.a, 1.0f);
}

}  // namespace
