/*
 * Checks where a ring puts its gems and how its plus label appears and fades. The fixture
 * registers a tiny trigger sphere under the name "Gem", and GemSpots later finds the spawned gems
 * by that same name. The placement tests spawn a ring, step once, hold it still, put a block in
 * the disc's frame and only then call SpawnGems, so the block is there to be avoided. Spots are
 * compared in the disc's local frame, which keeps the ring's tilt and position out of the numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "RingWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/TextLabel.h"

namespace {

using hoop::GameStats;
using testing_support::RingWorld;

// Shared by the collider and the spacing check: clearance to a gem's surface is the distance
// between centres less this radius, so two centres must be kGemClearance + 0.05 apart.
constexpr float kGemRadius = 0.05f;

void BuildTinyGem(engine::GameObject& root) {
    root.SetLayer(hoop::layers::kObstacle);
    root.AddComponent<engine::SphereCollider>(kGemRadius)->SetTrigger(true);
}

class RingGems : public RingWorld {
  protected:
    RingGems() { scene.templates().Register("Gem", BuildTinyGem); }

    // A layer-9 block in the disc's frame, centred over the hole at the gems' height.
    void Block(hoop::Rings& rings, float halfWidth) {
        // Parented to the disc, so the local position below is in the same frame as the gems'
        // spots.
        engine::GameObject* block = scene.CreateObject("Block", rings.ring);
        block->SetLayer(hoop::layers::kObstacle);
        block->transform().SetLocalPosition({0.0f, 1.9f, 0.0f});
        // The box takes full sizes, not halves: a height of 0.4 centred at 1.9 spans the 1.7 to
        // 2.1 that DistanceToBlock assumes.
        block->AddComponent<engine::BoxCollider>(glm::vec3(2.0f * halfWidth, 0.4f, 2.0f * halfWidth));
    }
    // The gems under `ring`, as local spots.
    static std::vector<glm::vec3> GemSpots(hoop::Rings& rings) {
        std::vector<glm::vec3> spots;
        // Direct children alone are looked at, so gems in the template's own holder are not
        // counted.
        for (engine::Transform* child : rings.ring->children())
            if (child->gameObject().name() == "Gem") spots.push_back(child->localPosition());
        return spots;
    }
};

// Distance from a point to the block's box (x and z within +-half, y within 1.7..2.1).
float DistanceToBlock(const glm::vec3& p, float half) {
    const glm::vec3 lo(-half, 1.7f, -half), hi(half, 2.1f, half);
    // On each axis the larger difference is positive only outside the box, and clamping at zero
    // drops the other axes. With half 0.4, the point (1, 1.9, 0) gives (0.6, 0, 0) and so 0.6; a
    // point inside gives 0.
    return glm::length(glm::max(glm::max(lo - p, p - hi), glm::vec3(0.0f)));
}

TEST_F(RingGems, GemsKeepClearOfLayerNineShapesAboveTheDisc) {
    const float half = 0.4f;
    int gems = 0, clear = 0;
    for (int seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        engine::Random::Shared().Seed(static_cast<std::uint64_t>(seed));
        hoop::Rings* rings = SpawnRing("Ring0");
        Step();
        Still(*rings);
        Block(*rings, half);
        rings->SpawnGems();
        const std::vector<glm::vec3> spots = GemSpots(*rings);
        ASSERT_EQ(spots.size(), static_cast<std::size_t>(hoop::Rings::kGemCount));
        for (std::size_t i = 0; i < spots.size(); ++i) {
            const glm::vec3& p = spots[i];
            EXPECT_FLOAT_EQ(p.y, 1.9f);
            EXPECT_LE(std::hypot(p.x, p.z), 2.0f + 1e-4f) << "within twice the unit circle";
            bool ok = DistanceToBlock(p, half) >= hoop::Rings::kGemClearance;
            // A gem is compared with the earlier ones only, as later ones did not exist when its
            // spot was picked.
            for (std::size_t j = 0; j < i; ++j)
                ok = ok && glm::distance(p, spots[j]) >= hoop::Rings::kGemClearance + kGemRadius;
            ++gems;
            clear += ok;
        }
        // Every seed gets a ring and block of its own; the step lets the destruction take effect
        // before the next spawn.
        scene.Destroy(&rings->gameObject());
        Step();
    }
    // Only a tenth try, taken unchecked, may land near a shape; that takes nine misses in a row.
    EXPECT_GE(clear, gems - 2) << clear << " of " << gems;
}

TEST_F(RingGems, WithNoRoomLeftTheTenthTryIsTakenAnyway) {
    hoop::Rings* rings = SpawnRing("Ring2");
    Step();
    Still(*rings);
    // A half width of 3 covers the whole circle of radius 2 that spots are drawn from, so no try
    // can be clear of the block.
    Block(*rings, 3.0f);
    rings->SpawnGems();
    const std::vector<glm::vec3> spots = GemSpots(*rings);
    EXPECT_EQ(spots.size(), static_cast<std::size_t>(hoop::Rings::kGemCount));
    ASSERT_NE(rings->gems, nullptr) << "the template's own gems sit in their holder";
    EXPECT_EQ(rings->gems->transform().childCount(), 2u);
}

TEST_F(RingGems, CreateGemPlacesOneUnderTheDisc) {
    hoop::Rings* rings = SpawnRing("Ring1");
    Step();
    rings->CreateGem({1.0f, 2.0f, 0.5f});
    const std::vector<glm::vec3> spots = GemSpots(*rings);
    ASSERT_EQ(spots.size(), 1u);
    EXPECT_LT(glm::distance(spots[0], glm::vec3(1.0f, 2.0f, 0.5f)), 1e-4f);
}

TEST_F(RingGems, ThePlusLabelRisesOverTheRingAndFades) {
    engine::GameObject* cameraObject = scene.CreateObject("Camera");
    // The label becomes a child of the camera, so a camera has to exist before ShowPlus is called.
    cameraObject->transform().SetPosition({0.0f, 2.5f, 30.0f});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    GameStats::combo = 3;
    hoop::Rings* rings = SpawnRing("Ring0");
    Step();
    rings->ShowPlus(0.75f);
    ASSERT_EQ(camera->transform().childCount(), 1u);
    engine::Transform& label = *camera->transform().GetChild(0);
    auto* text = label.gameObject().GetComponent<engine::TextLabel>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "+3");
    EXPECT_FLOAT_EQ(text->alpha(), 1.0f);
    EXPECT_LT(glm::distance(label.position(), glm::vec3(0.75f, 4.0f, testing_support::kRingSpawn.z - 0.5f)),
              1e-4f);
    EXPECT_EQ(label.localScale(), glm::vec3(0.0f));
    StepSeconds(0.35f);
    EXPECT_NEAR(label.localScale().x, 1.0f, 1e-3f);
    // The label starts at y 4 and rises by 2, so 5.5 leaves half a unit for the overshoot and
    // settling.
    EXPECT_GT(label.position().y, 5.5f) << "out-back rise of 2";
    StepSeconds(0.5f);
    EXPECT_NEAR(label.localScale().x, 1.5f, 1e-3f);
    EXPECT_NEAR(text->alpha(), 0.0f, 1e-3f);
    // The id is taken while the label is alive, because by 1.05 s the object behind the reference
    // is gone.
    const std::uint32_t id = label.gameObject().id();
    StepSeconds(0.2f);
    EXPECT_FALSE(scene.IsAlive(id));
}

}  // namespace
