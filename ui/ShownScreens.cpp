/*
 * Holds a table that maps a name to a way of opening a screen. ShowScreen looks a name up and runs
 * its opener, and ShownScreenNames lists the same rows, so a new row can be opened and appears in
 * messages at once. An opener looks for its target when it runs, not when the table is built, and
 * does nothing if the target is missing.
 */
#include "ui/ShownScreens.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "ui/DailyRewards.h"
#include "ui/InApp.h"
#include "ui/LivesBar.h"
#include "ui/SettingsBar.h"

namespace hoop {

namespace {

// The screen's component on the game's canvas, shown or not.
template <class T>
T* OnCanvas(engine::Scene& scene) {
    engine::GameObject* canvas = scene.Find("Canvas");
    return canvas ? canvas->GetComponentInChildren<T>(true) : nullptr;
}

template <class T>
std::function<void(engine::Scene&)> Opens(void (T::*show)()) {
    return [show](engine::Scene& scene) {
        if (T* screen = OnCanvas<T>(scene)) (screen->*show)();
    };
}

}  // namespace

const std::vector<ShownScreen>& ShownScreens() {
    static const std::vector<ShownScreen> screens = {
        {"settings", Opens(&SettingsBar::Show)},
        {"daily", Opens(&DailyRewards::Offer)},
        {"lives", Opens(&LivesBar::Show)},
        // The sandbox store's card for ten lives (with the desktop services).
        {"buy-lives",
         [](engine::Scene&) {
             if (InApp::Instance) InApp::Instance->BuyLives();
         }},
    };
    return screens;
}

std::string ShownScreenNames() {
    std::string names;
    const auto& screens = ShownScreens();
    for (std::size_t i = 0; i < screens.size(); ++i) {
        // With four rows this gives "settings, daily, lives or buy-lives"; a single row would get
        // no separator.
        if (i > 0) names += i + 1 == screens.size() ? " or " : ", ";
        names += screens[i].name;
    }
    return names;
}

bool ShowScreen(engine::Scene& scene, std::string_view name) {
    const auto& screens = ShownScreens();
    const auto it =
        std::find_if(screens.begin(), screens.end(), [name](const ShownScreen& s) { return s.name == name; });
    if (it == screens.end()) return false;
    // The true that follows means the name is known, not that its target was there to open.
    it->open(scene);
    return true;
}

}  // namespace hoop
