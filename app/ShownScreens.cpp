#include "app/ShownScreens.h"

#include <algorithm>

#include "app/CommandLine.h"
#include "engine/dev/DevPanel.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "ui/DailyRewards.h"
#include "ui/InApp.h"
#include "ui/LivesBar.h"
#include "ui/SettingsBar.h"

namespace app {

namespace {

// The screen's component on the game's canvas, shown or not.
template <class T>
T* OnCanvas(engine::Scene& scene) {
    engine::GameObject* canvas = scene.Find("Canvas");
    return canvas ? canvas->GetComponentInChildren<T>(true) : nullptr;
}

template <class T>
std::function<void(engine::Scene&, const Options&)> Opens(void (T::*show)()) {
    return [show](engine::Scene& scene, const Options&) {
        if (T* screen = OnCanvas<T>(scene)) (screen->*show)();
    };
}

}  // namespace

const std::vector<ShownScreen>& ShownScreens() {
    static const std::vector<ShownScreen> screens = {
        {"settings", Opens(&hoop::SettingsBar::Show)},
        // The developers' tuning panel, as its opening button opens it (runs with --dev only).
        {"dev",
         [](engine::Scene& scene, const Options&) {
             if (engine::DevPanel* panel = engine::DevPanel::Find(scene)) panel->PressOpener();
         }},
        {"daily", Opens(&hoop::DailyRewards::Offer)},
        {"lives", Opens(&hoop::LivesBar::Show)},
        // The sandbox store's card for ten lives (with the desktop services).
        {"buy-lives",
         [](engine::Scene&, const Options&) {
             if (hoop::InApp::Instance) hoop::InApp::Instance->BuyLives();
         }},
    };
    return screens;
}

std::string ShownScreenNames() {
    std::string names;
    const auto& screens = ShownScreens();
    for (std::size_t i = 0; i < screens.size(); ++i) {
        if (i > 0) names += i + 1 == screens.size() ? " or " : ", ";
        names += screens[i].name;
    }
    return names;
}

bool ShowScreen(engine::Scene& scene, const Options& options) {
    const auto& screens = ShownScreens();
    const auto it = std::find_if(screens.begin(), screens.end(),
                                 [&options](const ShownScreen& s) { return s.name == options.show; });
    if (it == screens.end()) return false;
    it->open(scene, options);
    return true;
}

}  // namespace app
