/*
 * Keeps the controls of a developer panel as plain data with callbacks, apart from any drawing.
 * The panel lives in the scene as a system: Of creates it on first use, while Find only looks. The
 * Add methods fill in a control's fields directly, so building a panel fires no callback; later
 * changes go through the control's setters, which store the new value before calling back.
 */
#include "engine/dev/DevPanel.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace engine {

void DevControl::SetOn(bool on) {
    // Setting the current state again does nothing, so the callback hears only real changes.
    if (on == on_) return;
    on_ = on;
    if (onToggle_) onToggle_(on);
}

void DevControl::SetText(std::string text) {
    text_ = std::move(text);
    // Unlike the toggle and the slider, confirming the same text again still calls back.
    if (onText_) onText_(text_);
}

void DevControl::SetValue(float value) {
    // Clamping comes before the comparison, so with a range of 0 to 1 and a value of 1, setting 5
    // changes nothing and stays silent.
    value = std::clamp(value, min_, max_);
    if (value == value_) return;
    value_ = value;
    if (onValue_) onValue_(value);
}

void DevControl::SetOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    // The selection is pulled into the new list without a callback: index 4 becomes 2 when three
    // options remain, and an empty list gives 0.
    selected_ = std::clamp(selected_, 0, std::max(0, static_cast<int>(options_.size()) - 1));
}

void DevControl::Select(int index) {
    if (index < 0 || index >= static_cast<int>(options_.size()) || index == selected_) return;
    selected_ = index;
    if (onSelect_) onSelect_(index);
}

void DevControl::Press() {
    if (onPress_) onPress_();
}

DevPanel& DevPanel::Of(Scene& scene) {
    if (DevPanel* panel = scene.GetSystem<DevPanel>()) return *panel;
    return *scene.AddSystem(std::make_unique<DevPanel>());
}

DevPanel* DevPanel::Find(const Scene& scene) {
    return scene.GetSystem<DevPanel>();
}

DevControl& DevPanel::Add(DevControlKind kind, std::string label) {
    // Each control has its own allocation, so references returned earlier stay valid while the
    // list grows.
    controls_.push_back(std::make_unique<DevControl>(kind, std::move(label)));
    return *controls_.back();
}

void DevPanel::AddHeading(std::string title) {
    Add(DevControlKind::Heading, std::move(title));
}

DevControl& DevPanel::AddToggle(std::string label, bool on, std::function<void(bool)> changed) {
    DevControl& control = Add(DevControlKind::Toggle, std::move(label));
    control.on_ = on;
    control.onToggle_ = std::move(changed);
    return control;
}

DevControl& DevPanel::AddColorText(std::string label, std::string text,
                                   std::function<void(const std::string&)> confirmed) {
    DevControl& control = Add(DevControlKind::ColorText, std::move(label));
    control.text_ = std::move(text);
    control.onText_ = std::move(confirmed);
    return control;
}

DevControl& DevPanel::AddSlider(std::string label, float min, float max, float value,
                                std::function<void(float)> changed) {
    DevControl& control = Add(DevControlKind::Slider, std::move(label));
    // Bounds given the wrong way round are swapped, as std::clamp needs the lower one first.
    control.min_ = std::min(min, max);
    control.max_ = std::max(min, max);
    control.value_ = std::clamp(value, control.min_, control.max_);
    control.onValue_ = std::move(changed);
    return control;
}

DevControl& DevPanel::AddTextField(std::string label, std::string text,
                                   std::function<void(const std::string&)> confirmed) {
    DevControl& control = Add(DevControlKind::TextField, std::move(label));
    control.text_ = std::move(text);
    control.onText_ = std::move(confirmed);
    return control;
}

DevControl& DevPanel::AddDropdown(std::string label, std::vector<std::string> options,
                                  std::function<void(int)> chosen) {
    DevControl& control = Add(DevControlKind::Dropdown, std::move(label));
    control.options_ = std::move(options);
    control.onSelect_ = std::move(chosen);
    return control;
}

DevControl& DevPanel::AddButton(std::string label, std::function<void()> pressed) {
    DevControl& control = Add(DevControlKind::Button, std::move(label));
    control.onPress_ = std::move(pressed);
    return control;
}

DevControl* DevPanel::Control(std::string_view label) const {
    // Labels need not be unique; the control added first wins.
    for (const auto& control : controls_)
        if (control->label() == label) return control.get();
    return nullptr;
}

void DevPanel::Clear() {
    // This destroys the controls, so references and pointers obtained before must not be used
    // afterwards.
    controls_.clear();
    onOpen_ = {};
    onClose_ = {};
    openerShown_ = panelShown_ = false;
}

void DevPanel::PressOpener() {
    // Only the callback runs; the shown flags are left as they are.
    if (onOpen_) onOpen_();
}

void DevPanel::Close() {
    if (onClose_) onClose_();
}

}  // namespace engine
