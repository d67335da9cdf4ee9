// The tuning panel in the whole game scene, pressed through the engine's panel controls as the
// drawn panel would press them.
#include <gtest/gtest.h>

#include <string>

#include "GameWorld.h"
#include "core/LevelColor.h"
#include "core/TESTING_ThumbTracking.h"
#include "engine/canvas/UIText.h"
#include "engine/dev/DevPanel.h"
#include "engine/random/SubtractiveRandom.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Leaderboards.h"
#include "engine/services/PublisherProvider.h"
#include "engine/services/ServiceStore.h"
#include "game/TESTINGPanel.h"
#include "level/Platform.h"

namespace {

using engine::Color;
using engine::DevControl;
using hoop::GameStats;
using hoop::Main;
using hoop::TESTING;
using testing_support::GameWorld;

// True if at least one of the ten switches is set. A new switch has to be added here too, or the
// tests that expect everything off will not notice it.
bool AnySwitchOn() {
    return TESTING::removePlus || TESTING::removeSnakeCounter || TESTING::removeFever || TESTING::cheat ||
           TESTING::trackingPoint || TESTING::removeShadow || TESTING::removeTrail || TESTING::sameColor ||
           TESTING::removePartsShadow || TESTING::removePartsAnim;
}

// The colour a hue slider should give: saturation 0.65 and value 0.85 are fixed and only the hue
// varies. Tests compare the result exactly, so both numbers must agree with the ones the panel
// uses.
glm::vec4 PlatformHue(float hue) {
    return Color::FromHsv(hue, 0.65f, 0.85f);
}

// Adds the tuning panel to a game scene that GameWorld has already built at level 1. Tests press
// controls by label and read the effect from the live objects.
class TuningPanel : public GameWorld {
  protected:
    // The order counts: the panel is added to the finished scene, gets one frame to set itself up,
    // and is looked up after that.
    TuningPanel() {
        hoop::AddTuningPanel(scene);
        Step();  // the panel's first frame
        panel = engine::DevPanel::Find(scene);
    }
    // The switches are static and outlive the scene, so one left on here would leak into the next
    // test in the same process.
    ~TuningPanel() override { TESTING::ResetSwitches(); }

    // A wrong label records a failure and hands back the spare control, so the test runs on to its
    // end instead of dereferencing null. ASSERT_NE cannot be used here, because it needs a
    // function returning void.
    DevControl& Control(const std::string& label) {
        DevControl* control = panel ? panel->Control(label) : nullptr;
        if (!control) ADD_FAILURE() << "no control " << label;
        return control ? *control : spare;
    }
    // The scene puts the whole panel in; a bare TESTING would fail the cast.
    hoop::TESTINGPanel& testing() { return dynamic_cast<hoop::TESTINGPanel&>(*TESTING::Instance); }
    engine::RenderSettings& look() { return engine::RenderWorld::Of(scene).settings(); }
    // Identifies the platform object itself, so a rebuild shows even when the new platform looks
    // the same as the old one.
    std::uint32_t PlatformId() { return game().level.platform->gameObject().id(); }

