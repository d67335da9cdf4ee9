#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Scene;
}

namespace hoop {

// The screens a run can open over the menu as it starts (`--show NAME`, for screenshots and
// looks at a screen), one row a screen: its name and how it opens.
struct ShownScreen {
    std::string_view name;
    std::function<void(engine::Scene&)> open;
};

const std::vector<ShownScreen>& ShownScreens();
// "a, b or c": the names, for messages.
std::string ShownScreenNames();
// Opens the named screen; false (and nothing opens) for a name the table does not hold.
bool ShowScreen(engine::Scene& scene, std::string_view name);

}  // namespace hoop
