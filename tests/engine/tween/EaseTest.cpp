/*
 * Checks the easing curves as pure functions of elapsed time and duration. A table fixes values at
 * three points for some curves, a loop holds each curve to its two ends, and further tests look at
 * the parameters of the back and elastic families. EasedValue is checked last, as it maps a curve
 * onto a range of values.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace {

using engine::Ease;
using engine::EvaluateEase;

// Expected curve values at a quarter, a half and three quarters of the duration.
struct EaseRow {
    Ease ease;
    const char* name;
    float at25, at50, at75;
};

TEST(Ease, MatchesTheReferenceTable) {
    const EaseRow rows[] = {
        {Ease::Linear, "Linear", 0.25f, 0.5f, 0.75f},
        {Ease::InSine, "InSine", 0.076120f, 0.292893f, 0.617317f},
        {Ease::OutSine, "OutSine", 0.382683f, 0.707107f, 0.923880f},
        {Ease::InOutSine, "InOutSine", 0.146447f, 0.5f, 0.853553f},
        {Ease::InQuad, "InQuad", 0.0625f, 0.25f, 0.5625f},
        {Ease::OutQuad, "OutQuad", 0.4375f, 0.75f, 0.9375f},
        {Ease::InBack, "InBack", -0.064137f, -0.087698f, 0.182590f},
        {Ease::OutBack, "OutBack", 0.817410f, 1.087698f, 1.064137f},
        {Ease::OutBounce, "OutBounce", 0.472656f, 0.765625f, 0.972656f},
        {Ease::InBounce, "InBounce", 1 - 0.972656f, 1 - 0.765625f, 1 - 0.472656f},
    };
    for (const EaseRow& row : rows) {
        SCOPED_TRACE(row.name);
        // The normalised time is the same whatever the duration.
        EXPECT_NEAR(EvaluateEase(row.ease, 0.25f, 1.0f), row.at25, 1e-5f);
        // 1 s of 2 s is the half point; the next line uses 3 s of 4 s for three quarters. The
        // three calls differ in duration on purpose.
        EXPECT_NEAR(EvaluateEase(row.ease, 1.0f, 2.0f), row.at50, 1e-5f);
        EXPECT_NEAR(EvaluateEase(row.ease, 3.0f, 4.0f), row.at75, 1e-5f);
    }
}

TEST(Ease, EveryCurveRunsFromZeroToOne) {
    // The cast relies on the enum running from 0 without gaps and InOutBounce being its last
    // value. A curve added after it would not be covered.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const Ease ease = static_cast<Ease>(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(EvaluateEase(ease, 0.0f, 0.7f), 0.0f);
        EXPECT_EQ(EvaluateEase(ease, 0.7f, 0.7f), 1.0f);
        EXPECT_EQ(EvaluateEase(ease, 0.3f, 0.0f), 1.0f);  // a zero duration is already over
        const float mid = EvaluateEase(ease, 0.35f, 0.7f);
        EXPECT_TRUE(std::isfinite(mid));
        // The bounds are wide because back and elastic curves leave the range from 0 to 1 on their
        // way.
        EXPECT_GT(mid, -1.0f);
        EXPECT_LT(mid, 2.0f);
    }
}

TEST(Ease, BackOvershootsByTenPercentAndFollowsItsParameter) {
    float peak = 0.0f;
    float peakAt = 0.0f;
    // Searches for the peak on a grid of 0.001, finer than the tolerance of 0.002 on its place.
    for (int i = 0; i <= 1000; ++i) {
        const float x = static_cast<float>(i) / 1000.0f;
        const float v = EvaluateEase(Ease::OutBack, x, 1.0f);
        if (v > peak) {
            peak = v;
            peakAt = x;
        }
    }
    EXPECT_NEAR(peak, 1.100004f, 1e-4f);
    EXPECT_NEAR(peakAt, 0.580f, 0.002f);
    // InBack mirrors OutBack: its lowest point lies at 1 - 0.58 = 0.42, as far below 0 as the peak
    // lies above 1.
    EXPECT_NEAR(EvaluateEase(Ease::InBack, 0.42f, 1.0f), -0.100004f, 1e-4f);
    // Overshoot 0 removes the swing; other eases ignore the parameter.
    EXPECT_NEAR(EvaluateEase(Ease::OutBack, 0.5f, 1.0f, 0.0f), 0.875f, 1e-6f);
    EXPECT_EQ(EvaluateEase(Ease::OutQuad, 0.5f, 1.0f, 5.0f), 0.75f);
}

TEST(Ease, ElasticAndExpoSettle) {
    // Elastic swings past the end and comes back; a longer period means fewer swings.
    float highest = 0.0f;
    // Both ends are left out; they are exactly 0 and 1 and could not show a swing.
    for (int i = 1; i < 100; ++i)
        highest = std::max(highest, EvaluateEase(Ease::OutElastic, i / 100.0f, 1.0f));
    EXPECT_GT(highest, 1.05f);
    EXPECT_NEAR(EvaluateEase(Ease::OutElastic, 0.99f, 1.0f), 1.0f, 0.01f);
    // The last argument is the period; with all else equal, changing it must change the curve.
    EXPECT_NE(EvaluateEase(Ease::OutElastic, 0.3f, 1.0f, 1.0f, 0.3f),
              EvaluateEase(Ease::OutElastic, 0.3f, 1.0f, 1.0f, 0.9f));
    // 1 - 2^(-10 * 0.5) = 0.96875.
    EXPECT_NEAR(EvaluateEase(Ease::OutExpo, 0.5f, 1.0f), 1.0f - std::pow(2.0f, -5.0f), 1e-6f);
    EXPECT_NEAR(EvaluateEase(Ease::InOutExpo, 0.5f, 1.0f), 0.5f, 1e-6f);
}

TEST(Ease, EasedValueScalesTheCurve) {
    // OutQuad at 0.5 is 0.75, so 10 + 10 * 0.75 = 17.5.
    EXPECT_FLOAT_EQ(engine::EasedValue(10.0f, 20.0f, 0.5f), 17.5f);  // OutQuad by default
    EXPECT_FLOAT_EQ(engine::EasedValue(10.0f, 20.0f, 0.25f, Ease::Linear), 12.5f);
    EXPECT_FLOAT_EQ(engine::EasedValue(4.0f, 0.0f, 1.0f, Ease::OutBounce), 0.0f);
}

}  // namespace
