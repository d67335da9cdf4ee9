/*
 * Opens a menu screen by name through the live UI instance, and quietly does nothing when there is
 * no instance or the name is unknown.
 */
#include "app/ShowScreen.h"

#include "engine/scene/GameObject.h"
#include "ui/ChallengesUI.h"
#include "ui/SkinsUI.h"
#include "ui/UI.h"

namespace app {

const std::vector<std::string>& ShowableScreens() {
    static const std::vector<std::string> names = {"skins", "backgrounds", "challenges"};
    return names;
}

void ShowScreen(const std::string& name, std::optional<int> challenge) {
    hoop::UI* ui = hoop::UI::Instance;
    if (!ui) return;
    if (name == "skins" || name == "backgrounds") {
        ui->ShowSkins();
        if (auto* skins = ui->skins ? ui->skins->GetComponent<hoop::SkinsUI>() : nullptr;
            skins && name == "backgrounds")
            skins->ActivateBackground();
    } else if (name == "challenges") {
        ui->ShowChallenges();
        auto* screen = ui->challenges ? ui->challenges->GetComponent<hoop::ChallengesUI>() : nullptr;
        // Indexes count from zero: with three buttons, 2 opens the last one's pop-up, while 3 or
        // -1 leaves the plain challenges screen.
        if (screen && challenge && *challenge >= 0 && *challenge < static_cast<int>(screen->buttons.size()))
            screen->Set(screen->buttons[static_cast<std::size_t>(*challenge)]);
    }
}

}  // namespace app
