/*
 * Drives a developer panel and its controls as a user would and records what reaches the bindings.
 * Calls such as SetOn, SetValue, SetText and Select act as input and may run the binding, while
 * ShowOn and ShowText change only the displayed state. Toggles, sliders and dropdowns stay silent
 * when the value does not change; text fields and buttons report every confirm. The bindings
 * capture the tests' local variables by reference.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/dev/DevPanel.h"
#include "engine/scene/Scene.h"

namespace {

using engine::DevControl;
using engine::DevPanel;

TEST(DevPanel, ASceneHasNoneUntilTheGameAsksForOne) {
    engine::Scene scene;
    // Find only looks and leaves the scene without a panel; Of creates one at the first call and
    // returns that same object afterwards.
    EXPECT_EQ(DevPanel::Find(scene), nullptr);
    DevPanel& panel = DevPanel::Of(scene);
    EXPECT_EQ(DevPanel::Find(scene), &panel);
    EXPECT_EQ(&DevPanel::Of(scene), &panel) << "one panel a scene";
    EXPECT_FALSE(panel.openerShown());
    EXPECT_FALSE(panel.panelShown());
}

TEST(DevPanel, TogglesAndSlidersRunTheirBindingOnlyOnARealChange) {
    DevPanel panel;
    std::vector<bool> toggled;
    std::vector<float> slid;
    // This reference is still used after AddSlider below, so adding a control must not move the
    // ones already in the panel.
    DevControl& toggle = panel.AddToggle("Shadow", true, [&](bool on) { toggled.push_back(on); });
    DevControl& slider =
        panel.AddSlider("Fog start", 10.0f, 50.0f, 25.0f, [&](float v) { slid.push_back(v); });

    // The toggle starts on, so this call changes nothing. The next one switches it off and is the
    // single recorded event; ShowOn then turns it back on silently, which leaves the last
    // SetOn(true) with no change to report.
    toggle.SetOn(true);
    toggle.SetOn(false);
    toggle.SetOn(false);
    toggle.ShowOn(true);  // shown only: the binding does not hear of it
    toggle.SetOn(true);
    EXPECT_EQ(toggled, (std::vector<bool>{false}));

    slider.SetValue(25.0f);
    // Clamping comes before the comparison: 80 becomes 50 and is reported, 51 also becomes 50 and
    // is not, and -3 becomes 10 and is reported.
    slider.SetValue(80.0f);
    slider.SetValue(51.0f);
    slider.SetValue(-3.0f);
    EXPECT_EQ(slid, (std::vector<float>{50.0f, 10.0f})) << "clamped to its range, and 51 clamps to no change";
}

TEST(DevPanel, TextFieldsAndButtonsRunOnEveryConfirm) {
    DevPanel panel;
    std::vector<std::string> texts;
    int presses = 0;
    DevControl& field =
        panel.AddColorText("Fog colour", "#FFFFFF", [&](const std::string& t) { texts.push_back(t); });
    DevControl& button = panel.AddButton("Reset progression", [&] { ++presses; });
    // Confirming the text already shown still runs the binding, and "nonsense" reaches it as
    // typed, so judging the colour is left to the binding.
    field.SetText("#FFFFFF");
    field.SetText("nonsense");
    field.ShowText("#123456");
    button.Press();
    button.Press();
    EXPECT_EQ(texts, (std::vector<std::string>{"#FFFFFF", "nonsense"}));
    EXPECT_EQ(field.text(), "#123456");
    EXPECT_EQ(presses, 2);
}

TEST(DevPanel, ADropdownChoosesOnlyAmongItsOptions) {
    DevPanel panel;
    std::vector<int> chosen;
    DevControl& dropdown = panel.AddDropdown("A/B test", {"None"}, [&](int i) { chosen.push_back(i); });
    // Only index 0 exists at this point, so the call is ignored and is not remembered for the
    // longer list set next.
    dropdown.Select(1);
    dropdown.SetOptions({"None", "Levels countdown", "New obstacles"});
    dropdown.Select(2);
    dropdown.Select(2);
    dropdown.Select(3);
    dropdown.Select(-1);
    EXPECT_EQ(chosen, (std::vector<int>{2}));
    dropdown.SetOptions({"None"});
    EXPECT_EQ(dropdown.selected(), 0) << "a shorter list keeps the choice inside it";
}

TEST(DevPanel, ControlsAreFoundByLabelAndClearDropsThemWithTheirBindings) {
    DevPanel panel;
    int opened = 0;
    int closed = 0;
    panel.SetOnOpen([&] { ++opened; });
    panel.SetOnClose([&] { ++closed; });
    panel.AddHeading("Balls");
    DevControl& cheat = panel.AddToggle("Cheat", false, {});
    EXPECT_EQ(panel.Control("Cheat"), &cheat);
    EXPECT_EQ(panel.Control("Balls")->kind(), engine::DevControlKind::Heading);
    EXPECT_EQ(panel.Control("Nothing"), nullptr);
    cheat.SetOn(true);  // no binding: only the state changes
    EXPECT_TRUE(cheat.on());

    // The opener has not been shown yet, but pressing it still runs the open callback. After Clear
    // the same two calls must leave both counters at 1, and both shown flags must be back to
    // false.
    panel.PressOpener();
    panel.Close();
    panel.ShowOpener(true);
    panel.ShowPanel(true);
    panel.Clear();
    panel.PressOpener();
    panel.Close();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(panel.controls().empty());
    EXPECT_FALSE(panel.openerShown());
    EXPECT_FALSE(panel.panelShown());
}

}  // namespace
