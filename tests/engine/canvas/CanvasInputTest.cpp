/*
 * Drives a canvas with a simulated finger and checks who gets the touch: a button, the canvas as a
 * whole or the game behind it. Menu builds a scene with one button, and its Finger sets the finger
 * state and then runs a frame, so held(), Consumed() and the clicks list are read after that frame
 * has acted on the touch. Button callbacks append a name to clicks, which turns the number and
 * order of clicks into a plain list to compare. Fixture tests inherit Menu and start from a fresh
 * one, while the table tests build a Menu per row so that no row sees another's changes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/InputReceiver.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIButton.h"
#include "engine/canvas/UIImage.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;

constexpr float kStep = Time::kDefaultStep;
// Both points are in screen pixels. At scale 0.5 the 400 x 200 button covers x 170 to 370 and y
// 430 to 530, so this point hits its centre, while kAway at y 800 misses it but is still on the
// screen.
constexpr glm::vec2 kOnPlay{270.0f, 480.0f};  // the middle of the screen
constexpr glm::vec2 kAway{270.0f, 800.0f};

// A 540 x 960 screen (scale 0.5) with a menu screen holding a centred 400 x 200 "Play" button.
struct Menu {
    Menu() {
        scene.input().SetScreenSize({540.0f, 960.0f});
        canvas = Canvas::Create(scene, "Canvas");
        receiver = canvas->gameObject().AddComponent<InputReceiver>();
        menu = AddScreen(*canvas, "Menu");
        play = AddButton(menu->transform(), "Play", {0.0f, 0.0f}, {400.0f, 200.0f});
        // One frame passes with no touch, so a test's first press comes after the new objects have
        // been through an update.
        scene.Frame(kStep);
    }
    RectTransform* AddScreen(Canvas& c, const char* name) {
        RectTransform* screen = RectTransform::Create(c.transform(), name);
        screen->Stretch();
        return screen;
    }
    // The offset is in canvas units from the middle of the parent: x = 50 lands 25 pixels to the
    // right at scale 0.5. The callback captures this, so a Menu has to stay at the address where
    // it was built. It copies the name, so the caller's string may go away.
    UIButton* AddButton(Transform& parent, const std::string& name, glm::vec2 at, glm::vec2 size) {
        RectTransform* rt = RectTransform::Create(parent, name);
        rt->Place({0.5f, 0.5f}, at, size);
        rt->gameObject().AddComponent<UIImage>(glm::vec4(0.9f, 0.5f, 0.1f, 1.0f));
        UIButton* button = rt->gameObject().AddComponent<UIButton>();
        button->AddOnClick([this, name] { clicks.push_back(name); });
        return button;
    }
    // The state is set before the frame that acts on it, so a caller can check the outcome
    // straight away. Repeated calls with down true are one touch that moves, not new presses.
    void Finger(bool down, glm::vec2 at) {
        scene.input().SetFinger(down, at);
        scene.Frame(kStep);
    }
    // Takes two frames, press then release, so a click shows up in clicks by the time this
    // returns.
    void Tap(glm::vec2 at) {
        Finger(true, at);
        Finger(false, at);
    }
    bool Consumed() { return Canvas::ConsumedFinger(scene); }

    Scene scene;
    // These pointers lead to components that live in the scene. Nothing here deletes them, and
    // they must not be used once their object is destroyed.
    Canvas* canvas = nullptr;
    InputReceiver* receiver = nullptr;
    RectTransform* menu = nullptr;
    UIButton* play = nullptr;
    std::vector<std::string> clicks;
};

class CanvasInputTest : public ::testing::Test, public Menu {};

TEST_F(CanvasInputTest, TapOnAButtonClicksItAndKeepsTheTouchFromTheGame) {
    Finger(true, kOnPlay);
    EXPECT_TRUE(Consumed());
    EXPECT_TRUE(play->held());
    EXPECT_TRUE(clicks.empty()) << "a press alone does not click";
    // A move of 20 pixels stays within the button, whose edge is 100 pixels from its centre, so
    // the touch goes on as before.
    Finger(true, kOnPlay + glm::vec2(20.0f, 0.0f));
    EXPECT_TRUE(Consumed());
    Finger(false, kOnPlay);
    EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
    EXPECT_TRUE(Consumed()) << "the release frame still belongs to the canvas";
    EXPECT_FALSE(play->held());
    // The canvas gives the touch up one frame after the release. Without this extra frame the
    // check below would still see the release frame.
    scene.Frame(kStep);
    EXPECT_FALSE(Consumed());
}

TEST_F(CanvasInputTest, WithTheReceiverOffTouchesGoToTheGame) {
    // The button itself stays enabled and visible here; the missing receiver alone makes it deaf
    // to touches.
    receiver->SetEnabled(false);
    Finger(true, kOnPlay);
    EXPECT_FALSE(Consumed());
    EXPECT_FALSE(play->held());
    Finger(false, kOnPlay);
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(play->Click()) << "code taps only what a finger could";

    // A receiver of the screen's own works as well as one on the canvas.
    menu->gameObject().AddComponent<InputReceiver>();
    // The receiver on the canvas is still off, so this click can come only through the one just
    // added to the button's parent.
    Tap(kOnPlay);
    EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
}

TEST_F(CanvasInputTest, ClicksOnlyWhenPressAndReleaseAreOverTheButton) {
    // The first touch starts on the button and ends off it, which cancels the click but not the
    // canvas's claim on the touch.
    Finger(true, kOnPlay);
    Finger(true, kAway);
    EXPECT_FALSE(play->held()) << "held shows only while the finger is over it";
    EXPECT_TRUE(Consumed()) << "the touch began on the canvas";
    Finger(false, kAway);
    EXPECT_TRUE(clicks.empty());

    // Leaving the button does not cancel the press for good: coming back before the release makes
    // it held again, and the release then clicks once.
    Finger(true, kOnPlay);
    Finger(true, kAway);
    Finger(true, kOnPlay);
    EXPECT_TRUE(play->held());
    Finger(false, kOnPlay);
    EXPECT_EQ(clicks, std::vector<std::string>{"Play"});

    clicks.clear();
    // Now the touch starts off the button. Where a touch begins decides who owns it until the
    // finger lifts, so sliding onto the button later neither consumes nor clicks.
    Finger(true, kAway);
    EXPECT_FALSE(Consumed());
    Finger(true, kOnPlay);
    EXPECT_FALSE(Consumed()) << "a touch that began on the game stays with the game";
    Finger(false, kOnPlay);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(CanvasInputTest, AButtonThatSharesItsTouchHoldsAndClicksYetLeavesTheTouchToTheGame) {
    // A full-screen swipe area on a canvas under the menu's.
    Canvas* under = Canvas::Create(scene, "Under");
    // A negative order puts this canvas below the menu's, so the Play button is tried before the
    // area where the two overlap.
    under->SetSortOrder(-1);
    under->gameObject().AddComponent<InputReceiver>();
    RectTransform* area = AddScreen(*under, "Area");
    // The area has a button but no image, so it is hit by its rect alone, which covers the whole
    // screen.
    auto* swipe = area->gameObject().AddComponent<UIButton>();
    swipe->SetSharesTouch(true);
    // The callback is added directly because AddButton would also create an image and a fixed
    // size.
    swipe->AddOnClick([this] { clicks.push_back("Area"); });

    Finger(true, kAway);
    EXPECT_TRUE(swipe->held());
    EXPECT_FALSE(Consumed()) << "the game sees the finger from the press on";
    Finger(true, kAway + glm::vec2(30.0f, 0.0f));
    EXPECT_FALSE(Consumed());
    Finger(false, kAway);
    EXPECT_EQ(clicks, std::vector<std::string>{"Area"});
    EXPECT_FALSE(swipe->held());

    clicks.clear();
    // The finger lands where both buttons lie. The upper one does not share its touch, so the area
    // beneath gets neither the hold nor the click.
    Finger(true, kOnPlay);
    EXPECT_TRUE(Consumed()) << "a real button over the area keeps its touch";
    EXPECT_FALSE(swipe->held());
    Finger(false, kOnPlay);
    EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
}

TEST_F(CanvasInputTest, PressAndReleaseWithinOneFrameClick) {
    // Both changes arrive before the frame runs, as with a very quick tap. The input has to
    // remember the press, since by the time the frame looks the finger is already up.
    scene.input().SetFinger(true, kOnPlay);
    scene.input().SetFinger(false, kOnPlay);
    scene.Frame(kStep);
    EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
}

// Each row changes a fresh Menu and then taps the middle of the screen, so the Play button would
// be clicked if nothing had changed. The consumed flag is kept apart from the clicks because a
// target may swallow a touch without clicking anything, as the raycast image does.
TEST(CanvasInput, TheTopmostTargetTakesTheTouch) {
    struct Case {
        const char* name;
        std::function<void(Menu&)> build;
        std::vector<std::string> clicks;
        bool consumed;
    };
    const Case cases[] = {
        {"a later sibling lies on top",
         [](Menu& t) {
             // Half of 50 and of 200 puts this button at x 245 to 345, so it covers the tapped
             // point at x 270 although it is off centre.
             t.AddButton(t.menu->transform(), "Over", {50.0f, 0.0f}, {200.0f, 200.0f});
         },
         {"Over"},
         true},
        {"a canvas of a higher sort order lies on top",
         [](Menu& t) {
             Canvas* popup = Canvas::Create(t.scene, "Popup");
             popup->SetSortOrder(1);
             popup->gameObject().AddComponent<InputReceiver>();
             t.AddButton(popup->transform(), "Ok", {0.0f, 0.0f}, {100.0f, 100.0f});
             // Setting the lower canvas's order last checks that the values decide what lies on
             // top, not which canvas was changed most recently.
             t.canvas->SetSortOrder(0);
         },
         {"Ok"},
         true},
        {"a raycast image blocks what lies below",
         [](Menu& t) {
             RectTransform* shade = RectTransform::Create(t.canvas->transform(), "Shade");
             shade->Stretch();
             // The shade is created after the menu under the same canvas, so it lies above the
             // button. With no button of its own it consumes the touch and clicks nothing.
             shade->gameObject().AddComponent<UIImage>(glm::vec4(0, 0, 0, 0.8f))->SetRaycastTarget(true);
         },
         {},
         true},
        {"a group that does not block lets the touch through",
         [](Menu& t) {
             RectTransform* shade = RectTransform::Create(t.canvas->transform(), "Shade");
             shade->Stretch();
             shade->gameObject().AddComponent<UIImage>()->SetRaycastTarget(true);
             // The image is still a raycast target; the group on the same object overrides that,
             // and the touch reaches the button underneath.
             shade->gameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
         },
         {"Play"},
         true},
        {"an image inside a button counts as the button",
         [](Menu& t) {
             RectTransform* icon = RectTransform::Create(t.play->transform(), "Icon");
             // The touch hits the icon first, as the child lies above its parent, and is then
             // handed up to the button that contains it.
             icon->gameObject().AddComponent<UIImage>()->SetRaycastTarget(true);
         },
         {"Play"},
         true},
        {"a button that is not interactable takes the touch and does nothing",
         [](Menu& t) { t.play->SetInteractable(false); },
         {},
         true},
        {"a group that is not interactable silences its buttons",
         [](Menu& t) { t.menu->gameObject().AddComponent<CanvasGroup>()->SetInteractable(false); },
         {},
         true},
        {"a hidden screen takes nothing", [](Menu& t) { t.menu->gameObject().SetActive(false); }, {}, false},
        {"a disabled canvas takes nothing", [](Menu& t) { t.canvas->SetEnabled(false); }, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Menu m;
        c.build(m);
        // The change gets a frame with the finger up before the press, so the press meets the
        // finished arrangement.
        m.scene.Frame(kStep);
        m.Finger(true, kOnPlay);
        // Consumption is read on the press frame and the clicks after the release, because a click
        // needs both halves of the tap.
        EXPECT_EQ(m.Consumed(), c.consumed);
        m.Finger(false, kOnPlay);
        EXPECT_EQ(m.clicks, c.clicks);
    }
}

// No frame runs between the change and Click(), so Click() has to judge the current state itself
// and not rely on what the last frame found. Its return value must agree with whether the callback
// ran.
TEST(CanvasInput, ClickByCodeTapsWhatAFingerCould) {
    struct Case {
        const char* name;
        std::function<void(Menu&)> change;
        bool clicks;
    };
    const Case cases[] = {
        {"as built", [](Menu&) {}, true},
        {"receiver off", [](Menu& t) { t.receiver->SetEnabled(false); }, false},
        {"screen hidden", [](Menu& t) { t.menu->gameObject().SetActive(false); }, false},
        {"not interactable", [](Menu& t) { t.play->SetInteractable(false); }, false},
        {"button disabled", [](Menu& t) { t.play->SetEnabled(false); }, false},
        {"group lets touches through",
         [](Menu& t) { t.menu->gameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Menu m;
        c.change(m);
        EXPECT_EQ(m.play->Click(), c.clicks);
        EXPECT_EQ(m.clicks.size(), c.clicks ? 1u : 0u);
    }
}

TEST_F(CanvasInputTest, FindsButtonsByNamePreferringShownOnes) {
    // This screen is added after the menu and would lie above it, but it is hidden below, so the
    // search must prefer the shown button over the upper one.
    RectTransform* skins = AddScreen(*canvas, "Skins");
    UIButton* menuBack = AddButton(menu->transform(), "Back", {0.0f, -300.0f}, {200.0f, 100.0f});
    UIButton* skinsBack = AddButton(skins->transform(), "Back", {0.0f, -300.0f}, {200.0f, 100.0f});
    skins->gameObject().SetActive(false);

    EXPECT_EQ(Canvas::FindButton(scene, "Back"), menuBack);
    EXPECT_EQ(Canvas::FindButton(scene, "Play"), play);
    // Searching from an object looks just below it, so the menu's shown "Back" is out of reach and
    // the hidden one is returned instead of null.
    EXPECT_EQ(Canvas::FindButton(skins->gameObject(), "Back"), skinsBack)
        << "a hidden one when it is the only one";
    EXPECT_EQ(Canvas::FindButton(scene, "Missing"), nullptr);

    // Swapping the two screens must swap the answer, which shows that the search reads visibility
    // at the time of the call.
    menu->gameObject().SetActive(false);
    skins->gameObject().SetActive(true);
    EXPECT_EQ(Canvas::FindButton(scene, "Back"), skinsBack);
    // Both buttons record the same name, so the list proves that a click happened; the pointer
    // check above proves which button it was.
    ASSERT_TRUE(Canvas::FindButton(scene, "Back")->Click());
    EXPECT_EQ(clicks, std::vector<std::string>{"Back"});
}

TEST(CanvasInput, FindsTheFirstShownButtonOnlyAmongShownOnes) {
    // Two canvases, the second drawn on top; each holds a "Back" on a screen of its own, and the
    // top one's button sits in a nested panel that can be hidden alone.
    struct Case {
        const char* name;
        bool bottomScreen, topScreen, topPanel, topCanvas;
        // Used as an index into the array of expected pointers in the loop, so its values must
        // keep to that array's order.
        int expected;  // 0 none, 1 bottom, 2 top
    };
    const Case cases[] = {
        {"all shown: the topmost canvas first", true, true, true, true, 2},
        {"top screen hidden", true, false, true, true, 1},
        {"top panel hidden under a shown screen", true, true, false, true, 1},
        {"top canvas off", true, true, true, false, 1},
        {"only the top shown", false, true, true, true, 2},
        {"none shown", false, false, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Menu m;
        Canvas* top = Canvas::Create(m.scene, "Top");
        top->SetSortOrder(1);
        RectTransform* topScreen = m.AddScreen(*top, "Skins");
        RectTransform* panel = m.AddScreen(*top, "Panel");
        // Moving the panel under the screen means that hiding either one hides the button, though
        // the panel's own flag may still be on, as in the last row.
        panel->transform().SetParent(&topScreen->transform(), false);
        UIButton* bottomBack = m.AddButton(m.menu->transform(), "Back", {0.0f, -300.0f}, {200.0f, 100.0f});
        UIButton* topBack = m.AddButton(panel->transform(), "Back", {0.0f, -300.0f}, {200.0f, 100.0f});
        m.menu->gameObject().SetActive(c.bottomScreen);
        topScreen->gameObject().SetActive(c.topScreen);
        panel->gameObject().SetActive(c.topPanel);
        top->gameObject().SetActive(c.topCanvas);
        m.scene.Frame(kStep);

        UIButton* const expected[] = {nullptr, bottomBack, topBack};
        EXPECT_EQ(Canvas::FindActiveButton(m.scene, "Back"), expected[c.expected]);
        UIButton* any = Canvas::FindButton(m.scene, "Back");
        // FindButton may fall back to a hidden button where FindActiveButton returns null. Turning
        // a hidden result into null lets both be compared with the same expectation, as in the
        // "none shown" row.
        EXPECT_EQ(any && any->gameObject().activeInHierarchy() ? any : nullptr, expected[c.expected])
            << "the same as the full search when that finds a shown one";
        EXPECT_EQ(Canvas::FindActiveButton(m.scene, "Missing"), nullptr);
    }
}

TEST_F(CanvasInputTest, AClickMayHideItsScreenAndHandTheFingerToTheGame) {
    // This runs after the callback from AddButton, so the name is recorded first. It hides the
    // button and turns off the receiver while the release is still being handled, which the canvas
    // has to survive.
    play->AddOnClick([this] {
        menu->gameObject().SetActive(false);
        receiver->SetEnabled(false);
    });
    Tap(kOnPlay);
    EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
    EXPECT_FALSE(menu->gameObject().activeSelf());
    Finger(true, kOnPlay);
    EXPECT_FALSE(Consumed()) << "the next touch steers";
}

TEST_F(CanvasInputTest, AButtonDestroyedWhileHeldNeverClicks) {
    Finger(true, kOnPlay);
    // The finger is still down when the button goes. The frame that follows lets the destruction
    // take effect before the release, and play is not touched after this point.
    scene.Destroy(&play->gameObject());
    scene.Frame(kStep);
    Finger(false, kOnPlay);
    EXPECT_TRUE(clicks.empty());
    // The system must drop its pointer to the destroyed button, or the release would reach an
    // object that is gone.
    EXPECT_EQ(CanvasSystem::Of(scene).heldButton(), nullptr);
}

TEST_F(CanvasInputTest, HeldButtonsShrinkOrDarkenWithoutMovingTheirTouchArea) {
    // Fetches the button's draw item afresh on each call, since scale and colour change between
    // frames. If the item is missing the test is marked as failed and an empty item lets it run
    // on.
    const auto playItem = [this] {
        for (const CanvasDrawItem& item : canvas->BuildDrawList(scene.input().screenSize()))
            if (item.image == play->gameObject().GetComponent<UIImage>()) return item;
        ADD_FAILURE() << "the button is not drawn";
        return CanvasDrawItem{};
    };
    const CanvasRect area = play->rect()->ScreenRect();
    Finger(true, kOnPlay);
    // Shrinking takes several frames. Twenty steps are enough for the scale to arrive at its
    // target, so the exact comparison below holds.
    for (int i = 0; i < 20; ++i) scene.Frame(kStep);
    EXPECT_FLOAT_EQ(play->visualScale(), play->pressedScale());
    // The x scale of the matrix is the canvas scale of 0.5 times the pressed scale: the shrink is
    // applied when drawing, while the layout rect used for touches keeps its corner.
    EXPECT_NEAR(playItem().toPixels[0][0], 0.5f * play->pressedScale(), 1e-5f);
    EXPECT_EQ(play->rect()->ScreenRect().min, area.min);
    Finger(false, kOnPlay);
    for (int i = 0; i < 20; ++i) scene.Frame(kStep);
    EXPECT_FLOAT_EQ(play->visualScale(), 1.0f);

    play->SetFeedback(UIButton::Feedback::Darken);
    // The colour is taken before the press, as the reference for both the darkened and the
    // restored state.
    const glm::vec4 face = playItem().color;
    Finger(true, kOnPlay);
    EXPECT_FLOAT_EQ(play->visualScale(), 1.0f);
    // Darkening is complete after the single frame that Finger runs, unlike the shrink. It
    // multiplies the colour and leaves alpha alone, so the button does not turn see-through.
    EXPECT_NEAR(playItem().color.r, face.r * play->pressedTint(), 1e-5f);
    EXPECT_EQ(playItem().color.a, face.a);
    Finger(false, kOnPlay);
    EXPECT_EQ(playItem().color, face);
}

}  // namespace

// What a recording hears of the clicks: every one, by name, and whether a finger or code made it.
TEST_F(CanvasInputTest, TheClickListenerHearsFingerAndCodeClicksBeforeTheCallbacks) {
    std::vector<std::string> heard;
    // The listener belongs to the class and not to one button, and it holds references to heard
    // and this. It must be cleared before the test ends, so use EXPECT and not ASSERT until then:
    // a failed ASSERT would return early and leave it set.
    UIButton::SetClickListener([&](const UIButton& button, bool byCode) {
        heard.push_back(button.gameObject().name() + (byCode ? " by code" : " by finger") +
                        (clicks.empty() ? "" : " after a callback"));
    });
    Tap(kOnPlay);
    // The suffix above is added when clicks is not empty, which would mean a callback ran before
    // the listener. Emptying the list gives the second click the same test.
    clicks.clear();
    EXPECT_TRUE(play->Click());
    play->SetInteractable(false);
    EXPECT_FALSE(play->Click());
    Tap(kOnPlay);
    UIButton::SetClickListener({});
    EXPECT_EQ(heard, (std::vector<std::string>{"Play by finger", "Play by code"}))
        << "a click that does not happen is not heard";
}
