/*
 * Builds platforms under a chosen run kind, level, platform number and seed, and checks what the
 * layout puts on them: obstacle counts, rows and lanes, caps, sinking and turning, and the piece
 * set of a cohort. The tests hand a lambda to Build, which sets the static run state, seeds the
 * shared generator, spawns the platform, runs the lambda and destroys the platform again. One
 * platform shows a single draw, so the tests gather results over many fixed seeds in sets and maps
 * outside the lambda and judge them after the loop. State and seed have to be in place before the
 * spawn, since the layout reads them then.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "PlatformTestWorld.h"
#include "level/Obstacle.h"
#include "level/SphereToCollect.h"

namespace {

using hoop::GameStats;
using hoop::GameType;
using hoop::Platform;
using level_test::LevelWorld;
namespace names = hoop::level_templates;

const std::vector<std::string>& AllNormalObstacles() {
    return names::kObstacles;
}

// Which row of the layout a platform-local z stands on, or -1 when it is on none.
int RowOf(float z, float offset) {
    // Dividing first makes the tolerance below a fraction of a row rather than a distance. Callers
    // compare the result with kFirstRow, which is how the -1 of an off-row piece turns into a
    // failure.
    const float r = (z - offset) / Platform::kRowSpacing;
    const float rounded = std::round(r);
    if (std::abs(r - rounded) > 1e-4f) return -1;
    return static_cast<int>(rounded);
}

// The turn of an object about the up axis in degrees (-180..180), or NaN when it is tilted.
float TurnAboutUp(const glm::quat& q) {
    // A pure turn about y leaves x and z of the quaternion at zero. The NaN compares false with
    // everything, so a tilted piece fails both range checks of a caller without a separate test.
    if (std::abs(q.x) > 1e-4f || std::abs(q.z) > 1e-4f) return NAN;
    float y = engine::Transform::ToEuler(q).y;
    // Brings the upper half of the circle below zero: 270 becomes -90, while 90 stays as it is.
    return y > 180.0f ? y - 360.0f : y;
}

class PlatformLayout : public testing::Test {
  protected:
    // Builds one platform with the run state set, hands it to `check`, then clears it away.
    template <class Check>
    void Build(GameType type, int level, int platformNumber, std::uint64_t seed, Check check) {
        // SpawnPlatform also runs the first frame, in which the layout is done, so run kind, level
        // and number must be set by then. Seeding here, just before the spawn, keeps the draws
        // independent of the platforms built earlier in the loop.
        GameStats::type = type;
        GameStats::level = level;
        GameStats::spawnCounter = platformNumber;
        engine::Random::Shared().Seed(seed);
        Platform* platform = world.SpawnPlatform();
        // Leaves only Build, not the calling test: the check is skipped for this seed and the loop
        // goes on with the next one.
        ASSERT_NE(platform, nullptr);
        check(*platform);
        // The step after Destroy lets the removal go through, so the next platform starts in a
        // world without this one.
        world.scene.Destroy(&platform->gameObject());
        world.Step();
    }

    LevelWorld world;
};

struct CountCase {
    GameType type;
    int level;
    int platform;
    int min;  // the counts that may come up: min .. max - 1
    int max;
};

// The obstacle counts of the normal layout, with the cells that break the table's pattern.
const CountCase kCountCases[] = {
    {GameType::Normal, 0, 1, 0, 1},
    {GameType::Normal, 1, 1, 0, 1},
    {GameType::Normal, 2, 1, 0, 1},
    {GameType::Normal, 3, 1, 1, 2},
    {GameType::Normal, 6, 1, 1, 2},
    {GameType::Normal, 7, 1, 2, 3},
    {GameType::Normal, 10, 1, 2, 3},
    {GameType::Normal, 1, 2, 1, 2},
    {GameType::Normal, 2, 2, 2, 3},
    {GameType::Normal, 4, 2, 2, 3},
    {GameType::Normal, 5, 2, 3, 4},
    {GameType::Normal, 9, 2, 4, 5},
    {GameType::Normal, 10, 2, 4, 5},
    {GameType::Normal, 1, 3, 2, 3},
    {GameType::Normal, 2, 3, 2, 3},
    {GameType::Normal, 3, 3, 3, 4},
    {GameType::Normal, 6, 3, 3, 4},
    {GameType::Normal, 8, 3, 4, 5},
    {GameType::Normal, 15, 3, 4, 5},
    {GameType::Normal, 1, 4, 2, 3},
    {GameType::Normal, 2, 4, 3, 4},
    {GameType::Normal, 4, 4, 3, 4},
    {GameType::Normal, 5, 4, 4, 5},
    {GameType::Normal, 7, 4, 5, 6},
    {GameType::Normal, 9, 4, 5, 6},
    {GameType::Normal, 10, 4, 4, 6},
    {GameType::Normal, 1, 5, 3, 4},
    {GameType::Normal, 2, 5, 4, 5},
    {GameType::Normal, 3, 5, 4, 6},
    {GameType::Normal, 6, 5, 5, 6},
    {GameType::Normal, 9, 5, 6, 7},
    {GameType::Normal, 11, 5, 6, 7},
    {GameType::Normal, 1, 6, 6, 10},
    {GameType::Normal, 5, 9, 6, 10},
    {GameType::Normal, 10, 10, 6, 10},
    {GameType::Normal, 20, 8, 6, 10},
    {GameType::ChallengeFnish, 1, 1, 5, 8},
    {GameType::ChallengeDestroyObstacles, 9, 4, 5, 8},
    {GameType::ChallengeCollectBalls, 1, 1, 4, 7},
    {GameType::ChallengeSnakeSize, 12, 7, 4, 7},
};

TEST_F(PlatformLayout, ObstacleCountFollowsTheTableByLevelPlatformAndRunKind) {
    for (const CountCase& c : kCountCases) {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type) << ", level " << c.level
                                        << ", platform " << c.platform);
        // Collects the counts that came up over the seeds of this cell.
        std::set<int> seen;
        // A cell with a single possible count needs only a few seeds. A wider one, such as 6 to 9,
        // must show each of its values, so it gets 60 platforms; the seeds are fixed, so the
        // outcome repeats from run to run.
        const int seeds = c.max - c.min > 1 ? 60 : 3;
        for (int seed = 0; seed < seeds; ++seed)
            Build(c.type, c.level, c.platform, 1000 + seed, [&](Platform& platform) {
                const auto pieces = LevelWorld::PiecesOf(platform, AllNormalObstacles());
                // Compares two independent views: the children found in the scene and the
                // platform's own list of what it placed.
                EXPECT_EQ(pieces.size(), platform.placedObstacles.size());
                seen.insert(static_cast<int>(pieces.size()));
                // The number of pick-ups does not depend on level, platform number or run kind.
                EXPECT_EQ(platform.sphereToCollects.size(), 10u);
            });
        std::set<int> expected;
        // max is exclusive: {6, 10} expects 6, 7, 8 and 9. Comparing whole sets then catches a
        // count outside the range as well as one that did not come up.
        for (int n = c.min; n < c.max; ++n) expected.insert(n);
        EXPECT_EQ(seen, expected);
    }
}

TEST_F(PlatformLayout, PickupsAndObstaclesTakeTheirRowsAndLanes) {
    // Keys come from std::round, so they are exact and can be looked up as -1, 0 and 1. A rounded
    // -0.1 gives negative zero, which compares equal to zero and lands in the same entry.
    std::map<float, int> lanes;
    for (int seed = 0; seed < 150; ++seed)
        Build(GameType::Normal, 5, 6, 2000 + seed, [&](Platform& platform) {
            // Ten pick-ups on ten of the twelve rows, indices growing with z.
            std::set<int> pickupRows;
            // Returns from the lambda only, so Build still destroys the platform.
            ASSERT_EQ(platform.sphereToCollects.size(), 10u);
            // Starting below zero lets the first pick-up pass the growth check; from then on each
            // z must exceed the one before.
            float lastZ = -1.0f;
            for (std::size_t i = 0; i < platform.sphereToCollects.size(); ++i) {
                const hoop::SphereToCollect* pickup = platform.sphereToCollects[i];
                EXPECT_EQ(pickup->index, static_cast<int>(i));
                const glm::vec3 p = pickup->transform().localPosition();
                const int row = RowOf(p.z, 0.0f);
                EXPECT_GE(row, Platform::kFirstRow);
                EXPECT_LE(row, Platform::kLastRow);
                EXPECT_GT(p.z, lastZ);
                lastZ = p.z;
                EXPECT_LE(std::abs(p.x), 1.55f);
                EXPECT_EQ(p.y, 0.0f);
                pickupRows.insert(row);
            }
            // Equal to the number of pick-ups, so no two of them share a row.
            EXPECT_EQ(pickupRows.size(), 10u);

            // Obstacles halfway between pick-up rows, one a row, near a lane, as placed.
            std::set<int> obstacleRows;
            for (engine::GameObject* piece : LevelWorld::PiecesOf(platform, {names::kObstacles[0]})) {
                const engine::Transform& t = piece->transform();
                const glm::vec3 p = t.localPosition();
                // Obstacle rows are shifted by kObstacleRowOffset against the pick-up rows, so the
                // same helper serves with that offset taken off first.
                const int row = RowOf(p.z, Platform::kObstacleRowOffset);
                EXPECT_GE(row, Platform::kFirstRow);
                EXPECT_LE(row, Platform::kLastRow);
                EXPECT_TRUE(obstacleRows.insert(row).second) << "two obstacles on row " << row;
                // The sideways jitter of at most 0.2 is well under half a lane, so rounding
                // recovers the lane: x = -0.83 belongs to lane -1 and is 0.17 off it.
                const float lane = std::round(p.x);
                EXPECT_LE(std::abs(lane), 1.0f);
                EXPECT_LE(std::abs(p.x - lane), 0.2f + 1e-5f);
                EXPECT_EQ(p.y, 0.0f);  // not sunk
                // Exact comparison on purpose: in a normal run the piece keeps the identity
                // rotation, with no turn drawn for it.
                EXPECT_EQ(t.localRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
                ++lanes[lane];
            }
        });
    const float total = static_cast<float>(lanes[-1.0f] + lanes[0.0f] + lanes[1.0f]);
    // At 6 to 9 obstacles a platform, 150 platforms give 900 to 1350. The bound makes sure that
    // the shares below rest on a large sample and that the division is not by zero.
    ASSERT_GT(total, 900.0f);
    // The centre lane comes up twice as often as either side.
    EXPECT_NEAR(lanes[0.0f] / total, 0.5f, 0.04f);
    // The three shares follow from weights 1 : 2 : 1. With about 1100 obstacles chance alone moves
    // a share by one or two hundredths, which the margin of 0.04 allows for.
    EXPECT_NEAR(lanes[-1.0f] / total, 0.25f, 0.04f);
    EXPECT_NEAR(lanes[1.0f] / total, 0.25f, 0.04f);
}

struct CapCase {
    GameType type;
    int maxMoving;
    int maxPopping;
};

TEST_F(PlatformLayout, ChallengeRunsCapMovingAndPoppingObstacles) {
    const CapCase cases[] = {{GameType::ChallengeFnish, 2, 2},
                             {GameType::ChallengeSnakeSize, 2, 1},
                             {GameType::ChallengeCollectBalls, 2, 1},
                             {GameType::ChallengeDestroyObstacles, 2, 1}};
    for (const CapCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        int mostMoving = 0;
        int mostPopping = 0;
        // Template names over all seeds of this run kind, used after the loop to show that the
        // caps shut out no kind altogether.
        std::set<std::string> kinds;
        for (int seed = 0; seed < 120; ++seed)
            Build(c.type, 3, 2, 3000 + seed, [&](Platform& platform) {
                // Entry 3 of the obstacle list is the moving kind and entry 4 the popping one, so
                // reordering that list would break this test.
                const int moving =
                    static_cast<int>(LevelWorld::PiecesOf(platform, {names::kObstacles[3]}).size());
                const int popping =
                    static_cast<int>(LevelWorld::PiecesOf(platform, {names::kObstacles[4]}).size());
                EXPECT_LE(moving, c.maxMoving);
                EXPECT_LE(popping, c.maxPopping);
                // The platform's own tallies have to agree with the pieces really standing on it.
                EXPECT_EQ(platform.obstacleMovingCount, moving);
                EXPECT_EQ(platform.obstaclePopCount, popping);
                mostMoving = std::max(mostMoving, moving);
                mostPopping = std::max(mostPopping, popping);
                for (const auto& placed : platform.placedObstacles) kinds.insert(placed.templateName);
            });
        // The caps bind: without them more would come up over this many platforms.
        EXPECT_EQ(mostMoving, c.maxMoving);
        EXPECT_EQ(mostPopping, c.maxPopping);
        EXPECT_EQ(kinds, std::set<std::string>(names::kObstacles.begin(), names::kObstacles.end()));
    }
}

TEST_F(PlatformLayout, ChallengeObstaclesAreSunkAndTurnedExceptTheSquaredOnes) {
    for (int seed = 0; seed < 40; ++seed)
        Build(GameType::ChallengeFnish, 1, 1, 4000 + seed, [&](Platform& platform) {
            for (engine::GameObject* piece : LevelWorld::PiecesOf(platform, AllNormalObstacles())) {
                const engine::Transform& t = piece->transform();
                // The two kinds whose bases square themselves up, told apart by template name.
                const bool squared =
                    piece->name() == names::kObstacles[3] || piece->name() == names::kObstacles[4];
                if (squared) {
                    // The moving and popping bases undo the jitter, the sink and the turn.
                    EXPECT_EQ(t.localPosition().x, 0.0f);
                    EXPECT_EQ(t.localPosition().y, 0.0f);
                    EXPECT_NEAR(glm::angle(t.rotation()), 0.0f, 1e-4f);
                    // Only x, height and turn are reset; z must still lie on an obstacle row.
                    EXPECT_EQ(RowOf(t.localPosition().z, Platform::kObstacleRowOffset) >= Platform::kFirstRow,
                              true);
                    continue;
                }
                // Ordinary pieces may stand up to 0.5 below and 0.1 above the floor. The small
                // extra absorbs float rounding at the ends of the range.
                EXPECT_GE(t.localPosition().y, -0.5f - 1e-5f);
                EXPECT_LE(t.localPosition().y, 0.1f + 1e-5f);
                const float turn = TurnAboutUp(t.localRotation());
                EXPECT_GE(turn, -90.0f - 1e-3f);
                EXPECT_LE(turn, 90.0f + 1e-3f);
            }
        });
}

TEST_F(PlatformLayout, NewObstaclesCohortUsesChessPiecesInNormalRunsOnly) {
    std::set<std::string> chessSeen;
    struct CohortCase {
        std::string cohort;
        GameType type;
        // Serves as the list of permitted names and, by its address, as the mark of the chess case
        // further down.
        const std::vector<std::string>* allowed;
    };
    // A normal run outside the cohort places only the first obstacle kind.
    const std::vector<std::string> standard{names::kObstacles[0]};
    const CohortCase cases[] = {
        {"New obstacles", GameType::Normal, &names::kChessObstacles},
        {"New obstacles", GameType::ChallengeSnakeSize, &names::kObstacles},
        {"new obstacles", GameType::Normal, &standard},  // the cohort name must match exactly
        {"", GameType::Normal, &standard},
    };
    for (const CohortCase& c : cases) {
        SCOPED_TRACE(c.cohort);
        // Has to precede Build, because the cohort decides which list the layout draws from.
        hoop::PublisherServices::SetCohort(c.cohort);
        for (int seed = 0; seed < 25; ++seed)
            Build(c.type, 8, 7, 5000 + seed, [&](Platform& platform) {
                // An empty platform would pass the loop below without checking anything.
                ASSERT_FALSE(platform.placedObstacles.empty());
                // Searches for both sets at once, so a piece from the wrong one is found and
                // reported by name. PiecesOf adds a piece once per matching name, so the two lists
                // must not share a name or the size check would go wrong.
                std::vector<std::string> anyKind = names::kObstacles;
                anyKind.insert(anyKind.end(), names::kChessObstacles.begin(), names::kChessObstacles.end());
                const auto pieces = LevelWorld::PiecesOf(platform, anyKind);
                EXPECT_EQ(pieces.size(), platform.placedObstacles.size());
                for (engine::GameObject* object : pieces) {
                    const engine::Transform* child = &object->transform();
                    const std::string& name = object->name();
                    EXPECT_NE(std::find(c.allowed->begin(), c.allowed->end(), name), c.allowed->end())
                        << name;
                    if (c.allowed == &names::kChessObstacles) {
                        chessSeen.insert(name);
                        // Chess pieces may be turned about the up axis but not tilted, and they
                        // stand on the floor unsunk.
                        EXPECT_FALSE(std::isnan(TurnAboutUp(child->rotation())));
                        EXPECT_EQ(child->localPosition().y, 0.0f);
                    }
                }
            });
    }
    // The membership check above admits only names from the chess list, so equal sizes mean that
    // each chess piece came up at least once.
    EXPECT_EQ(chessSeen.size(), names::kChessObstacles.size());
}

}  // namespace
