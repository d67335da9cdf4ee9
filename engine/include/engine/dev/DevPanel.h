#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/SceneSystem.h"

namespace engine {

class Scene;

enum class DevControlKind { Heading, Toggle, ColorText, Slider, TextField, Dropdown, Button };

// One control of the developer panel: what it shows and the game's binding that runs when it
// changes. The Set/Select/Press calls are what a click or a confirmed edit does, so tests and
// the drawn panel go through the same door. Rules:
// - A binding runs only when the value really changes (a toggle set to its own state, or a
//   slider to its own value, runs nothing); text fields and buttons run on every confirm/press.
// - Show* changes what the control shows without running its binding.
// - Sliders clamp to [min, max]; a dropdown ignores an index outside its options.
class DevControl {
  public:
    DevControl(DevControlKind kind, std::string label) : kind_(kind), label_(std::move(label)) {}

    DevControlKind kind() const { return kind_; }
    const std::string& label() const { return label_; }

    bool on() const { return on_; }
    void SetOn(bool on);
    void ShowOn(bool on) { on_ = on; }

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    void ShowText(std::string text) { text_ = std::move(text); }

    float value() const { return value_; }
    float min() const { return min_; }
    float max() const { return max_; }
    void SetValue(float value);

    const std::vector<std::string>& options() const { return options_; }
    void SetOptions(std::vector<std::string> options);
    int selected() const { return selected_; }
    void Select(int index);

    void Press();

    // The colour square drawn beside a colour text or a hue slider, when it has one.
    const std::optional<glm::vec4>& swatch() const { return swatch_; }
    void ShowSwatch(const glm::vec4& color) { swatch_ = color; }

    // Drawn on the line of the control before it (a row of small controls).
    bool sameLine() const { return sameLine_; }
    DevControl& OnSameLine() {
        sameLine_ = true;
        return *this;
    }

  private:
    friend class DevPanel;

    DevControlKind kind_;
    std::string label_;
    bool on_ = false;
    std::string text_;
    float value_ = 0.0f;
    float min_ = 0.0f;
    float max_ = 1.0f;
    std::vector<std::string> options_;
    int selected_ = 0;
    std::optional<glm::vec4> swatch_;
    bool sameLine_ = false;
    std::function<void(bool)> onToggle_;
    std::function<void(const std::string&)> onText_;
    std::function<void(float)> onValue_;
    std::function<void(int)> onSelect_;
    std::function<void()> onPress_;
};

// The developers' overlay of one scene, as plain data: a small opening button and a panel of
// controls. Game code describes it here; a windowed run draws it (engine_gl's DevOverlay) and
// feeds clicks back through the controls, and headless tests drive the same controls directly.
// Rules:
// - DevPanel::Of(scene) finds the scene's panel or adds one; Find gives null when there is none
//   (the game without developer tools has none, and nothing is drawn).
// - Controls keep their address for the panel's life; Clear drops them all with their bindings
//   (their owner goes away), and hides the opener and the panel.
// - PressOpener and Close run the game's bindings; the game decides what shows.
class DevPanel : public SceneSystem {
  public:
    static DevPanel& Of(Scene& scene);
    static DevPanel* Find(const Scene& scene);

    void AddHeading(std::string title);
    DevControl& AddToggle(std::string label, bool on, std::function<void(bool)> changed);
    DevControl& AddColorText(std::string label, std::string text,
                             std::function<void(const std::string&)> confirmed);
    DevControl& AddSlider(std::string label, float min, float max, float value,
                          std::function<void(float)> changed);
    DevControl& AddTextField(std::string label, std::string text,
                             std::function<void(const std::string&)> confirmed);
    DevControl& AddDropdown(std::string label, std::vector<std::string> options,
                            std::function<void(int)> chosen);
    DevControl& AddButton(std::string label, std::function<void()> pressed);

    // The first control with this label, or null.
    DevControl* Control(std::string_view label) const;
    const std::vector<std::unique_ptr<DevControl>>& controls() const { return controls_; }
    void Clear();

    const std::string& title() const { return title_; }
    void SetTitle(std::string title) { title_ = std::move(title); }
    const std::string& openerLabel() const { return openerLabel_; }
    void SetOpenerLabel(std::string label) { openerLabel_ = std::move(label); }

    bool openerShown() const { return openerShown_; }
    void ShowOpener(bool shown) { openerShown_ = shown; }
    bool panelShown() const { return panelShown_; }
    void ShowPanel(bool shown) { panelShown_ = shown; }

    void SetOnOpen(std::function<void()> open) { onOpen_ = std::move(open); }
    void SetOnClose(std::function<void()> close) { onClose_ = std::move(close); }
    // The opening button was pressed / the panel's close button was pressed.
    void PressOpener();
    void Close();

  private:
    DevControl& Add(DevControlKind kind, std::string label);

    std::vector<std::unique_ptr<DevControl>> controls_;
    std::string title_ = "Developer";
    std::string openerLabel_ = "Dev";
    bool openerShown_ = false;
    bool panelShown_ = false;
    std::function<void()> onOpen_;
    std::function<void()> onClose_;
};

}  // namespace engine
