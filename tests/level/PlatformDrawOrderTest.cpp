/*
 * Pins down the order in which a platform's layout draws its random numbers. Replay rebuilds the
 * layout on a private generator, Build gives the shared generator the same seed and spawns a
 * platform, and ExpectLayout compares the two piece by piece. A draw added, dropped or moved on
 * one side shifts those after it, so Replay and the platform's layout have to change together.
 * Tests set the game type, level, counter or cohort before Build, because the layout is made while
 * the platform spawns.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PlatformTestWorld.h"
#include "level/SphereToCollect.h"

namespace {

using hoop::GameStats;
using hoop::GameType;
using hoop::Platform;
using level_test::LevelWorld;
namespace names = hoop::level_templates;

// A piece as the layout should place it.
struct Piece {
    std::string name;
    glm::vec3 position{0.0f};
    float turn = 0.0f;  // degrees about up
};

// Pick-ups stand in index order along the platform; obstacles stand in the order they were drawn,
// which need not follow z.
struct Layout {
    std::vector<glm::vec3> pickups;
    std::vector<Piece> obstacles;
};

// Standard uses one template and draws neither sink nor turn, Challenge draws template, sink and
// turn, and Chess draws one of two pieces and a turn.
enum class Mode { Standard, Challenge, Chess };

// The normal layout drawn in its documented order from a generator of our own.
Layout Replay(std::uint64_t seed, int countMin, int countMax, Mode mode, int popLimit = 0) {
    engine::Random r(seed);
    Layout layout;
    std::vector<int> pickupRows;
    for (int row = 3; row <= 14; ++row) pickupRows.push_back(row);
    // Copied before any row is removed, so obstacles can use all twelve rows while pick-ups lose
    // two.
    std::vector<int> obstacleRows = pickupRows;
    // Twelve rows less two leaves ten, one for each pick-up in the loop below.
    for (int n = 0; n < 2; ++n)
        pickupRows.erase(pickupRows.begin() + r.Range(0, static_cast<int>(pickupRows.size())));
    for (int i = 0; i < 10; ++i) {
        const float x = r.Range(-1.55f, 1.55f);
        layout.pickups.push_back(
            {x, 0.0f, 2.5f * static_cast<float>(pickupRows[static_cast<std::size_t>(i)])});
    }
    // The upper bound is left out for whole numbers, so 6 and 10 give 6 to 9 obstacles.
    const int count = r.Range(countMin, countMax);
    // The middle lane is listed twice and comes up half the time, each side lane a quarter of the
    // time.
    const float lanes[] = {-1.0f, 0.0f, 0.0f, 1.0f};
    int moving = 0;
    int popping = 0;
    for (int n = 0; n < count && !obstacleRows.empty(); ++n) {
        const int j = r.Range(0, static_cast<int>(obstacleRows.size()));
        // Half a row further than the pick-ups: row 3 gives 7.5 + 1.25 = 8.75, midway between the
        // rows at 7.5 and 10.
        const float z = 2.5f * static_cast<float>(obstacleRows[static_cast<std::size_t>(j)]) + 1.25f;
        // Each row is used at most once, so no two obstacles share a z.
        obstacleRows.erase(obstacleRows.begin() + j);
        const float lane = lanes[r.Range(0, 4)];
        const float x = lane + r.Range(-0.2f, 0.2f);
        Piece piece{names::kObstacles[0], {x, 0.0f, z}, 0.0f};
        if (mode == Mode::Challenge) {
            int a = 0;
            // A refused template is drawn again, and the refused draw still uses up a number, so
            // the retry must be repeated here too. At most two moving pieces pass, and popLimit +
            // 1 popping ones.
            for (;;) {
                a = r.Range(0, static_cast<int>(names::kObstacles.size()));
                if (a == 3 && moving > 1) continue;
                if (a == 4 && popping > popLimit) continue;
                moving += a == 3;
                popping += a == 4;
                break;
            }
            piece.name = names::kObstacles[static_cast<std::size_t>(a)];
            // The sign is turned after the draw: 0.3 puts the piece at -0.3, and -0.1 lifts it by
            // 0.1. Sink is drawn before turn.
            piece.position.y = -r.Range(-0.1f, 0.5f);
            piece.turn = r.Range(-90.0f, 90.0f);
        } else if (mode == Mode::Chess) {
            piece.name = names::kChessObstacles[static_cast<std::size_t>(r.Range(0, 2))];
            piece.turn = r.Range(0.0f, 360.0f);
        }
        layout.obstacles.push_back(piece);
    }
    return layout;
}

class PlatformDrawOrder : public testing::Test {
  protected:
    Platform* Build(std::uint64_t seed) {
        engine::Random::Shared().Seed(seed);
        return world.SpawnPlatform();
    }

    static void ExpectLayout(const Platform& platform, const Layout& expected) {
        // A failed ASSERT leaves this helper only. It guards the indexing below, but the calling
        // test carries on, so callers check sizes again before they index.
        ASSERT_EQ(platform.placedPickups.size(), expected.pickups.size());
        for (std::size_t i = 0; i < expected.pickups.size(); ++i) {
            EXPECT_EQ(platform.placedPickups[i].index, static_cast<int>(i));
            // Compared exactly, since both sides do the same arithmetic on the same draws; even a
            // reordered sum could differ in the last bit.
            EXPECT_EQ(platform.placedPickups[i].x, expected.pickups[i].x);
            EXPECT_EQ(platform.placedPickups[i].z, expected.pickups[i].z);
            EXPECT_EQ(platform.sphereToCollects[i]->transform().localPosition(), expected.pickups[i]);
        }
        ASSERT_EQ(platform.placedObstacles.size(), expected.obstacles.size());
        for (std::size_t i = 0; i < expected.obstacles.size(); ++i) {
            const Piece& piece = expected.obstacles[i];
            SCOPED_TRACE(i);
            EXPECT_EQ(platform.placedObstacles[i].templateName, piece.name);
            EXPECT_EQ(platform.placedObstacles[i].x, piece.position.x);
            EXPECT_EQ(platform.placedObstacles[i].z, piece.position.z);
        }
    }

    LevelWorld world;
};

TEST_F(PlatformDrawOrder, NormalLayoutDrawsRowsBallsCountThenEachObstacle) {
    GameStats::level = 5;
    GameStats::spawnCounter = 6;
    const Platform* platform = Build(77);
    ASSERT_NE(platform, nullptr);
    const Layout expected = Replay(77, 6, 10, Mode::Standard);
    ExpectLayout(*platform, expected);
    const auto pieces = LevelWorld::PiecesOf(*platform, {names::kObstacles[0]});
    ASSERT_EQ(pieces.size(), expected.obstacles.size());
    for (std::size_t i = 0; i < pieces.size(); ++i)
        EXPECT_EQ(pieces[i]->transform().localPosition(), expected.obstacles[i].position);
}

TEST_F(PlatformDrawOrder, ChallengeLayoutDrawsTemplateSinkAndTurnPerObstacle) {
    GameStats::type = GameType::ChallengeFnish;
    for (std::uint64_t seed : {5u, 6u, 7u, 8u}) {
        SCOPED_TRACE(seed);
        Platform* platform = Build(seed);
        ASSERT_NE(platform, nullptr);
        // These arguments give 5 to 7 obstacles, with at most two moving and two popping ones
        // among them.
        const Layout expected = Replay(seed, 5, 8, Mode::Challenge, 1);
        ExpectLayout(*platform, expected);
        // The pieces that keep their placing: sunk and turned exactly as drawn.
        std::size_t next = 0;
        for (engine::GameObject* object : LevelWorld::PiecesOf(*platform, names::kObstacles)) {
            const engine::Transform* child = &object->transform();
            const std::string& name = object->name();
            ASSERT_LT(next, expected.obstacles.size());
            const Piece& piece = expected.obstacles[next++];
            EXPECT_EQ(name, piece.name);
            // These two templates reset their own placing, so only their name and order are
            // checked. `next` has already moved on, which keeps both lists in step.
            if (name == names::kObstacles[3] || name == names::kObstacles[4]) continue;
            EXPECT_FLOAT_EQ(child->localPosition().y, piece.position.y);
            const glm::quat turn = engine::Transform::FromEuler({0.0f, piece.turn, 0.0f});
            // A quaternion and its negative are the same rotation, so the dot product may be 1 or
            // -1.
            EXPECT_NEAR(std::abs(glm::dot(child->localRotation(), turn)), 1.0f, 1e-5f);
        }
        world.scene.Destroy(&platform->gameObject());
        world.Step();
    }
}

TEST_F(PlatformDrawOrder, ChessLayoutDrawsPieceThenTurn) {
    hoop::PublisherServices::SetCohort(Platform::kNewObstaclesCohort);
    GameStats::level = 10;
    GameStats::spawnCounter = 5;
    const Platform* platform = Build(31);
    ASSERT_NE(platform, nullptr);
    // With 7 left out the count is bound to be 6, yet the draw is still made; skipping it would
    // shift all that follows.
    const Layout expected = Replay(31, 6, 7, Mode::Chess);
    ExpectLayout(*platform, expected);
}

TEST_F(PlatformDrawOrder, SameSeedSamePlacementsOtherSeedOthers) {
    GameStats::type = GameType::ChallengeDestroyObstacles;
    auto placements = [this](std::uint64_t seed) {
        Platform* platform = Build(seed);
        std::vector<float> out;
        for (const auto& p : platform->placedPickups) out.insert(out.end(), {p.x, p.z});
        // The last character of the template name is stored as a number, so that positions and
        // kinds fit in one list of floats.
        for (const auto& o : platform->placedObstacles)
            out.insert(out.end(), {o.x, o.z, static_cast<float>(o.templateName.back())});
        world.scene.Destroy(&platform->gameObject());
        world.Step();
        return out;
    };
    const auto first = placements(123);
    EXPECT_EQ(placements(123), first);
    EXPECT_NE(placements(124), first);
}

}  // namespace
