#include "app/ShownScreens.h"

#include <algorithm>

#include "app/CommandLine.h"
#include "app/RunDriver.h"
#include "core/RunContext.h"
#include "engine/dev/DevPanel.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "ui/BackNavigation.h"
#include "ui/ChallengesUI.h"
#include "ui/DailyRewards.h"
#include "ui/InApp.h"
#include "ui/LivesBar.h"
#include "ui/PauseUI.h"
#include "ui/SettingsBar.h"
#include "ui/SkinsUI.h"
#include "ui/UI.h"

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

// The skins screen as its menu button opens it, on its backdrops tab if asked.
void ShowSkins(bool backgrounds) {
    hoop::UI* ui = hoop::UI::Instance;
    if (!ui) return;
    ui->ShowSkins();
    auto* skins = ui->skins ? ui->skins->GetComponent<hoop::SkinsUI>() : nullptr;
    if (skins && backgrounds) skins->ActivateBackground();
}

}  // namespace

const std::vector<ShownScreen>& ShownScreens() {
    static const std::vector<ShownScreen> screens = {
        {"settings", Opens(&hoop::SettingsBar::Show)},
        {"skins", [](engine::Scene&, const Options&) { ShowSkins(false); }},
        {"backgrounds", [](engine::Scene&, const Options&) { ShowSkins(true); }},
        // With --challenge I, that challenge's pop-up too.
        {"challenges",
         [](engine::Scene&, const Options& options) {
             hoop::UI* ui = hoop::UI::Instance;
             if (!ui) return;
             ui->ShowChallenges();
             auto* screen = ui->challenges ? ui->challenges->GetComponent<hoop::ChallengesUI>() : nullptr;
             const auto i = options.challenge;
             if (screen && i && *i >= 0 && *i < static_cast<int>(screen->buttons.size()))
                 screen->Set(screen->buttons[static_cast<std::size_t>(*i)]);
         }},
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
        // A run set off from the menu and paused at once.
        {"pause",
         [](engine::Scene& scene, const Options&) {
             hoop::BackNavigation* back = hoop::BackNavigation::Instance;
             if (back && back->pause && RunDriver::Tap(scene, "PlayButton")) back->pause->Pause();
         }},
        // The question the back key asks on the bare menu.
        {"quit",
         [](engine::Scene&, const Options&) {
             if (hoop::BackNavigation::Instance) hoop::BackNavigation::Instance->Back();
         }},
        // A run set off from the menu and lost, or won, at once: the end screen or the won menu.
        {"lost",
         [](engine::Scene& scene, const Options&) {
             hoop::RunControl* run = hoop::RunContext::Of(scene).control();
             if (run && RunDriver::Tap(scene, "PlayButton")) run->EndGame();
         }},
        {"won",
         [](engine::Scene& scene, const Options&) {
             hoop::RunControl* run = hoop::RunContext::Of(scene).control();
             if (run && RunDriver::Tap(scene, "PlayButton")) run->WinGame();
         }},
        // The mid-level offer (go on, or a video for five more balls) over a run just set off.
        {"midgame",
         [](engine::Scene& scene, const Options&) {
             hoop::UI* ui = hoop::UI::Instance;
             if (ui && ui->midGame && RunDriver::Tap(scene, "PlayButton")) ui->midGame->SetActive(true);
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
