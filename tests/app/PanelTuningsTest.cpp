/*
 * Drives a small developer panel with pairs of control name and value, as text. CheckTunings looks
 * through a list and returns an empty string or a message about the problem, and ApplyTunings then
 * sets the controls. The controls' callbacks write into the fixture's fields, which is where the
 * tests read the effect.
 */
#include <gtest/gtest.h>

#include "app/PanelTunings.h"
#include "engine/dev/DevPanel.h"

namespace {

using app::Tuning;

class PanelTunings : public testing::Test {
  protected:
    // The heading and the dropdown have no callback: they stand for the kinds of entry that a
    // tuning cannot set.
    PanelTunings() {
        panel.AddHeading("Balls");
        panel.AddToggle("Cheat", false, [this](bool on) { cheat = on; });
        panel.AddSlider("Fog end", 0.0f, 300.0f, 80.0f, [this](float v) { fogEnd = v; });
        panel.AddColorText("Fog colour", "#FFFFFF", [this](const std::string& t) { fog = t; });
        panel.AddButton("Reset progression", [this] { ++resets; });
        panel.AddDropdown("A/B test", {"None"}, {});
    }

    engine::DevPanel panel;
    bool cheat = false;
    float fogEnd = 80.0f;
    std::string fog;
    int resets = 0;
};

TEST_F(PanelTunings, GoodTuningsSetTheControlsInOrderThroughTheirBindings) {
    // "Cheat" appears three times, as on, off and 1. It ends up true only if the pairs are applied
    // in the order given and "1" counts as on.
    const std::vector<Tuning> tunings = {{"Cheat", "on"},           {"Fog end", "42.5"},
                                         {"Fog colour", "#FF8040"}, {"Reset progression", "press"},
                                         {"Cheat", "off"},          {"Cheat", "1"}};
    ASSERT_EQ(app::CheckTunings(&panel, tunings), "");
    app::ApplyTunings(panel, tunings);
    EXPECT_TRUE(cheat);
    EXPECT_FLOAT_EQ(fogEnd, 42.5f);
    EXPECT_EQ(fog, "#FF8040");
    EXPECT_EQ(resets, 1);
}

TEST_F(PanelTunings, ABadTuningIsNamedInOneLine) {
    struct Case {
        Tuning tuning;
        const char* says;
    };
    // "12m" begins with a number, so it checks that the whole value has to parse. In the last case
    // the literal is split because the "e" after \xae would otherwise be read as another hex
    // digit.
    const Case cases[] = {
        {{"Nothing", "on"}, "no control 'Nothing'"},
        {{"Cheat", "yes"}, "on or off"},
        {{"Fog end", "far"}, "a number"},
        {{"Fog end", "12m"}, "a number"},
        {{"Reset progression", "now"}, "press"},
        {{"A/B test", "None"}, "cannot be set"},
        {{"Balls", "on"}, "cannot be set"},
        // What a person typed is quoted escaped: no byte of it can break or turn the line.
        {{"No\nthing\xff", "on"}, "no control 'No\\nthing\\xff'"},
        {{"Cheat",
          "y\xe2\x80\xae"
          "es"},
         "'Cheat=y\\u202ees'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tuning.first + "=" + c.tuning.second);
        // A good tuning goes first, so the check has to carry on past it to find the bad one.
        const std::string problem = app::CheckTunings(&panel, {{"Cheat", "on"}, c.tuning});
        EXPECT_NE(problem.find(c.says), std::string::npos) << problem;
        EXPECT_EQ(problem.find('\n'), std::string::npos);
    }
    // A missing panel is a problem only when there is something to set: the empty list below
    // passes without one.
    EXPECT_NE(app::CheckTunings(nullptr, {{"Cheat", "on"}}), "") << "no panel, no controls";
    EXPECT_EQ(app::CheckTunings(nullptr, {}), "");
}

}  // namespace
