#include <gtest/gtest.h>

#include <algorithm>

#include "core/GameLook.h"
#include "core/LookPainting.h"
#include "engine/render/Texture.h"

namespace {

float Brightness(const engine::Texture& picture, float u, float v) {
    const int x =
        std::clamp(static_cast<int>(u * static_cast<float>(picture.width())), 0, picture.width() - 1);
    const int y =
        std::clamp(static_cast<int>(v * static_cast<float>(picture.height())), 0, picture.height() - 1);
    const std::uint8_t* p = &picture.pixels()[static_cast<std::size_t>(y * picture.width() + x) * 4];
    return (static_cast<float>(p[0]) + static_cast<float>(p[1]) + static_cast<float>(p[2])) / (3.0f * 255.0f);
}

// Every backdrop is a 9:16 picture fine enough for a 1080-wide phone: stretched over it, one of its
// pixels covers at most two of the screen's, so round edges such as the night's moon do not step.
TEST(LookPainting, EveryBackdropStaysFineOverATenEightyWideScreen) {
    for (const hoop::Backdrop& backdrop : hoop::Backdrops()) {
        SCOPED_TRACE(backdrop.name);
        const auto picture = hoop::PaintBackdrop(backdrop);
        EXPECT_LE(1080.0f / static_cast<float>(picture->width()), 2.0f);
        EXPECT_NEAR(static_cast<float>(picture->height()) / static_cast<float>(picture->width()),
                    16.0f / 9.0f, 1e-3f);
        EXPECT_EQ(picture->pixels().size(),
                  static_cast<std::size_t>(picture->width() * picture->height() * 4));
    }
}

// The scenery grows with the picture: the night's crescent keeps its place and size, lit across its
// thick left side with the dark sky just beyond its rim.
TEST(LookPainting, TheNightsMoonKeepsItsPlaceAndSizeInTheFinerPicture) {
    const auto night = std::find_if(hoop::Backdrops().begin(), hoop::Backdrops().end(),
                                    [](const hoop::Backdrop& b) { return b.name == "Night"; });
    ASSERT_NE(night, hoop::Backdrops().end());
    const auto picture = hoop::PaintBackdrop(*night);
    constexpr float kMoonU = 0.74f, kMoonV = 0.16f;
    constexpr float kRadiusU = 17.0f / 180.0f;  // the moon's radius, as a share of the width
    const float moon = Brightness(*picture, kMoonU - kRadiusU * 0.7f, kMoonV);
    const float sky = Brightness(*picture, kMoonU - kRadiusU * 1.3f, kMoonV);
    EXPECT_GT(moon, 0.75f) << "inside the lit side";
    EXPECT_LT(sky, 0.35f) << "past the rim";
}

}  // namespace
