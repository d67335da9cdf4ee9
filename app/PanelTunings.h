#pragma once
#include <string>
#include <utility>
#include <vector>

namespace engine {
class DevPanel;
}

namespace app {

// A tuning panel control set from the command line: its label and the value to give it.
using Tuning = std::pair<std::string, std::string>;

// "" when each tuning names a control of the panel and a value it takes (toggles: on or off,
// sliders: a number, colour and text fields: any text, buttons: press); otherwise one line.
std::string CheckTunings(const engine::DevPanel* panel, const std::vector<Tuning>& tunings);
// Sets the controls in order as a developer would, running their bindings. Check them first.
void ApplyTunings(engine::DevPanel& panel, const std::vector<Tuning>& tunings);

}  // namespace app
