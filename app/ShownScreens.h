#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Scene;
}

namespace app {

struct Options;

// The screens a run can open over the menu as it starts (`--show NAME`, for screenshots and
// looks at a screen), one row a screen: its name and how it opens, given the scene once its
// first frame has shown the menu, and the run's options.
struct ShownScreen {
    std::string_view name;
    std::function<void(engine::Scene&, const Options&)> open;
};

const std::vector<ShownScreen>& ShownScreens();
// "a, b or c": the names, for messages.
std::string ShownScreenNames();
// Opens the screen `options.show` names; false (and nothing opens) for a name the table does
// not hold.
bool ShowScreen(engine::Scene& scene, const Options& options);

}  // namespace app
