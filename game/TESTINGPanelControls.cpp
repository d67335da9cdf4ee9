// The tuning panel's controls as the engine's developer overlay shows them.
#include <string>

#include "core/Main.h"
#include "engine/dev/DevPanel.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/RenderWorld.h"
#include "game/TESTINGPanel.h"

namespace hoop {

namespace {

// "#RRGGBB", the form the colour fields take.
std::string Hex(const glm::vec4& color) {
    // Cuts off the alpha digits that follow the six colour digits.
    return engine::Color::ToHtml(color).substr(0, 7);
}

}  // namespace

// Adds the controls in the order they are to appear and keeps pointers to those that other methods
// change later. It runs from Awake(), so the starting values are those of the camera, render
// settings and switches at that moment; Start() later corrects the ball colours. Every callback
// holds `this`, so the controls must be cleared before the panel goes, as OnDestroy() does.
void TESTINGPanel::DescribeControls(engine::DevPanel& panel) {
    panel.SetTitle("Tuning");
    panel.SetOpenerLabel("Dev");
    panel.SetOnOpen([this] { Show(); });
    panel.SetOnClose([this] { Hide(); });
    const engine::RenderSettings& look = engine::RenderWorld::Of(scene()).settings();
    // This helper and the two after it bind a method to the panel. The method pointer is copied
    // into the callback, because the helper's argument is gone by the time a control is used.
    auto text = [this](void (TESTINGPanel::*op)(const std::string&)) {
        return [this, op](const std::string& value) { (this->*op)(value); };
    };
    auto toggle = [this](void (TESTINGPanel::*op)(bool)) { return [this, op](bool on) { (this->*op)(on); }; };
    auto slider = [this](void (TESTINGPanel::*op)(float)) { return [this, op](float v) { (this->*op)(v); }; };
    // A colour field: its text as typed, and a swatch that follows every text that parses.
    auto colour = [this, &panel](const std::string& label, const glm::vec4& initial,
                                 void (TESTINGPanel::*op)(const std::string&)) {
        // The field is looked up by its label on each use, since the control does not exist yet
        // when its callback is made.
        auto confirmed = [this, op, label](const std::string& value) {
            (this->*op)(value);
            // Parsed again apart from the method's own parse: bad text leaves the old swatch,
            // whatever the method did with it.
            if (const auto parsed = engine::Color::ParseHtml(value))
                if (engine::DevControl* field = testingButton->Control(label)) field->ShowSwatch(*parsed);
        };
        panel.AddColorText(label, Hex(initial), confirmed).ShowSwatch(initial);
    };

    panel.AddHeading("Scene");
    // Black is shown when there is no camera, and ChangeBackgroundColor() then changes nothing.
    colour("Background", mainCamera ? mainCamera->backgroundColor() : engine::Color::kBlack,
           &TESTINGPanel::ChangeBackgroundColor);
    colour("Fog colour", look.fogColor, &TESTINGPanel::ChangeFogColor);
    panel.AddSlider("Fog start", 0.0f, 150.0f, look.fogStartDistance,
                    slider(&TESTINGPanel::ChangeFogStartDistance));
    panel.AddSlider("Fog end", 0.0f, 300.0f, look.fogEndDistance,
                    slider(&TESTINGPanel::ChangeFogEndDistance));

    panel.AddHeading("HUD");
    panel.AddToggle("All of the HUD", true, toggle(&TESTINGPanel::ToggleAll));
    UI_1 = &panel.AddToggle("Progress bar", true, toggle(&TESTINGPanel::ToggleProgressBar));
    UI_2 = &panel.AddToggle("Score", true, toggle(&TESTINGPanel::ToggleScore));
    UI_3 = &panel.AddToggle("Plus labels", true, toggle(&TESTINGPanel::TogglePlus));
    UI_4 = &panel.AddToggle("Snake counter", true, toggle(&TESTINGPanel::ToggleSnakeCounter));
    // The switch says "removed" and the toggle "shown", hence the negation.
    UI_5 = &panel.AddToggle("Fever label", !removeFever, toggle(&TESTINGPanel::ToggleFever));

    panel.AddHeading("Balls");
    panel.AddToggle("Cheat", false, toggle(&TESTINGPanel::ToggleCheat));
    panel.AddToggle("Show character", true, toggle(&TESTINGPanel::ShowCharacter));
    UI_char1 = &panel.AddToggle("Shadow", true, toggle(&TESTINGPanel::Shadow));
    UI_char2 = &panel.AddToggle("Trail", true, toggle(&TESTINGPanel::Trail));
    panel.AddToggle("Same colour", sameColor, toggle(&TESTINGPanel::SameColor));
    colour("Snake colour", snakeColor, &TESTINGPanel::SnakeColor);
    colour("Fever colour", feverColor, &TESTINGPanel::SnakeFeverColor);

    panel.AddHeading("Finger marker");
    panel.AddToggle("Thumb tracking", false, toggle(&TESTINGPanel::ThumbTracking));
    colour("Thumb colour", engine::Color::kWhite, &TESTINGPanel::ThumbColor);
    panel.AddSlider("Thumb size", 0.05f, 3.0f, 1.0f, slider(&TESTINGPanel::thumbSize));

    panel.AddHeading("Loose balls");
    panel.AddToggle("Parts shadow", true, toggle(&TESTINGPanel::PartsShadow));
    panel.AddToggle("Parts animation", true, toggle(&TESTINGPanel::PartsAnim));
    colour("Parts colour", engine::Color::kWhite, &TESTINGPanel::PartsColor);

    panel.AddHeading("Platform colours (on: the level's own draw)");
    // Both lists are emptied first so that entry i stays slot i if the controls are described
    // again.
    imageColors.clear();
    toggleColors.clear();
    for (int n = 1; n <= kPlatformColorCount; ++n) {
        const std::string number = std::to_string(n);
        // n is captured by value, so each callback keeps its own number after the loop moves on.
        // The stored addresses rely on the panel keeping its controls in place while more are
        // added.
        toggleColors.push_back(
            &panel.AddToggle("Random " + number, true, [this, n](bool on) { RandomColor(n, on); }));
        engine::DevControl& hue =
            panel.AddSlider("Hue " + number, 0.0f, 1.0f, 0.0f, [this, n](float h) { RandomHue(n, h); });
        // The slider's 0 is only a resting position. The swatch shows the slot's actual colour,
        // which Start() then draws afresh.
        hue.OnSameLine().ShowSwatch(platformColors[static_cast<std::size_t>(n - 1)]);
        imageColors.push_back(&hue);
    }

    panel.AddHeading("Progress");
    panel.AddTextField("Level", std::to_string(Main::level()), text(&TESTINGPanel::LevelNumber));
    panel.AddButton("Reset progression", [this] { ResetProgression(); });
    // Holds just "None" until Start() puts in the list from the publisher settings.
    ABTest_dropdown = &panel.AddDropdown("A/B test", {"None"}, [this](int index) { SetABTest(index); });
}

}  // namespace hoop