    engine::DevPanel* panel = nullptr;
    // Stands in for a control that was not found; whatever is set on it reaches nothing in the
    // game.
    DevControl spare{engine::DevControlKind::Toggle, "spare"};
};

// Uses the plain GameWorld fixture, which adds no panel. The 30 frames would let one that created
// itself late appear.
TEST_F(GameWorld, WithoutThePanelNothingOfItExistsAndEverySwitchIsOff) {
    Step(30);
    EXPECT_EQ(engine::DevPanel::Find(scene), nullptr);
    EXPECT_EQ(TESTING::Instance, nullptr);
    EXPECT_EQ(hoop::TESTING_ThumbTracking::Instance, nullptr);
    EXPECT_FALSE(AnySwitchOn());
    EXPECT_EQ(GameStats::color, hoop::LevelColor(1, 0, 0)) << "the level rule colours the platform";
}

// Sets all ten switches first, so that the eight which go off and the two which stay on are both
// told apart from their defaults. No frame is stepped: the clearing has to happen while the panel
// is being added.
TEST_F(GameWorld, CreatingThePanelSwitchesOffAllButTheFeverLabelAndSameColour) {
    TESTING::removePlus = TESTING::removeSnakeCounter = TESTING::cheat = TESTING::trackingPoint = true;
    TESTING::removeShadow = TESTING::removeTrail = TESTING::removePartsShadow = TESTING::removePartsAnim =
        true;
    TESTING::removeFever = TESTING::sameColor = true;
    hoop::AddTuningPanel(scene);
    EXPECT_FALSE(TESTING::removePlus || TESTING::removeSnakeCounter || TESTING::cheat ||
                 TESTING::trackingPoint || TESTING::removeShadow || TESTING::removeTrail ||
                 TESTING::removePartsShadow || TESTING::removePartsAnim);
    EXPECT_TRUE(TESTING::removeFever);
    EXPECT_TRUE(TESTING::sameColor);
    // This fixture has no destructor that resets the switches, so the two still on are cleared by
    // hand. The checks above are EXPECTs, which do not return early, so this line is reached even
    // when one fails.
    TESTING::ResetSwitches();
}

TEST_F(TuningPanel, ItsFirstFrameShowsTheButtonAndDrawsEveryPlatformColourByTheRule) {
    EXPECT_TRUE(panel->openerShown());
    EXPECT_FALSE(panel->panelShown());
    const std::vector<std::string> expected = {"None", "Levels countdown", "New obstacles",
                                               "Skip boss level"};
    EXPECT_EQ(Control("A/B test").options(), expected);
    EXPECT_EQ(testing().ABTestsStrings, expected);
    for (int i = 0; i < TESTING::kPlatformColorCount; ++i) {
        SCOPED_TRACE(i);
        engine::SubtractiveRandom generator(i + 1);  // slot + level 1
        // The draw lies from 0 up to but not including 1, so the hue falls between 0.2 and 0.7; a
        // draw of 0.4, for example, gives 0.5 * 0.4 + 0.2 = 0.4. Both sides must use the same
        // generator and seed, since the colours are compared exactly.
        const glm::vec4 drawn = PlatformHue(0.5f * static_cast<float>(generator.NextDouble()) + 0.2f);
        EXPECT_TRUE(testing().randomColors[static_cast<std::size_t>(i)]);
        EXPECT_EQ(testing().platformColors[static_cast<std::size_t>(i)], drawn);
        // Labels count from 1 and the arrays from 0, so slot 0 is "Hue 1".
        EXPECT_EQ(Control("Hue " + std::to_string(i + 1)).swatch(), drawn) << "its swatch shows it";
    }
    EXPECT_EQ(GameStats::color, hoop::LevelColor(1, 0, 0)) << "random slots leave the level rule in charge";
}

TEST_F(TuningPanel, TheButtonOpensThePanelOverAHiddenMenuAndClosingItRebuildsTheLevel) {
    panel->PressOpener();
    EXPECT_TRUE(panel->panelShown());
    EXPECT_FALSE(hoop::UI::Instance->menu->activeSelf());

    Control("Hue 1").SetValue(0.6f);
    EXPECT_NE(GameStats::color, PlatformHue(0.6f))
        << "the platform on show keeps its colour until the rebuild";
    // Read before Close, because closing is what replaces the platform; the step after it gives
    // the rebuild a frame to finish.
    const std::uint32_t before = PlatformId();
    panel->Close();
    Step();
    EXPECT_FALSE(panel->panelShown());
    EXPECT_TRUE(hoop::UI::Instance->menu->activeSelf());
    EXPECT_NE(PlatformId(), before) << "a new platform 1";
    EXPECT_EQ(GameStats::spawnCounter, 1);
    EXPECT_EQ(GameStats::state, hoop::State::Initial);
    EXPECT_EQ(GameStats::color, PlatformHue(0.6f));
}

// Each row is first fed texts that must leave its colour and swatch alone, then one that must
// change both, which proves that the control is connected at all.
TEST_F(TuningPanel, ColourTextsThatDoNotParseChangeNothing) {
    hoop::TESTING_ThumbTracking& thumb = *hoop::TESTING_ThumbTracking::Instance;
    struct Field {
        const char* label;
        std::function<glm::vec4()> read;
    };
    // The readers fetch the colour anew on each call, so they see the live value and not a copy
    // from the start. "Snake colour" has two rows because one text sets both the controller's
    // normal colour and the sphere material.
    const Field fields[] = {
        {"Background", [&] { return run().mainCamera->backgroundColor(); }},
        {"Fog colour", [&] { return look().fogColor; }},
        {"Snake colour", [&] { return game().colours.normalColor; }},
        {"Snake colour", [&] { return run().sphereColorMaterial->color(); }},
        {"Fever colour", [&] { return game().colours.feverColor; }},
        {"Thumb colour", [&] { return thumb.image->color(); }},
    };
    for (const Field& field : fields) {
        SCOPED_TRACE(field.label);
        const glm::vec4 before = field.read();
        const auto swatch = Control(field.label).swatch();
        // In turn: empty, five digits instead of six, letters beyond F, a plain word, and decimal
        // numbers with spaces.
        for (const char* bad : {"", "#12345", "#GG0000", "nonsense", "12 34 56"}) {
            Control(field.label).SetText(bad);
            EXPECT_EQ(field.read(), before) << '"' << bad << '"';
            EXPECT_EQ(Control(field.label).swatch(), swatch);
        }
        Control(field.label).SetText("#336699");
        EXPECT_EQ(field.read(), Color::FromBytes(0x33, 0x66, 0x99));
        EXPECT_EQ(Control(field.label).swatch(), Color::FromBytes(0x33, 0x66, 0x99)) << "the swatch shows it";
    }
    EXPECT_EQ(testing().snakeColor, Color::FromBytes(0x33, 0x66, 0x99));
    EXPECT_EQ(testing().feverColor, Color::FromBytes(0x33, 0x66, 0x99));
}

// Unlike the fields above, this one stores the result without asking whether parsing succeeded, so
// a bad text replaces red with the clear colour. It writes the same normalColor as "Snake colour".
TEST_F(TuningPanel, ThePartsColourTakesWhatTheParserGivesBackEvenOnAFailure) {
    Control("Parts colour").SetText("#FF0000");
    EXPECT_EQ(game().colours.normalColor, Color::FromBytes(255, 0, 0));
    Control("Parts colour").SetText("not a colour");
    EXPECT_EQ(game().colours.normalColor, Color::kClear);
}

TEST_F(TuningPanel, FogDistancesAndTheHudTogglesApplyAtOnce) {
    Control("Fog start").SetValue(12.0f);
    Control("Fog end").SetValue(40.0f);
    EXPECT_FLOAT_EQ(look().fogStartDistance, 12.0f);
    EXPECT_FLOAT_EQ(look().fogEndDistance, 40.0f);

    hoop::ProgressBar& hud = *hoop::ProgressBar::Instance;
    // The master toggle also takes the five single ones down with it. The toggles say what is
    // shown and the TESTING switches what is removed, so a toggle going off turns its switch on.
    Control("All of the HUD").SetOn(false);
    EXPECT_FALSE(hud.gameObject().activeSelf());
    EXPECT_FALSE(hud.view.scoreLabel->gameObject().activeSelf());
    for (const char* toggle : {"Progress bar", "Score", "Plus labels", "Snake counter", "Fever label"})
        EXPECT_FALSE(Control(toggle).on()) << toggle;
    EXPECT_TRUE(TESTING::removePlus && TESTING::removeSnakeCounter && TESTING::removeFever);

    // activeSelf reads the label's own flag, whatever its parents are, so this checks the single
    // toggle by itself.
    Control("Score").SetOn(true);
    EXPECT_TRUE(hud.view.scoreLabel->gameObject().activeSelf());
    Control("All of the HUD").SetOn(true);
    EXPECT_TRUE(hud.gameObject().activeSelf());
    EXPECT_FALSE(AnySwitchOn());
}

TEST_F(TuningPanel, WithoutTheFeverLabelFeverStillStarts) {
    Control("Fever label").SetOn(false);
    hoop::UI::Instance->Play();
    // Two balls in and none missed make a clean platform. The label is looked for at once, as in
    // the second half, while fever itself is checked after 0.6 s.
    FinishPlatform(2);
    EXPECT_EQ(scene.Find("PlusFever"), nullptr);
    StepSeconds(0.6f);
    EXPECT_TRUE(GameStats::isFever);

    Control("Fever label").SetOn(true);
    FinishPlatform(2);
    EXPECT_NE(scene.Find("PlusFever"), nullptr) << "with the label on, the next clean platform shows it";
}

TEST_F(TuningPanel, ALevelTextThatIsNotAWholeNumberSetsLevelOne) {
    struct Case {
        const char* text;
        int level;
    };
    // The text has to be a whole positive number from first to last character: a leading space or
    // a trailing letter sends it to 1. So does 99999999999, which is above the 32-bit maximum of
    // 2147483647, and so do 0 and -3, though they are whole numbers.
    const Case cases[] = {{"12", 12}, {"abc", 1},         {"", 1},  {"3.5", 1}, {"12x", 1},
                          {" 7", 1},  {"99999999999", 1}, {"0", 1}, {"-3", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starting from 5 makes the fallback visible: a text that was merely ignored would leave
        // 5, not 1.
        Main::SetLevel(5);
        Control("Level").SetText(c.text);
        EXPECT_EQ(Main::level(), c.level);
        EXPECT_EQ(GameStats::level, c.level);
        EXPECT_EQ(hoop::ProgressBar::Instance->levelFromLabel, std::to_string(c.level)) << "the HUD shows it";
    }
}

TEST_F(TuningPanel, PlatformHueNColoursPlatformNOfEveryLevel) {
    // Slot 3 is index 2 in the arrays. The other slots stay random and so leave their platforms to
    // the level rule.
    Control("Hue 3").SetValue(0.3f);
    EXPECT_FALSE(Control("Random 3").on()) << "a chosen hue turns the slot's random draw off";
    EXPECT_FALSE(testing().randomColors[2]);
    for (int level : {1, 4}) {
        SCOPED_TRACE(level);
        // The level is set before Close, so that the rebuild starts from platform 1 of the new
        // level, and Play then begins the run on it.
        Main::SetLevel(level);
        panel->Close();
        hoop::UI::Instance->Play();
        for (int platform = 1; platform <= 4; ++platform) {
            SCOPED_TRACE(platform);
            // LevelColor counts platforms from 0, so platform 1 is index 0. Going on to platform 4
            // shows that the chosen hue ends with the third.
            EXPECT_EQ(GameStats::color,
                      platform == 3 ? PlatformHue(0.3f) : hoop::LevelColor(level, platform - 1, 0));
            FinishPlatform(1);
            // Gives the next platform time to be built, since GameStats::color is read again at
            // the top of the loop.
            StepSeconds(0.6f);
        }
    }
    Control("Random 3").SetOn(true);
    EXPECT_TRUE(testing().randomColors[2]);
}

TEST_F(TuningPanel, ResetProgressionForgetsTheGameButKeepsTheServicesKeys) {
    auto& store = engine::PreferenceStore::Instance();
    // Each value differs from what the reset should leave, so a field it skipped would show.
    Main::SetLevel(9);
    Main::SetDiamonds(120);
    Main::SetSkin(2);
    Main::ChallengeWin(4);
    // What the services keep: premium bought, a leaderboard best.
    engine::MakePublisherProvider("offline")->EnablePremium();
    // The board is signed in to before the score goes in, and the score equals the level just set;
    // afterwards the game's level is 1 while the board still holds 9.
    engine::Leaderboards::Instance().Authenticate({});
    engine::Leaderboards::Instance().ReportScore(9, Main::levelBoard);

    Control("Reset progression").Press();
    EXPECT_EQ(Main::level(), 1);
    EXPECT_EQ(GameStats::level, 1);
    EXPECT_EQ(Main::diamonds(), 0);
    EXPECT_EQ(Main::skin(), 0);
    EXPECT_TRUE(Main::challengesWon().empty());
    // The keys must be gone from the store, which is more than holding zero or an empty list.
    for (const char* key : {"diamonds", "skin", "challengesWon"}) EXPECT_FALSE(store.HasKey(key)) << key;
    // A newly made provider is asked, so the answer comes from what was kept outside the first
    // provider object.
    EXPECT_TRUE(engine::MakePublisherProvider("offline")->premium()) << "premium is the services' to keep";
    EXPECT_EQ(engine::ServiceStore().GetInt(engine::Leaderboards::StoreKey(Main::levelBoard)), 9);
    EXPECT_TRUE(hoop::UI::Instance->menu->activeSelf());
    EXPECT_EQ(hoop::ProgressBar::Instance->levelFromLabel, "1");
}

TEST_F(TuningPanel, TheFingerMarkerFollowsTheHeldFingerOnlyWhenSwitchedOn) {
    hoop::TESTING_ThumbTracking* thumb = hoop::TESTING_ThumbTracking::Instance;
    ASSERT_NE(thumb, nullptr);
    EXPECT_FALSE(thumb->gameObject().activeSelf()) << "off until switched on";
    Control("Thumb tracking").SetOn(true);
    Control("Thumb size").SetValue(2.0f);
    EXPECT_EQ(thumb->image->transform().localScale(), glm::vec3(2.0f));

    const glm::vec2 finger{200.0f, 300.0f};
    scene.input().SetFinger(true, finger);
    Step();
    ASSERT_TRUE(thumb->image->gameObject().activeInHierarchy());
    // zpos serves as the depth at which the screen point is turned into a world point, and ypos
    // then lifts the marker straight up in world space.
    const glm::vec3 expected = run().mainCamera->ScreenToWorldPoint({finger.x, finger.y, thumb->zpos}) +
                               glm::vec3(0.0f, thumb->ypos, 0.0f);
    const glm::vec3 at = thumb->image->transform().position();
    EXPECT_NEAR(glm::distance(at, expected), 0.0f, 1e-4f);
    scene.input().SetFinger(false, finger);
    Step();
    EXPECT_FALSE(thumb->image->gameObject().activeInHierarchy()) << "hidden once the finger lifts";

    Control("Thumb tracking").SetOn(false);
    // The finger goes down again after the switch is off; a lifted finger would hide the marker
    // anyway and prove nothing about the switch.
    scene.input().SetFinger(true, finger);
    Step();
    EXPECT_FALSE(thumb->image->gameObject().activeInHierarchy());
    EXPECT_FALSE(thumb->enabled());
}

}  // namespace
