/*
 * Checks what a Canvas hands to the renderer: which images and texts BuildDrawList returns, in
 * what order and with what opacity. The fixture holds a scene with one canvas; tests hang elements
 * below it and read the list through Names and AlphaOf, which build it anew on each call, so a
 * change to a component shows without a frame in between. Tweens are stepped through the scene,
 * the fill shapes are tested on a bare UIImage, and the last test compares CanvasSystem
 * fingerprints before and after single changes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/canvas/UITween.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenEngine.h"
#include "support/TestScene.h"

namespace {

using namespace engine;

// The input, the draw list and the fingerprints share this size, so a difference between two
// results cannot come from the screen.
constexpr glm::vec2 kScreen{540.0f, 960.0f};

class CanvasDrawListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scene.input().SetScreenSize(kScreen);
        canvas = Canvas::Create(scene, "Canvas");
    }
    // Each element gets a UIImage and so an entry of its own in the list. The image is white with
    // the given alpha, which makes the alpha of its draw item this value times that of the groups
    // above it.
    RectTransform* Add(Transform& parent, const char* name, float alpha = 1.0f) {
        RectTransform* rt = RectTransform::Create(parent, name);
        rt->gameObject().AddComponent<UIImage>(glm::vec4(1.0f, 1.0f, 1.0f, alpha));
        return rt;
    }
    // Gives the draw items in drawing order, an image as its object's name and a text as the name
    // plus ":text". An object with both therefore gives two entries. An item without an image is
    // taken to have a text.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const CanvasDrawItem& item : canvas->BuildDrawList(kScreen)) {
            const Component* c = item.image ? static_cast<const Component*>(item.image) : item.text;
            names.push_back(c->gameObject().name() + (item.text ? ":text" : ""));
        }
        return names;
    }
    // Finds the item by the address of its object, not by its name, and looks at image items
    // alone, so a text on the same object is passed over. The result is the colour after the
    // groups have been multiplied in; -1 cannot be mistaken for an opacity, not even for 0.
    float AlphaOf(const RectTransform* rt) const {
        for (const CanvasDrawItem& item : canvas->BuildDrawList(kScreen))
            if (item.image && &item.image->gameObject() == &rt->gameObject()) return item.color.a;
        return -1.0f;  // not drawn
    }
    Scene scene;
    // A plain pointer that is never deleted here. Each test gets a fresh fixture from gtest, and
    // with it a new scene and canvas.
    Canvas* canvas = nullptr;
};

TEST_F(CanvasDrawListTest, DrawsInHierarchyOrderAndSkipsWhatIsHidden) {
    RectTransform* back = Add(canvas->transform(), "Back");
    RectTransform* panel = Add(canvas->transform(), "Panel");
    // Panel now has an image and a text: the image is listed first, then the text, then the
    // children.
    panel->gameObject().AddComponent<UIText>("Hello");
    Add(panel->transform(), "Icon");
    Add(panel->transform(), "Hidden")->gameObject().SetActive(false);
    Add(panel->transform(), "Off")->gameObject().GetComponent<UIImage>()->SetEnabled(false);
    // Added after Panel and its children, yet expected before them: the list goes depth first
    // through the hierarchy, whatever the order of creation.
    Add(back->transform(), "Shade");
    // EmptyFill and Clear are active and enabled, but a fill of 0 and an alpha of 0 leave nothing
    // to see, so neither gets an item.
    RectTransform* empty = Add(canvas->transform(), "EmptyFill");
    empty->gameObject().GetComponent<UIImage>()->SetFillMethod(UIImage::FillMethod::Radial360);
    empty->gameObject().GetComponent<UIImage>()->SetFillAmount(0.0f);
    Add(canvas->transform(), "Clear", 0.0f);
    // Only the empty text is left out; the image of the same object stays in the list.
    Add(canvas->transform(), "Blank")->gameObject().AddComponent<UIText>("");
    // A canvas further down draws itself.
    RectTransform* nested = Add(canvas->transform(), "Nested");
    nested->gameObject().AddComponent<Canvas>();

    EXPECT_EQ(Names(), (std::vector<std::string>{"Back", "Shade", "Panel", "Panel:text", "Icon", "Blank"}));
}

TEST_F(CanvasDrawListTest, CanvasGroupsMultiplyTheOpacityOfTheirSubtree) {
    RectTransform* screen = Add(canvas->transform(), "Screen");
    auto* outer = screen->gameObject().AddComponent<CanvasGroup>(0.5f);
    RectTransform* panel = Add(screen->transform(), "Panel", 0.8f);
    auto* inner = panel->gameObject().AddComponent<CanvasGroup>(0.5f);
    RectTransform* label = Add(panel->transform(), "Label");
    // The tag's own alpha, hex 80 or about 0.5, does not enter the item's opacity, which is
    // checked below to be the groups' product alone.
    auto* text = label->gameObject().AddComponent<UIText>("<color=#FF000080>red</color>");

    // A group also acts on the image of its own object, not just on the children.
    EXPECT_FLOAT_EQ(AlphaOf(screen), 0.5f);
    // Nested groups multiply: 0.5 * 0.5 = 0.25, and the image's own 0.8 brings it to 0.2.
    EXPECT_FLOAT_EQ(AlphaOf(panel), 0.8f * 0.25f);
    EXPECT_FLOAT_EQ(AlphaOf(label), 0.25f);
    const std::vector<CanvasDrawItem> items = canvas->BuildDrawList(kScreen);
    const auto labelText =
        std::find_if(items.begin(), items.end(), [&](const auto& i) { return i.text == text; });
    ASSERT_NE(labelText, items.end());
    EXPECT_FLOAT_EQ(labelText->opacity, 0.25f);

    inner->SetEnabled(false);
    EXPECT_FLOAT_EQ(AlphaOf(label), 0.5f) << "a disabled group has no effect";
    outer->SetAlpha(0.0f);
    EXPECT_TRUE(Names().empty()) << "a transparent group hides its whole subtree";
    // Values above the range are clamped, so 2 reads back as 1.
    outer->SetAlpha(2.0f);
    EXPECT_EQ(outer->alpha(), 1.0f);
}

TEST_F(CanvasDrawListTest, TweensFadeGroupsAndDrainFills) {
    RectTransform* hud = Add(canvas->transform(), "Hud");
    auto* group = hud->gameObject().AddComponent<CanvasGroup>(0.0f);
    auto* ring = hud->gameObject().GetComponent<UIImage>();
    ring->SetFillMethod(UIImage::FillMethod::Radial360);
    // Linear easing lets the expected values be read off the clock: 0.25 s of a 0.5 s fade is half
    // way.
    UITween::FadeTo(*group, 1.0f, 0.5f).SetEase(Ease::Linear);
    UITween::FillTo(*ring, 0.0f, 5.0f).SetEase(Ease::Linear);
    testing_support::StepSeconds(scene, 0.25f);
    EXPECT_NEAR(group->alpha(), 0.5f, 0.02f);
    // 2.5 s have now passed in all. The fade ended long ago and must rest at exactly 1, while the
    // drain is half way through its 5 s, from 1 down to 0.5.
    testing_support::StepSeconds(scene, 2.25f);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_NEAR(ring->fillAmount(), 0.5f, 0.01f);
    EXPECT_EQ(scene.tweens().Kill(ring), 1) << "the tween is aimed at the image";
}

TEST(UIImage, FillsShowTheirShare) {
    struct Case {
        UIImage::FillMethod method;
        float amount;
        glm::vec2 point;  // fractions of the rectangle
        bool shown;
    };
    // None ignores the amount, so a fill of 0 still shows the point. A full horizontal fill
    // includes the far edge, x = 1.
    const Case cases[] = {
        {UIImage::FillMethod::None, 0.0f, {0.9f, 0.9f}, true},
        {UIImage::FillMethod::Horizontal, 0.3f, {0.2f, 0.5f}, true},
        {UIImage::FillMethod::Horizontal, 0.3f, {0.4f, 0.5f}, false},
        {UIImage::FillMethod::Horizontal, 1.0f, {1.0f, 0.5f}, true},
        // Radial: clockwise from twelve o'clock.
        {UIImage::FillMethod::Radial360, 0.25f, {0.7f, 0.9f}, true},
        {UIImage::FillMethod::Radial360, 0.25f, {0.3f, 0.9f}, false},
        {UIImage::FillMethod::Radial360, 0.25f, {0.7f, 0.1f}, false},
        {UIImage::FillMethod::Radial360, 0.5f, {0.7f, 0.1f}, true},
        {UIImage::FillMethod::Radial360, 0.5f, {0.3f, 0.1f}, false},
        {UIImage::FillMethod::Radial360, 0.9f, {0.3f, 0.9f}, true},
        {UIImage::FillMethod::Radial360, 0.9f, {0.49f, 0.9f}, false},
        {UIImage::FillMethod::Radial360, 1.0f, {0.49f, 0.9f}, true},
    };
    // The shape, 200 by 100, matters to the radial cases, since angles are taken in units and not
    // in fractions. Seen from the centre, (0.3, 0.9) is (-40, 40), which is 315 degrees clockwise
    // from the top and inside the 324 that 0.9 sweeps. In fractions it would be (-0.2, 0.4), about
    // 333 degrees, and outside.
    const CanvasRect rect{{-100.0f, -50.0f}, {100.0f, 50.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.method) << " " << c.amount << " at "
                                        << c.point.x << "," << c.point.y);
        UIImage image;
        image.SetFillMethod(c.method);
        image.SetFillAmount(c.amount);
        // The fractions become units of the rectangle, with y pointing up: (0.2, 0.5) turns into
        // (-60, 0).
        EXPECT_EQ(image.FillShows(rect.min + c.point * rect.size(), rect), c.shown);
    }
}

// What an idle window trusts to know that its last frame is still right: any change that draws
// differently changes the fingerprint; a frame that changes nothing keeps it.
TEST_F(CanvasDrawListTest, TheFingerprintChangesWithEverythingThatDrawsDifferently) {
    RectTransform* panel = Add(canvas->transform(), "Panel");
    RectTransform* label = RectTransform::Create(panel->transform(), "Label");
    UIText* text = label->gameObject().AddComponent<UIText>("Paused");
    UIImage* image = panel->gameObject().GetComponent<UIImage>();
    const CanvasSystem& system = *CanvasSystem::Find(scene);
    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    // Applied in turn and never undone, so each change starts from the result of those before it.
    // Hiding the label has to stay last: once it is gone, a change to its text would no longer
    // draw differently.
    const Change changes[] = {
        {"text", [&] { text->SetText("Pause"); }},
        {"text colour",
         [&] {
             text->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
         }},
        {"font size", [&] { text->SetFontSize(30.0f); }},
        {"image colour",
         [&] {
             image->SetColor({0.5f, 0.5f, 0.5f, 1.0f});
         }},
        {"fill",
         [&] {
             // The amount counts only under a method that uses it; under None it would change
             // nothing that is drawn.
             image->SetFillMethod(UIImage::FillMethod::Horizontal);
             image->SetFillAmount(0.5f);
         }},
        {"place",
         [&] {
             panel->SetAnchoredPosition({10.0f, 0.0f});
         }},
        {"scale", [&] { panel->transform().SetLocalScale(glm::vec3(0.9f)); }},
        {"hidden", [&] { label->gameObject().SetActive(false); }},
    };
    for (const Change& change : changes) {
        // One value serves both checks: the frame must keep it, and the change must alter it. No
        // frame runs after the change, so the fingerprint has to read the components as they are
        // now.
        const std::uint64_t before = system.Fingerprint(kScreen);
        scene.Frame(1.0f / 60.0f);
        EXPECT_EQ(system.Fingerprint(kScreen), before)
            << "a frame that changed nothing, before " << change.name;
        change.apply();
        EXPECT_NE(system.Fingerprint(kScreen), before) << change.name;
    }
    // Only the height differs, 1170 against 960.
    EXPECT_NE(system.Fingerprint({540.0f, 1170.0f}), system.Fingerprint(kScreen)) << "another screen";
}

}  // namespace
