/*
 * Sets tuning panel controls from label and value pairs in two passes. CheckTunings goes through
 * the whole list without changing a control and stops at the first bad pair; ApplyTunings then
 * sets the controls and has no way to report an error. Both parse values with the same helpers, so
 * a value that passes the check is read the same way when applied.
 */
#include "app/PanelTunings.h"

#include <optional>

#include "engine/base/FloatText.h"
#include "engine/dev/DevPanel.h"
#include "engine/trace/Quote.h"

namespace app {

namespace {

// Matching is exact, so "On" or an empty text gives nullopt, which differs from a valid off.
std::optional<bool> ParseSwitch(const std::string& text) {
    if (text == "on" || text == "true" || text == "1") return true;
    if (text == "off" || text == "false" || text == "0") return false;
    return std::nullopt;
}

std::optional<float> ParseNumber(const std::string& text) {
    return engine::ParseFloat(text);
}

}  // namespace

std::string CheckTunings(const engine::DevPanel* panel, const std::vector<Tuning>& tunings) {
    for (const auto& [label, value] : tunings) {
        // Without a panel no label is found, so the first tuning fails, while an empty list still
        // passes.
        const engine::DevControl* control = panel ? panel->Control(label) : nullptr;
        if (!control) return "--tune: the tuning panel has no control " + engine::Quote(label);
        const std::string given = "--tune " + engine::Quote(label + "=" + value) + ": ";
        switch (control->kind()) {
            case engine::DevControlKind::Toggle:
                if (!ParseSwitch(value)) return given + "a toggle takes on or off";
                break;
            case engine::DevControlKind::Slider:
                if (!ParseNumber(value)) return given + "a slider takes a number";
                break;
            case engine::DevControlKind::Button:
                // A button holds no value; the fixed word keeps the label=value form the same for
                // every control.
                if (value != "press") return given + "a button takes press";
                break;
            case engine::DevControlKind::ColorText:
            case engine::DevControlKind::TextField:
                break;
            case engine::DevControlKind::Heading:
            case engine::DevControlKind::Dropdown:
                return given + "this control cannot be set from the command line";
        }
    }
    return {};
}

void ApplyTunings(engine::DevPanel& panel, const std::vector<Tuning>& tunings) {
    // Order matters: when a slider is named twice, the later value is set last and stands.
    for (const auto& [label, value] : tunings) {
        engine::DevControl* control = panel.Control(label);
        if (!control) continue;
        switch (control->kind()) {
            case engine::DevControlKind::Toggle:
                // An unreadable value falls back to the control's present state, so SetOn is
                // called either way.
                control->SetOn(ParseSwitch(value).value_or(control->on()));
                break;
            case engine::DevControlKind::Slider:
                control->SetValue(ParseNumber(value).value_or(control->value()));
                break;
            case engine::DevControlKind::Button:
                control->Press();
                break;
            case engine::DevControlKind::ColorText:
            case engine::DevControlKind::TextField:
                control->SetText(value);
                break;
            case engine::DevControlKind::Heading:
            case engine::DevControlKind::Dropdown:
                break;
        }
    }
}

}  // namespace app
