// The tuning panel's controls as the engine's developer overlay shows them.
#include <string>

#include "core/Main.h"
#include "core/TESTING.h"
#include "engine/dev/DevPanel.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/RenderWorld.h"

namespace hoop {

namespace {

// "#RRGGBB", the form the colour fields take.
std::string Hex(const glm::vec4& color) {
    // Eight-digit text such as "#336699FF" is cut to "#336699"; alpha is not shown in the field.
    return engine::Color::ToHtml(color).substr(0, 7);
}

}  // namespace

// Called from Awake once testingButton is set. Every callback captures this component, so the
// panel must drop them when it goes, which is why OnDestroy clears the overlay.
void TESTING::DescribeControls(engine::DevPanel& panel) {
    panel.SetTitle("Tuning");
    panel.SetOpenerLabel("Dev");
    panel.SetOnOpen([this] { Show(); });
    panel.SetOnClose([this] { Hide(); });
    // A reference to the live settings, so the fog controls start at the values in force.
    const engine::RenderSettings& look = engine::RenderWorld::Of(scene()).settings();
    // These three helpers bind a member function to this object in the callback form the panel
    // takes. They return lambdas that hold copies of the pointers, because the helpers themselves
    // end with this method.
    auto text = [this](void (TESTING::*op)(const std::string&)) {
        return [this, op](const std::string& value) { (this->*op)(value); };
    };
    auto toggle = [this](void (TESTING::*op)(bool)) { return [this, op](bool on) { (this->*op)(on); }; };
    auto slider = [this](void (TESTING::*op)(float)) { return [this, op](float v) { (this->*op)(v); }; };
    // A colour field: its text as typed, and a swatch that follows every text that parses.
    auto colour = [this, &panel](const std::string& label, const glm::vec4& initial,
                                 void (TESTING::*op)(const std::string&)) {
        // The label is captured by copy, since the callback outlives this call, and the control is
        // looked up by that label when text arrives. Labels of colour fields must therefore stay
        // unique.
        auto confirmed = [this, op, label](const std::string& value) {
            (this->*op)(value);
            if (const auto parsed = engine::Color::ParseHtml(value))
                if (engine::DevControl* field = testingButton->Control(label)) field->ShowSwatch(*parsed);
        };
        panel.AddColorText(label, Hex(initial), confirmed).ShowSwatch(initial);
    };

    panel.AddHeading("Scene");
    // With no camera yet, the field starts black.
    colour("Background", mainCamera ? mainCamera->backgroundColor() : engine::Color::kBlack,
           &TESTING::ChangeBackgroundColor);
    colour("Fog colour", look.fogColor, &TESTING::ChangeFogColor);
    panel.AddSlider("Fog start", 0.0f, 150.0f, look.fogStartDistance,
                    slider(&TESTING::ChangeFogStartDistance));
    panel.AddSlider("Fog end", 0.0f, 300.0f, look.fogEndDistance, slider(&TESTING::ChangeFogEndDistance));

    panel.AddHeading("HUD");
    panel.AddToggle("All of the HUD", true, toggle(&TESTING::ToggleAll));
    // The five controls are kept so that ToggleAll can move them along with the master toggle,
    // whose own control is not needed later.
    UI_1 = &panel.AddToggle("Progress bar", true, toggle(&TESTING::ToggleProgressBar));
    UI_2 = &panel.AddToggle("Score", true, toggle(&TESTING::ToggleScore));
    UI_3 = &panel.AddToggle("Plus labels", true, toggle(&TESTING::TogglePlus));
    UI_4 = &panel.AddToggle("Snake counter", true, toggle(&TESTING::ToggleSnakeCounter));
    // Starts from the flag, which Awake does not reset; the toggles above start on because Awake
    // clears their flags.
    UI_5 = &panel.AddToggle("Fever label", !removeFever, toggle(&TESTING::ToggleFever));

    panel.AddHeading("Balls");
    panel.AddToggle("Cheat", false, toggle(&TESTING::ToggleCheat));
    panel.AddToggle("Show character", true, toggle(&TESTING::ShowCharacter));
    // Kept for ShowCharacter, which sets both toggles at once.
    UI_char1 = &panel.AddToggle("Shadow", true, toggle(&TESTING::Shadow));
    UI_char2 = &panel.AddToggle("Trail", true, toggle(&TESTING::Trail));
    panel.AddToggle("Same colour", sameColor, toggle(&TESTING::SameColor));
    colour("Snake colour", snakeColor, &TESTING::SnakeColor);
    colour("Fever colour", feverColor, &TESTING::SnakeFeverColor);

    panel.AddHeading("Finger marker");
    // Off at first, matching the inactive tracker object that AddTuningPanel leaves.
    panel.AddToggle("Thumb tracking", false, toggle(&TESTING::ThumbTracking));
    colour("Thumb colour", engine::Color::kWhite, &TESTING::ThumbColor);
    panel.AddSlider("Thumb size", 0.05f, 3.0f, 1.0f, slider(&TESTING::thumbSize));

    panel.AddHeading("Loose balls");
    panel.AddToggle("Parts shadow", true, toggle(&TESTING::PartsShadow));
    panel.AddToggle("Parts animation", true, toggle(&TESTING::PartsAnim));
    colour("Parts colour", engine::Color::kWhite, &TESTING::PartsColor);

    panel.AddHeading("Platform colours (on: the level's own draw)");
    // Cleared first so that describing the controls again leaves no pointers to earlier ones and
    // position n - 1 still means slot n.
    imageColors.clear();
    toggleColors.clear();
    for (int n = 1; n <= kPlatformColorCount; ++n) {
        const std::string number = std::to_string(n);
        // The lambdas copy n, as the loop variable is gone when they run. For n = 3 the controls
        // are "Random 3" and "Hue 3", held at index 2 of toggleColors and imageColors, the index
        // RandomColor and RandomHue work out from n.
        toggleColors.push_back(
            &panel.AddToggle("Random " + number, true, [this, n](bool on) { RandomColor(n, on); }));
        engine::DevControl& hue =
            panel.AddSlider("Hue " + number, 0.0f, 1.0f, 0.0f, [this, n](float h) { RandomHue(n, h); });
        // The slider's own swatch shows the slot's colour, so ChangeRandom and ChangeColor repaint
        // it through imageColors.
        hue.OnSameLine().ShowSwatch(platformColors[static_cast<std::size_t>(n - 1)]);
        imageColors.push_back(&hue);
    }

    panel.AddHeading("Progress");
    panel.AddTextField("Level", std::to_string(Main::level()), text(&TESTING::LevelNumber));
    panel.AddButton("Reset progression", [this] { ResetProgression(); });
    // Only a placeholder list; Start replaces it with the names from the publisher settings.
    ABTest_dropdown = &panel.AddDropdown("A/B test", {"None"}, [this](int index) { SetABTest(index); });
}

}  // namespace hoop
