// Whether a follower's turn in one step is a teleport: the |dot| bound must draw the line exactly
// where twice the arc cosine of |dot| passes 45 degrees (0.7853982 rad), float for float.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "physics/PhysicsRecords.h"

namespace {

using engine::physics_detail::kTeleportCos;
using engine::physics_detail::TurnsFurtherThanTeleport;

// (std::bit_cast, which the browser build's C++ library lacks.)
std::uint32_t Bits(float v) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}
float FromBits(std::uint32_t bits) {
    float v = 0.0f;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

bool ByArcCosine(float dot) {
    return 2.0f * std::acos(std::clamp(std::abs(dot), 0.0f, 1.0f)) > 0.7853982f;
}

// A quaternion pair whose dot is `dot` exactly: a turn of the unit quaternion's w into x.
bool ByBound(float dot) {
    const glm::quat identity(1.0f, 0.0f, 0.0f, 0.0f);
    return TurnsFurtherThanTeleport(identity, glm::quat(dot, 0.0f, 0.0f, 0.0f));
}

TEST(TeleportTurn, MatchesTheArcCosineAroundTheBound) {
    const auto at = Bits(kTeleportCos);
    for (std::uint32_t bits = at - (1u << 16); bits <= at + (1u << 16); ++bits) {
        const float dot = FromBits(bits);
        ASSERT_EQ(ByBound(dot), ByArcCosine(dot)) << dot;
        ASSERT_EQ(ByBound(-dot), ByArcCosine(-dot)) << -dot;
    }
}

TEST(TeleportTurn, MatchesTheArcCosineFromNoTurnToHalfATurn) {
    for (std::uint32_t bits = 0; bits <= Bits(1.0f); bits += 997) {
        const float dot = FromBits(bits);
        ASSERT_EQ(ByBound(dot), ByArcCosine(dot)) << dot;
    }
    // Past one (rounding) and not a number: no teleport either way.
    for (float dot : {1.0000001f, 1.5f, -1.0000001f, std::nanf("")})
        EXPECT_EQ(ByBound(dot), ByArcCosine(dot)) << dot;
}

}  // namespace
