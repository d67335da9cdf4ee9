/*
 * Compares the piece lists that PlatformPieces keeps between frames with a fresh walk of the
 * object tree. Each step changes the tree, calls Follow on the platform's root and then expects
 * the same components in the same order from both. One PlatformPieces object lives through a whole
 * test, so each step starts from the lists the previous one left behind. The second test also
 * counts walks, to show that an unchanged platform costs none.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/PlatformPieces.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "level/Booster.h"
#include "level/Obstacle.h"
#include "level/ObstacleGap.h"
#include "support/TestScene.h"

namespace {

using app::PlatformPieces;
using engine::GameObject;

// What a fresh walk of the active tree finds, the way the bot used to look every frame.
template <class T>
std::vector<engine::Component*> Walked(GameObject& root) {
    // The search needs a vector of the exact type. The result is copied into base pointers so that
    // lists of any kind compare directly with those from Kept.
    std::vector<T*> found;
    root.GetComponentsInChildren<T>(found);
    return {found.begin(), found.end()};
}

// The kept lists may include pieces that are hidden at the moment, while a walk finds only active
// ones. Filtering here makes the two comparable and keeps the order, which the vector comparison
// checks too.
std::vector<engine::Component*> Kept(const PlatformPieces& pieces, PlatformPieces::Kind kind) {
    std::vector<engine::Component*> active;
    for (const PlatformPieces::Piece& piece : pieces.pieces(kind))
        if (piece.item->gameObject().activeInHierarchy()) active.push_back(piece.item);
    return active;
}

class PlatformPiecesTest : public ::testing::Test {
  protected:
    GameObject* Place(GameObject& parent, const std::string& name) {
        return scene.CreateObject(name, &parent.transform());
    }
    // Follows `root` and checks every kept list, and the renderer each piece shows, against a walk.
    void ExpectSameAsWalk(GameObject& root, const std::string& after) {
        // Follow has to come before any list is read, since it is what brings the lists up to date
        // with the tree.
        pieces.Follow(root);
        EXPECT_EQ(Kept(pieces, PlatformPieces::Obstacles), Walked<hoop::Obstacle>(root)) << after;
        EXPECT_EQ(Kept(pieces, PlatformPieces::Gaps), Walked<hoop::ObstacleGap>(root)) << after;
        EXPECT_EQ(Kept(pieces, PlatformPieces::Boosters), Walked<hoop::Booster>(root)) << after;
        for (const PlatformPieces::Piece& piece : pieces.pieces(PlatformPieces::Obstacles)) {
            if (!piece.item->gameObject().activeInHierarchy()) continue;
            // The expected renderer is searched for anew each time, so a remembered one that has
            // since been hidden would be noticed.
            EXPECT_EQ(PlatformPieces::Shown(piece),
                      piece.item->gameObject().GetComponentInChildren<engine::MeshRenderer>())
                << after << ": " << piece.item->gameObject().name();
        }
    }

    // Declared before `pieces` and so destroyed after it, because the kept pieces refer to
    // components of this scene.
    engine::Scene scene;
    PlatformPieces pieces;
};

TEST_F(PlatformPiecesTest, KeptPiecesFollowEveryChangeOfThePlatform) {
    GameObject* platform = scene.CreateObject("platform");
    GameObject* row = Place(*platform, "row");
    GameObject* block = Place(*row, "block");
    block->AddComponent<hoop::Obstacle>();
    // The block gets two renderers, so that hiding the first must move the shown one on to the
    // second.
    GameObject* look = Place(*block, "look");
    look->AddComponent<engine::MeshRenderer>();
    GameObject* lookAlso = Place(*block, "look also");
    lookAlso->AddComponent<engine::MeshRenderer>();
    Place(*platform, "gap")->AddComponent<hoop::ObstacleGap>();
    GameObject* pad = Place(*platform, "pad");
    pad->AddComponent<hoop::Booster>();
    // Set by one of the changes below and destroyed by a later one, so those two must stay in that
    // order.
    GameObject* lateBlock = nullptr;

    // The changes build on each other and none is undone automatically. Each name ends up in the
    // failure message, to tell which step broke the match.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"nothing", [] {}},
        {"a block placed", [&] { Place(*platform, "block 2")->AddComponent<hoop::Obstacle>(); }},
        {"a block added to an existing object", [&] { pad->AddComponent<hoop::Obstacle>(); }},
        {"a block placed before the row",
         [&] {
             // This block gets its component before it joins the platform, so the only sign of it
             // is a change of parent. Taking the row off and hanging it back then puts the row
             // behind the new block, which changes the expected order.
             lateBlock = scene.CreateObject("late block");
             lateBlock->AddComponent<hoop::Obstacle>();
             lateBlock->transform().SetParent(&platform->transform());
             row->transform().SetParent(nullptr);
             row->transform().SetParent(&platform->transform());
         }},
        {"its first look hidden", [&] { look->SetActive(false); }},
        {"both looks hidden", [&] { lookAlso->SetActive(false); }},
        {"the looks back",
         [&] {
             look->SetActive(true);
             lookAlso->SetActive(true);
         }},
        {"a block hidden", [&] { block->SetActive(false); }},
        {"the block's row hidden and the block shown",
         [&] {
             // The block's own flag is on again, but its row is off, so it still must not be
             // listed. Looking only at a piece's own flag would fail here.
             block->SetActive(true);
             row->SetActive(false);
         }},
        {"the row back", [&] { row->SetActive(true); }},
        {"a block destroyed",
         [&] {
             // The scene steps one frame after Destroy, before the lists are compared.
             scene.Destroy(lateBlock);
             testing_support::StepFrames(scene, 1);
         }},
        {"the whole platform hidden", [&] { platform->SetActive(false); }},
        {"the platform back", [&] { platform->SetActive(true); }},
    };
    for (const auto& [name, change] : changes) {
        change();
        ExpectSameAsWalk(*platform, name);
    }
    // Left are the first block, "block 2" and the one added to the pad, while the late block is
    // gone. Two empty lists would also have matched at every step, and this count rules that out.
    EXPECT_EQ(Kept(pieces, PlatformPieces::Obstacles).size(), 3u) << "the fixture exercised nothing";
}

TEST_F(PlatformPiecesTest, ARebuiltOrAnotherPlatformIsWalkedAfreshAndAnUnchangedOneIsNot) {
    GameObject* first = scene.CreateObject("first");
    Place(*first, "block")->AddComponent<hoop::Obstacle>();
    ExpectSameAsWalk(*first, "first platform");
    // Taken after the first Follow, which had to walk. Five stepped frames with a Follow each must
    // then leave the count where it is.
    const std::uint64_t walks = pieces.walks();
    for (int frame = 0; frame < 5; ++frame) {
        testing_support::StepFrames(scene, 1);
        pieces.Follow(*first);
    }
    EXPECT_EQ(pieces.walks(), walks) << "an unchanged platform is not walked again";

    GameObject* second = scene.CreateObject("second");
    Place(*second, "gap")->AddComponent<hoop::ObstacleGap>();
    ExpectSameAsWalk(*second, "the next platform");
    EXPECT_TRUE(pieces.pieces(PlatformPieces::Obstacles).empty()) << "nothing of the first is kept";

    // The first platform taken apart and laid out again, as a new attempt does.
    for (engine::Transform* child : std::vector<engine::Transform*>(first->transform().children()))
        scene.Destroy(&child->gameObject());
    // The old children have to be gone before the new ones are placed, so that the platform holds
    // only the new layout.
    testing_support::StepFrames(scene, 1);
    Place(*first, "new block")->AddComponent<hoop::Obstacle>();
    Place(*first, "new pad")->AddComponent<hoop::Booster>();
    // The pieces followed the second platform last, so coming back to the first must not bring up
    // its old lists.
    ExpectSameAsWalk(*first, "the first platform rebuilt");
    ASSERT_EQ(pieces.pieces(PlatformPieces::Obstacles).size(), 1u);
    // The old layout had exactly one obstacle as well, so the count alone could not tell a stale
    // list from a new one. The name does.
    EXPECT_EQ(pieces.pieces(PlatformPieces::Obstacles)[0].item->gameObject().name(), "new block");
}

}  // namespace
