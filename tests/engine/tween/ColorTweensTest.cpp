/*
 * Runs colour and fade tweens on a plain struct through a getter and a setter. The fixture's Run
 * advances the time, and each test then reads the swatch, which the setters write. Several tweens
 * may work on one colour at once, so the tests also fix which channels each of them may touch.
 */
#include <gtest/gtest.h>

#include "TweenTestSupport.h"

namespace {

using engine::Ease;
using tween_test::kTol;
using tween_test::TweenFixture;

// Stands in for a material: a colour with a getter and a setter.
struct Swatch {
    glm::vec4 color{1.0f};
};

class ColorTweens : public TweenFixture {
  protected:
    engine::Tween ColorTo(const glm::vec4& end, float duration) {
        // The lambdas reach the swatch through this. Its address is passed as the target, by which
        // Kill finds the tween later.
        return tweens().Color([this] { return swatch.color; },
                              [this](const glm::vec4& c) { swatch.color = c; }, end, duration, &swatch);
    }
    engine::Tween FadeTo(float alpha, float duration) {
        return tweens().Fade([this] { return swatch.color; },
                             [this](const glm::vec4& c) { swatch.color = c; }, alpha, duration, &swatch);
    }
    Swatch swatch;
};

TEST_F(ColorTweens, ChannelsMoveSeparatelyAndOvershootIsNotClamped) {
    swatch.color = {0.0f, 0.5f, 1.0f, 1.0f};
    ColorTo({1.0f, 0.5f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::OutBack);
    Run(0.5f);
    // OutBack at half time is 1.087698. Red goes from 0 to 1 and so passes its end, blue goes from
    // 1 to 0 and drops to about -0.0877, and green has equal ends and stays.
    const float e = 1.087698f;
    EXPECT_NEAR(swatch.color.r, e, 1e-5f);
    EXPECT_NEAR(swatch.color.g, 0.5f, kTol);
    EXPECT_NEAR(swatch.color.b, 1.0f - e, 1e-5f);
    EXPECT_NEAR(swatch.color.a, 1.0f - e, 1e-5f);
    Run(0.5f);
    EXPECT_EQ(swatch.color, glm::vec4(1.0f, 0.5f, 0.0f, 0.0f));
}

TEST_F(ColorTweens, FadeWritesOnlyAlphaBesideOtherChanges) {
    FadeTo(0.0f, 1.0f).SetEase(Ease::Linear);
    Run(0.5f);
    swatch.color.r = 0.2f;  // something else recolours it meanwhile
    Run(0.25f);
    EXPECT_EQ(swatch.color.r, 0.2f);
    EXPECT_NEAR(swatch.color.a, 0.25f, kTol);
    EXPECT_EQ(tweens().Kill(&swatch), 1);
}

TEST_F(ColorTweens, FadeAndColourClashOnAlphaTheLaterWins) {
    ColorTo({0.0f, 0.0f, 0.0f, 1.0f}, 1.0f).SetEase(Ease::Linear);
    FadeTo(0.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Run(0.75f);
    EXPECT_NEAR(swatch.color.r, 0.25f, kTol);
    EXPECT_NEAR(swatch.color.a, 0.75f, kTol);  // the fade started from the colour tween's alpha (1)
}

}  // namespace
