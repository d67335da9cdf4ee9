/*
 * Lays out a platform's contents from random draws. On the first frame Start tints the floor and
 * ramp, then SpawnNormal picks rows and hands positions to CreateSphereToCollect and
 * CreateObstacle, which spawn templates by name through Place. The game type, level, platform
 * number and colour come from GameStats, so they must be set before Start runs. Placing a gap also
 * cuts the floor, which is rebuilt from a growing list of holes.
 */
#include "level/Platform.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/GameStats.h"
#include "engine/physics/BoxCollider.h"
#include "engine/random/Random.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "level/ObstacleGap.h"
#include "level/SphereToCollect.h"
#include "services/PublisherServices.h"

namespace hoop {

namespace {

glm::quat TurnAboutUp(float degrees) {
    return engine::Transform::FromEuler({0.0f, degrees, 0.0f});
}

glm::quat TurnAboutSideways(float degrees) {
    return engine::Transform::FromEuler({degrees, 0.0f, 0.0f});
}

// The obstacle count range (min, max) of a normal run, by platform (1..5, then "later") and by
// level column (<= 1, 2, 3-4, 5-6, 7-9, >= 10).
constexpr std::array<std::array<std::array<int, 2>, 6>, 5> kNormalCounts{{
    {{{0, 0}, {0, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 3}}},
    {{{1, 1}, {2, 2}, {2, 3}, {3, 3}, {4, 5}, {4, 5}}},
    {{{2, 2}, {2, 3}, {3, 3}, {3, 4}, {4, 4}, {4, 5}}},
    {{{2, 3}, {3, 3}, {3, 4}, {4, 5}, {5, 5}, {4, 6}}},
    {{{3, 4}, {4, 5}, {4, 6}, {5, 6}, {6, 6}, {6, 7}}},
}};
// The integer Range leaves out its upper bound, as the index draws below rely on, so {6, 10} gives
// 6 to 9 obstacles.
constexpr std::array<int, 2> kLaterPlatformCount{6, 10};

int LevelColumn(int level) {
    if (level <= 1) return 0;
    if (level == 2) return 1;
    if (level <= 4) return 2;
    if (level <= 6) return 3;
    if (level <= 9) return 4;
    return 5;
}

// The sideways lanes of the normal layout; the centre lane comes up twice as often.
constexpr std::array<float, 4> kLanes{-1.0f, 0.0f, 0.0f, 1.0f};

// Indices into obstacleTemplates, so the order in which the platform template fills that list must
// match them.
constexpr int kMovingEntry = 3;
constexpr int kPopEntry = 4;
constexpr int kMovingLimit = 1;  // with more than this many placed, a moving obstacle is drawn again

}  // namespace

void Platform::Start() {
    UpdateColor();
    SpawnNormal();
    started_ = true;
}

void Platform::UpdateColor() {
    if (ground && ground->material()) ground->material()->SetColor(GameStats::color);
    if (jump && jump->material()) {
        // The ramp keeps the floor's hue and saturation but loses 0.15 of brightness, so 0.9
        // becomes 0.75.
        glm::vec3 hsv = engine::Color::ToHsv(GameStats::color);
        hsv.z -= 0.15f;
        jump->material()->SetColor(engine::Color::FromHsv(hsv.x, hsv.y, hsv.z, 1.0f));
    }
}

// Pick-ups and obstacles draw from separate copies of the twelve rows, so a row can hold both; the
// offset keeps them apart along z. Row 3 gives a pick-up at z = 7.5 and an obstacle at 8.75.
void Platform::SpawnNormal() {
    engine::Random& random = engine::Random::Shared();
    std::vector<int> pickupRows;
    for (int row = kFirstRow; row <= kLastRow; ++row) pickupRows.push_back(row);
    std::vector<int> obstacleRows = pickupRows;

    // Twelve rows less two leave ten, exactly kPickupCount, so the index in the next loop stays in
    // range; change the row limits, the count and this number together. Erasing keeps the order,
    // so pick-up 0 has the lowest z.
    for (int n = 0; n < 2; ++n)
        pickupRows.erase(pickupRows.begin() + random.Range(0, static_cast<int>(pickupRows.size())));
    for (int i = 0; i < kPickupCount; ++i) {
        const float x = random.Range(-kPickupHalfSpread, kPickupHalfSpread);
        CreateSphereToCollect(
            {x, 0.0f, kRowSpacing * static_cast<float>(pickupRows[static_cast<std::size_t>(i)])}, i);
    }

    const int count = RandomObstacleCount();
    for (int n = 0; n < count; ++n) {
        if (obstacleRows.empty()) break;
        const int j = random.Range(0, static_cast<int>(obstacleRows.size()));
        const float z =
            kRowSpacing * static_cast<float>(obstacleRows[static_cast<std::size_t>(j)]) + kObstacleRowOffset;
        // A used row is removed, so no two obstacles of this layout share one.
        obstacleRows.erase(obstacleRows.begin() + j);
        const float lane = kLanes[static_cast<std::size_t>(random.Range(0, static_cast<int>(kLanes.size())))];
        const float x = lane + random.Range(-kLaneJitter, kLaneJitter);
        CreateObstacle({x, 0.0f, z});
    }
}

int Platform::RandomObstacleCount() const {
    engine::Random& random = engine::Random::Shared();
    switch (GameStats::type) {
        case GameType::ChallengeFnish:
        case GameType::ChallengeDestroyObstacles:
            return random.Range(5, 8);
        case GameType::ChallengeCollectBalls:
        case GameType::ChallengeSnakeSize:
            return random.Range(4, 7);
        case GameType::Normal:
            break;
    }
    const int platform = GameStats::spawnCounter;
    // Platform 3 at level 5 reads row 2, column 3, which is {3, 4}, and so gets 3 obstacles.
    // Platform numbers outside 1 to 5, zero included, use the later count.
    const std::array<int, 2> range =
        platform >= 1 && platform <= static_cast<int>(kNormalCounts.size())
            ? kNormalCounts[static_cast<std::size_t>(platform - 1)]
                           [static_cast<std::size_t>(LevelColumn(GameStats::level))]
            : kLaterPlatformCount;
    return random.Range(range[0], range[1]);
}

// Spawn takes a world position, so the local one is converted first; setting it again as the local
// position pins the piece to exactly the requested point. The result can be null, which callers
// check.
engine::GameObject* Platform::Place(const std::string& templateName, const glm::vec3& localPosition) {
    engine::GameObject* piece = scene().Spawn(templateName, transform().TransformPoint(localPosition),
                                              transform().rotation(), &transform());
    if (piece) piece->transform().SetLocalPosition(localPosition);
    return piece;
}

void Platform::PlaceSunkAndTurned(const std::string& templateName, const glm::vec3& position) {
    engine::Random& random = engine::Random::Shared();
    engine::GameObject* piece = Place(templateName, position);
    // The draw is subtracted, so a piece ends up anywhere from 0.1 above to 0.5 below the given
    // height. This draw and the turn happen even without a piece, so a failed spawn does not
    // change how many random values are used here.
    const glm::vec3 sunk(position.x, position.y - random.Range(-0.1f, 0.5f), position.z);
    if (piece) piece->transform().SetLocalPosition(sunk);
    const float turn = random.Range(-90.0f, 90.0f);
    if (piece) piece->transform().SetLocalRotation(TurnAboutUp(turn));
    RecordObstacle(piece, sunk);
}

void Platform::RecordObstacle(const engine::GameObject* piece, const glm::vec3& localPosition) {
    if (piece) placedObstacles.push_back({piece->name(), localPosition.x, localPosition.z});
}

void Platform::CreateObstacle(const glm::vec3& position) {
    engine::Random& random = engine::Random::Shared();
    if (GameStats::type != GameType::Normal) {
        if (obstacleTemplates.empty()) return;
        // Both limits are tested before counting, so a limit of 1 lets two through and a limit of
        // 0 lets one. Entry 0 has no limit, so the retries always have something left to draw.
        const int popLimit = GameStats::type == GameType::ChallengeFnish ? 1 : 0;
        int a = 0;
        for (;;) {
            a = random.Range(0, static_cast<int>(obstacleTemplates.size()));
            if (a == kMovingEntry) {
                if (obstacleMovingCount > kMovingLimit) continue;
                ++obstacleMovingCount;
            } else if (a == kPopEntry) {
                if (obstaclePopCount > popLimit) continue;
                ++obstaclePopCount;
            }
            break;
        }
        PlaceSunkAndTurned(obstacleTemplates[static_cast<std::size_t>(a)], position);
        return;
    }
    if (PublisherServices::GetPlayerCohort() == kNewObstaclesCohort) {
        if (obstacleChessTemplates.empty()) return;
        const int entry = random.Range(0, static_cast<int>(obstacleChessTemplates.size()));
        const std::string& name = obstacleChessTemplates[static_cast<std::size_t>(entry)];
        engine::GameObject* piece = Place(name, position);
        const float turn = random.Range(0.0f, 360.0f);
        // This sets the world rotation, where PlaceSunkAndTurned sets the local one, so the
        // platform's own turn is not added to the angle.
        if (piece) piece->transform().SetRotation(TurnAboutUp(turn));
        RecordObstacle(piece, position);
        return;
    }
    if (obstacleTemplates.empty()) return;
    RecordObstacle(Place(obstacleTemplates.front(), position), position);
}

void Platform::CreateSphereToCollect(const glm::vec3& position, int index) {
    engine::GameObject* piece = Place(diamondTemplate, position);
    if (piece) placedPickups.push_back({index, position.x, position.z});
    SphereToCollect* pickup = piece ? piece->GetComponent<SphereToCollect>() : nullptr;
    if (!pickup) return;
    pickup->index = index;
    sphereToCollects.push_back(pickup);
}

void Platform::Explode() {
    scene().Destroy(&gameObject(), 1.0f);
}

void Platform::SpawnLabyrinth() {
    engine::Random& random = engine::Random::Shared();
    const float a = random.Range(-1.0f, 1.0f);
    const float f = random.Range(0.25f, 0.5f);
    const float g = random.Range(0.25f, 0.75f);
    int count = 0;
    for (int i = 10; i <= 70; ++i) {
        const float fi = static_cast<float>(i);
        // The corridor's centre follows a sine wave about a, held to 1.75 on either side, while z
        // runs from 5 to 35 in steps of 0.5.
        const glm::vec3 p(std::clamp(a + std::sin(f * g * (a + fi)), -1.75f, 1.75f), 0.0f, 0.5f * fi);
        if (i % 8 == 0) CreateSphereToCollect(p, count++);
        // A funnel into the corridor, then its steady width.
        const float w = i <= 19 ? 2.8f - 0.2f * (fi - 10.0f) : 0.75f;
        // A wall piece is left out where it would stand 2 or more from the middle: with p.x = 1.5
        // and w = 0.75 the right one, at 2.25, is dropped and the left one stands at 0.75.
        if (p.x + w < 2.0f) CreateSmallObstacle({p.x + w, 0.0f, p.z});
        if (p.x - w > -2.0f) CreateSmallObstacle({p.x - w, 0.0f, p.z});
    }
}

void Platform::CreateSmallObstacle(const glm::vec3& position) {
    engine::GameObject* piece = Place(obstacleLabyrinthTemplate, position);
    const glm::vec3 sunk(position.x, position.y - engine::Random::Shared().Range(-0.1f, 0.5f), position.z);
    if (piece) piece->transform().SetLocalPosition(sunk);
    RecordObstacle(piece, sunk);
}

void Platform::CreateBooster(const glm::vec3& position) {
    // Just z is taken from the caller. At this height the pad, set 0.08 lower and 0.05 thick, has
    // its underside 0.005 above the floor.
    const glm::vec3 at(engine::Random::Shared().Range(-1.4f, 1.4f), 0.11f, position.z);
    engine::GameObject* piece = Place(boosterTemplate, at);
    // Lying flat on the floor.
    if (piece) piece->transform().SetLocalRotation(TurnAboutSideways(-90.0f));
}

void Platform::CreateMovingObstacle(const glm::vec3& position) {
    if (obstacleTemplates.empty()) return;
    engine::Random& random = engine::Random::Shared();
    const int count = static_cast<int>(obstacleTemplates.size());
    // Draws from the last two entries, the moving and popping ones in a list of five; max keeps a
    // list with a single entry valid. The limits in CreateObstacle do not apply here.
    const int entry = random.Range(std::max(0, count - 2), count);
    PlaceSunkAndTurned(obstacleTemplates[static_cast<std::size_t>(entry)], position);
}

void Platform::CreateAxeObstacle(const glm::vec3& position) {
    RecordObstacle(Place(obstacleAxeTemplate, position), position);
}

void Platform::CreateGapObstacle(const glm::vec3& position) {
    engine::GameObject* gap = Place(obstacleGapTemplate, position);
    RecordObstacle(gap, position);
    if (gap) OpenFloorUnder(*gap);
}

void Platform::OpenFloorUnder(engine::GameObject& gap) {
    if (!ground || !ground->mesh()) return;
    auto* trigger = gap.GetComponent<engine::BoxCollider>();
    if (!trigger) return;
    if (!floorAreaKnown_) {
        // Read once, before the first cut: BuildFloor swaps in a mesh of the remaining pieces,
        // whose bounds can be smaller when a hole reaches the edge.
        const engine::Mesh& slab = *ground->mesh();
        floorArea_ = {{slab.boundsMin().x, slab.boundsMin().z}, {slab.boundsMax().x, slab.boundsMax().z}};
        floorThickness_ = slab.boundsMax().y - slab.boundsMin().y;
        floorAreaKnown_ = true;
    }
    // The trigger's footprint, in the ground's space, opened by the margin on every side.
    const engine::Transform& gapNode = gap.transform();
    const engine::Transform& groundNode = ground->transform();
    const glm::vec3 half = trigger->size() * 0.5f;
    // Starts inside out, so the first corner sets both ends. The result lies along the ground's
    // axes: a 1 by 1 trigger turned 45 degrees gives about 1.41 by 1.41 before the margin.
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f}) {
            const glm::vec3 corner = trigger->center() + glm::vec3(sx, 0.0f, sz) * half;
            const glm::vec3 local = groundNode.InverseTransformPoint(gapNode.TransformPoint(corner));
            lo = glm::min(lo, glm::vec2(local.x, local.z));
            hi = glm::max(hi, glm::vec2(local.x, local.z));
        }
    const glm::vec2 margin(ObstacleGap::kHoleMargin);
    // Each rebuild starts from the uncut slab, so it needs the whole list; passing just the new
    // hole would close the earlier ones.
    floorHoles_.push_back({lo - margin, hi + margin});
    BuildFloor(*ground, floorArea_, floorThickness_, floorHoles_);
}

}  // namespace hoop
