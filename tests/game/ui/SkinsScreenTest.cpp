/*
 * Opens the skins screen in a test world, works it by tapping named buttons, and checks which
 * looks are locked, what gets stored and when the run changes its look. The choice is held by Main
 * from the tap on, while the ball and backdrop of the run are read after the Back button. Levels,
 * diamonds and the publisher's video answer are set before the tap that depends on them, because
 * the screen works out its locks as it opens. Tests about events open the trace before acting and
 * read it through a helper that closes it, so reading comes last.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/GameLook.h"
#include "engine/canvas/UIBall.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/render/Material.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/trace/Trace.h"
#include "game/ui/ScreenWorld.h"
#include "support/TempDir.h"
#include "ui/BackgroundButton.h"
#include "ui/BossBar.h"
#include "ui/SkinsButton.h"
#include "ui/SkinsUI.h"
#include "ui/UnlockTable.h"

namespace {

using hoop::BackgroundButton;
using hoop::Main;
using hoop::SkinsButton;
using hoop::SkinsUI;
using testing_support::ScreenWorld;
using testing_support::TempDir;
using testing_support::WorldOptions;

// These indices address the buttons, the look tables and the run's materials alike, and they also
// build tap names, so 6 becomes "Skin6". Reordering a table means changing them too.
constexpr int kBerry = 3;   // skin from level 5
constexpr int kGrape = 5;   // skin for a video
constexpr int kCoal = 6;    // skin from level 12
constexpr int kLagoon = 2;  // backdrop from level 7
constexpr int kNight = 3;   // backdrop for a video

// The reference belongs to the world passed in, so it must not be used after that world is gone.
SkinsUI& Screen(ScreenWorld& world) {
    return *world.ui().skins->GetComponent<SkinsUI>();
}
// The checked at() makes a missing button throw instead of reading past the list. A negative index
// turns into a huge unsigned one and throws as well.
SkinsButton& Skin(ScreenWorld& world, int i) {
    return *Screen(world).buttons.at(static_cast<std::size_t>(i));
}
BackgroundButton& Backdrop(ScreenWorld& world, int i) {
    return *Screen(world).bgButtons.at(static_cast<std::size_t>(i));
}
// A null part counts as not shown, so a missing part passes an EXPECT_FALSE and fails an
// EXPECT_TRUE. The flag read is the object's own.
bool Shown(const engine::Component* part) {
    return part && part->gameObject().activeSelf();
}
bool Shown(const engine::GameObject* part) {
    return part && part->activeSelf();
}

// Leaving and entering again makes the screen work out locks, tints and the open tab afresh. Back
// also hands the chosen looks to the run. A failed ASSERT here ends this helper alone, and the
// calling test goes on.
void Reopen(ScreenWorld& world) {
    ASSERT_TRUE(world.Tap("SkinsBack"));
    ASSERT_TRUE(world.Tap("SkinsButton"));
}

// Closes the trace first so that the file is complete when it is read; later events no longer
// reach it, hence the call after the last tap. The matching events come back in file order. A file
// that cannot be opened gives an empty list, which the callers' size checks catch, and a line that
// is not JSON throws.
std::vector<nlohmann::json> TraceLines(const std::string& path, const std::string& event) {
    engine::Trace::Instance().Close();
    std::ifstream in(path);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) {
        nlohmann::json j = nlohmann::json::parse(line);
        if (j["ev"] == event) lines.push_back(j);
    }
    return lines;
}

TEST(SkinsScreen, TheTableSpreadsTwelveSkinsAndSixBackdropsOverThirtyLevelsWithAFewForAVideo) {
    // Looks and conditions are paired by index, so lists of unequal length would leave a look
    // without its condition. The test stops here in that case.
    ASSERT_EQ(hoop::SkinUnlocks().size(), hoop::BallSkins().size());
    ASSERT_EQ(hoop::BackdropUnlocks().size(), hoop::Backdrops().size());
    EXPECT_GE(hoop::BallSkins().size(), 10u);
    EXPECT_GE(hoop::Backdrops().size(), 6u);
    // Both tables feed the same two counters, so the two or three videos allowed are for skins and
    // backdrops together. A video choice has a negative level and can't raise the highest, which
    // starts at 0.
    int videos = 0, highest = 0;
    for (const auto* table : {&hoop::SkinUnlocks(), &hoop::BackdropUnlocks()}) {
        EXPECT_EQ(table->front().levelUnlocked, 0) << "the first look is everybody's";
        for (const hoop::Unlock& u : *table) {
            if (u.levelUnlocked < 0) {
                ++videos;
                EXPECT_GT(u.diamonds, 0) << "a video choice has its price in diamonds";
            }
            highest = std::max(highest, u.levelUnlocked);
        }
    }
    EXPECT_GE(videos, 2);
    EXPECT_LE(videos, 3);
    EXPECT_EQ(highest, 30);
}

// Compares every pair once by starting the inner index just after the outer one, which also keeps
// a look from being compared with itself.
TEST(SkinsScreen, EachSkinAndBackdropLooksItsOwn) {
    const auto& skins = hoop::BallSkins();
    for (std::size_t i = 0; i < skins.size(); ++i)
        for (std::size_t j = i + 1; j < skins.size(); ++j) {
            // Two skins count as the same only if pattern, colour and emission all agree, with
            // less than 0.05 between them in each channel. Reds of 0.50 and 0.54 are too close on
            // their own, while a gap of 0.06 in one channel is enough to tell the skins apart.
            const bool same =
                glm::all(glm::lessThan(glm::abs(skins[i].color - skins[j].color), glm::vec4(0.05f))) &&
                skins[i].pattern == skins[j].pattern &&
                glm::all(glm::lessThan(glm::abs(skins[i].emission - skins[j].emission), glm::vec3(0.05f)));
            EXPECT_FALSE(same) << skins[i].name << " and " << skins[j].name;
        }
    const auto& backdrops = hoop::Backdrops();
    for (std::size_t i = 0; i < backdrops.size(); ++i)
        for (std::size_t j = i + 1; j < backdrops.size(); ++j) {
            // Stricter than for skins: no two backdrops may share their scenery, whatever their
            // fog.
            EXPECT_NE(backdrops[i].scenery, backdrops[j].scenery) << backdrops[i].name;
            // The distance is taken over the whole colour. A gap of 0.06 in one channel is too
            // little, but 0.06 in three gives about 0.104 and passes.
            EXPECT_GT(glm::length(backdrops[i].fog - backdrops[j].fog), 0.1f)
                << "each has its own fog colour";
        }
}

TEST(SkinsScreen, ASkinOfLevelFiveIsLockedAtFourWithItsConditionAndAvailableAtFive) {
    struct Case {
        int level;
        bool locked;
    };
    // Level 4 is the last one locked and 5 the first one open, so a comparison that is off by one
    // fails in one of the two cases. Both get a new world, with the level set before the screen
    // opens.
    for (const Case c : {Case{4, true}, Case{5, false}}) {
        SCOPED_TRACE(c.level);
        WorldOptions options;
        options.level = c.level;
        ScreenWorld world(options);
        ASSERT_TRUE(world.Tap("SkinsButton"));
        SkinsButton& berry = Skin(world, kBerry);
        ASSERT_EQ(berry.levelUnlocked, 5);
        EXPECT_EQ(berry.isLocked, c.locked);
        // The parts change in two groups. Locked shows padlock, title and plate; available but not
        // selected shows ball and frame.
        EXPECT_EQ(Shown(berry.padlock), c.locked);
        EXPECT_EQ(Shown(berry.title), c.locked);
        EXPECT_EQ(Shown(berry.sphere), !c.locked) << "the ball shows once it can be chosen";
        EXPECT_EQ(Shown(berry.setter), !c.locked) << "an available skin is framed";
        EXPECT_EQ(Shown(berry.background), c.locked) << "the plate is for locked and selected skins";
        if (c.locked) {
            EXPECT_EQ(berry.title->text(), "Level 5");
        }
        EXPECT_FALSE(Shown(berry.priceButton)) << "a level choice has no price";
    }
}

TEST(SkinsScreen, EveryBallWearsItsOwnSkinAndTheSelectedOneSitsOnItsPlate) {
    WorldOptions options;
    // Level 30 is the highest in the tables, so every level choice is open here and only the video
    // choices stay locked.
    options.level = 30;
    ScreenWorld world(options);
    ASSERT_TRUE(world.Tap("SkinsButton"));
    for (std::size_t i = 0; i < Screen(world).buttons.size(); ++i) {
        SkinsButton& b = *Screen(world).buttons[i];
        ASSERT_TRUE(b.sphere->material());
        // This compares the material handles, not their colours: the button must share the run's
        // own material, and an equal copy would fail.
        EXPECT_EQ(b.sphere->material(), world.run().skins[i]) << "the controller's own skin " << i;
    }
    // The selected skin shows ball and plate but no frame. Backdrops work the other way round,
    // with the frame marking the selected one.
    SkinsButton& snow = Skin(world, 0);
    EXPECT_EQ(Screen(world).set, &snow);
    EXPECT_TRUE(Shown(snow.background) && Shown(snow.sphere));
    EXPECT_FALSE(Shown(snow.setter) || Shown(snow.padlock) || Shown(snow.title));
    // The chosen skin and backdrop alone carry the tick, among available and locked ones alike.
    for (const SkinsButton* b : Screen(world).buttons)
        EXPECT_EQ(Shown(b->chosenMark), b == &snow) << b->index;
    for (const BackgroundButton* b : Screen(world).bgButtons) EXPECT_EQ(Shown(b->chosenMark), b->index == 0);
}

TEST(SkinsScreen, SelectingAnotherSkinStoresItAtOnceAndTheGameWearsItOnlyAfterBack) {
    WorldOptions options;
    options.level = 12;
    ScreenWorld world(options);
    TempDir dir;
    ASSERT_TRUE(engine::Trace::Instance().Open(dir.File("trace.jsonl")));
    ASSERT_TRUE(world.Tap("SkinsButton"));
    // A copy of the colour, taken before the tap, so that a change made to the material while
    // choosing can be noticed.
    const glm::vec4 before = world.run().sphereColorMaterial->color();
    ASSERT_TRUE(world.Tap("Skin" + std::to_string(kCoal)));
    EXPECT_EQ(Main::skin(), kCoal) << "stored before the screen is left";
    EXPECT_EQ(Screen(world).set, &Skin(world, kCoal));
    EXPECT_TRUE(Shown(Skin(world, kCoal).background));
    EXPECT_FALSE(Shown(Skin(world, 0).background));
    EXPECT_TRUE(Shown(Skin(world, 0).setter)) << "the old choice is available again";
    EXPECT_TRUE(Shown(Skin(world, kCoal).chosenMark)) << "the tick moves with the choice";
    EXPECT_FALSE(Shown(Skin(world, 0).chosenMark)) << "an available choice has none";
    EXPECT_EQ(world.run().sphereColorMaterial->color(), before) << "the run keeps its skin while choosing";
    ASSERT_TRUE(world.Tap("SkinsBack"));
    EXPECT_TRUE(world.ui().menu->activeSelf());
    EXPECT_EQ(world.run().sphereColorMaterial->color(), hoop::BallSkins()[kCoal].color);
    // Exactly one event is expected although the test also goes Back, so handing the skin to the
    // run must not be traced as another selection.
    const auto selected = TraceLines(dir.File("trace.jsonl"), "skin_selected");
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0]["index"], kCoal);
}

TEST(SkinsScreen, ALockedChoiceIgnoresTapsAndAFailedVideoUnlocksNothing) {
    // The default world is at level 1, well below the 12 that this level choice needs.
    ScreenWorld world;
    ASSERT_TRUE(world.Tap("SkinsButton"));
    ASSERT_TRUE(world.Tap("Skin" + std::to_string(kCoal)));
    EXPECT_EQ(Main::skin(), 0);
    EXPECT_EQ(world.publisher->videos, 0) << "a level choice asks for no video";
    // The publisher still counts the request but grants no reward, which separates asking for a
    // video from being paid for one.
    world.publisher->videoAvailable = false;
    ASSERT_TRUE(world.Tap("Skin" + std::to_string(kGrape)));
    EXPECT_EQ(world.publisher->videos, 1);
    EXPECT_TRUE(Skin(world, kGrape).isLocked);
    EXPECT_EQ(Main::skin(), 0);
    // The key ends in the number of the video skin, written out here, so it has to follow if that
    // index changes. A key left behind by a failed video could open the skin later.
    EXPECT_FALSE(engine::PreferenceStore::Instance().HasKey("SkinsButton5"));
}

TEST(SkinsScreen, AVideoBackdropShowsWatchAdUntilWatchedAndStaysOpenInLaterAppRuns) {
    // Declared outside the inner block so that the preference file outlives the first world and is
    // still there for the second.
    TempDir dir;
    const std::string file = dir.File("prefs.sqlite");
    {
        ScreenWorld world;
        // In both runs the file is opened before the first tap, so what the screen stores and
        // reads goes through it.
        ASSERT_TRUE(engine::PreferenceStore::Instance().Open(file));
        ASSERT_TRUE(world.Tap("SkinsButton"));
        ASSERT_TRUE(world.Tap("BackgroundsTab"));
        BackgroundButton& night = Backdrop(world, kNight);
        ASSERT_LT(night.levelUnlocked, 0);
        EXPECT_TRUE(night.isLocked);
        EXPECT_EQ(night.title->text(), "Watch AD");
        EXPECT_EQ(night.background->color(), BackgroundButton::kLockedTint);
        world.publisher->videoAvailable = true;
        ASSERT_TRUE(world.Tap("Background" + std::to_string(kNight)));
        EXPECT_FALSE(night.isLocked);
        EXPECT_EQ(Main::background(), kNight) << "watched to the end: selected at once";
        EXPECT_TRUE(Shown(night.setter));
    }
    // The first world is gone by now, so the unlock and the selection can reach this one through
    // the preference file alone.
    ScreenWorld later;
    ASSERT_TRUE(engine::PreferenceStore::Instance().Open(file));
    ASSERT_TRUE(later.Tap("SkinsButton"));
    BackgroundButton& night = Backdrop(later, kNight);
    EXPECT_FALSE(night.isLocked);
    EXPECT_FALSE(Shown(night.padlock) || Shown(night.title));
    EXPECT_TRUE(Shown(night.setter)) << "still the chosen backdrop";
}

TEST(SkinsScreen, ABackdropShownLockedIsUntintedWithoutPadlockOrFrameWhenItOpensNextTime) {
    WorldOptions options;
    options.level = 6;
    ScreenWorld world(options);
    ASSERT_TRUE(world.Tap("SkinsButton"));
    // The backdrop is checked while its tab is still closed: the screen sets up the buttons of
    // both tabs when it opens.
    BackgroundButton& lagoon = Backdrop(world, kLagoon);
    ASSERT_EQ(lagoon.levelUnlocked, 7);
    EXPECT_TRUE(lagoon.isLocked);
    EXPECT_EQ(lagoon.background->color(), BackgroundButton::kLockedTint);
    // The level rises while the screen is open, and the lock is looked at again after reopening.
    // The same button object is read before and after, so a tint or padlock left from the first
    // opening would show.
    Main::SetLevel(7);
    Reopen(world);
    ASSERT_TRUE(world.Tap("BackgroundsTab"));
    EXPECT_FALSE(lagoon.isLocked);
    // White leaves the sprite in its own colours, so this is the untinted state.
    EXPECT_EQ(lagoon.background->color(), glm::vec4(1.0f));
    EXPECT_FALSE(Shown(lagoon.padlock));
    EXPECT_FALSE(Shown(lagoon.setter)) << "the frame marks the selected backdrop only";
    EXPECT_EQ(lagoon.background->sprite(), world.run().backgrounds[kLagoon]);
}

TEST(SkinsScreen, WinningALevelTracesWhatItsNextLevelUnlocks) {
    WorldOptions options;
    options.level = 6;
    ScreenWorld world(options);
    TempDir dir;
    ASSERT_TRUE(engine::Trace::Instance().Open(dir.File("trace.jsonl")));
    // The order matters: the boss has to be reached before its bar can be filled, and the platform
    // is finished once the bar is done. That win takes level 6 to 7.
    world.ReachBoss();
    while (!hoop::BossBar::Instance->isDone()) hoop::BossBar::Instance->UpdateProgress(true);
    world.FinishPlatform(1);
    ASSERT_EQ(Main::level(), 7);
    const auto unlocked = TraceLines(dir.File("trace.jsonl"), "unlocked");
    // The skin from level 5 was open before the win and must not be reported again, so only what
    // opens at exactly 7 counts.
    ASSERT_EQ(unlocked.size(), 1u) << "level 7 brings one backdrop and no skin";
    EXPECT_EQ(unlocked[0]["kind"], "background");
    EXPECT_EQ(unlocked[0]["index"], kLagoon);
    EXPECT_EQ(unlocked[0]["by"], "level");
}

TEST(SkinsScreen, ALevelChoiceWonByVideoIsSelectedButShownLockedAgainUntilItsLevel) {
    ScreenWorld world;
    world.publisher->videoAvailable = true;
    ASSERT_TRUE(world.Tap("SkinsButton"));
    SkinsUI& screen = Screen(world);
    SkinsButton& coal = Skin(world, kCoal);
    // Calls the reward step directly, because a tap on a locked level choice asks for no video and
    // would never get here.
    screen.SetWatchRV(&coal);
    EXPECT_EQ(Main::skin(), kCoal);
    EXPECT_FALSE(coal.isLocked);
    EXPECT_TRUE(Shown(coal.background) && Shown(coal.sphere));
    ASSERT_TRUE(world.Tap("SkinsBack"));
    EXPECT_EQ(world.run().sphereColorMaterial->color(), hoop::BallSkins()[kCoal].color);
    // Opening the screen again works out the lock from the level, so the button goes back to
    // locked while the stored choice and the run's skin stay.
    ASSERT_TRUE(world.Tap("SkinsButton"));
    EXPECT_TRUE(coal.isLocked) << "level 1 is below its level 12";
    EXPECT_EQ(coal.title->text(), "Level 12");
    EXPECT_EQ(Main::skin(), kCoal) << "the stored choice stays";
    EXPECT_EQ(world.run().sphereColorMaterial->color(), hoop::BallSkins()[kCoal].color);
    // A deselected skin normally returns to the available look with its frame. One that is locked
    // must not be opened by that step.
    ASSERT_TRUE(world.Tap("Skin0"));
    EXPECT_TRUE(coal.isLocked) << "choosing another leaves the locked one as it is";
}

TEST(SkinsScreen, AVideoChoiceCanBeBoughtWithDiamondsWhenThePlayerHasThem) {
    ScreenWorld world;
    TempDir dir;
    ASSERT_TRUE(engine::Trace::Instance().Open(dir.File("trace.jsonl")));
    const std::string price = "PriceSkinsButton" + std::to_string(kGrape);
    Main::SetDiamonds(100);
    ASSERT_TRUE(world.Tap("SkinsButton"));
    SkinsButton& grape = Skin(world, kGrape);
    EXPECT_TRUE(Shown(grape.priceButton));
    EXPECT_EQ(grape.priceLabel->text(), std::to_string(grape.diamonds));
    // The first attempt means something only if the price is above the 100 diamonds held, so a
    // cheaper price stops the test here.
    ASSERT_GT(grape.diamonds, 100);
    ASSERT_TRUE(world.Tap(price));
    EXPECT_TRUE(grape.isLocked) << "100 diamonds are not enough";
    EXPECT_EQ(Main::diamonds(), 100);
    // The 20 on top of the price shows that exactly the price is taken, not the whole balance.
    Main::SetDiamonds(grape.diamonds + 20);
    ASSERT_TRUE(world.Tap(price));
    EXPECT_FALSE(grape.isLocked);
    EXPECT_EQ(Main::diamonds(), 20);
    EXPECT_EQ(Main::skin(), kGrape);
    EXPECT_FALSE(Shown(grape.priceButton));
    EXPECT_EQ(world.publisher->videos, 0);
    // With the button hidden the tap finds nothing, and the unchanged 20 diamonds show that no
    // second charge was made.
    EXPECT_FALSE(world.Tap(price)) << "bought once, the offer is gone";
    EXPECT_EQ(Main::diamonds(), 20);
    // The attempt that failed for lack of diamonds must leave no event, so the single one is the
    // purchase.
    const auto unlocked = TraceLines(dir.File("trace.jsonl"), "unlocked");
    ASSERT_EQ(unlocked.size(), 1u);
    EXPECT_EQ(unlocked[0]["by"], "diamonds");
    EXPECT_EQ(unlocked[0]["kind"], "skin");
}

TEST(SkinsScreen, TheTabsSwapTheirColoursAndContents) {
    ScreenWorld world;
    ASSERT_TRUE(world.Tap("SkinsButton"));
    SkinsUI& screen = Screen(world);
    // A tab's text takes the opposite colour of its plate, and the two tabs mirror each other.
    // With skins open, the skins plate is in the active colour and its text in the disabled one,
    // and the backdrops tab has them swapped.
    auto check = [&](bool skins) {
        EXPECT_EQ(screen.skinsObject->activeSelf(), skins);
        EXPECT_EQ(screen.backgroundObject->activeSelf(), !skins);
        EXPECT_EQ(screen.skinsBg->color(), skins ? screen.activeColor : screen.disabledColor);
        EXPECT_EQ(screen.skinsText->color(), skins ? screen.disabledColor : screen.activeColor);
        EXPECT_EQ(screen.backgroundBg->color(), skins ? screen.disabledColor : screen.activeColor);
        EXPECT_EQ(screen.backgroundText->color(), skins ? screen.activeColor : screen.disabledColor);
    };
    check(true);
    ASSERT_TRUE(world.Tap("BackgroundsTab"));
    check(false);
    // The backdrops tab was open when the screen closed, yet reopening must start on skins again.
    Reopen(world);
    check(true);
}

TEST(SkinsScreen, BackGivesTheGameTheChosenBackdropAndItsFog) {
    WorldOptions options;
    options.level = 30;
    ScreenWorld world(options);
    ASSERT_TRUE(world.Tap("SkinsButton"));
    ASSERT_TRUE(world.Tap("BackgroundsTab"));
    ASSERT_TRUE(world.Tap("Background5"));
    EXPECT_EQ(Main::background(), 5);
    ASSERT_TRUE(world.Tap("SkinsBack"));
    // Read after Back, since that is the step that passes the stored backdrop and its fog on to
    // the scene.
    const engine::RenderSettings& look = engine::RenderWorld::Of(world.scene).settings();
    EXPECT_EQ(look.fogColor, hoop::Backdrops()[5].fog);
    EXPECT_EQ(world.game().colours.background->sprite(), world.run().backgrounds[5]);
}

}  // namespace
