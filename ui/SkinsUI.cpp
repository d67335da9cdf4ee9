/*
 * Drives the choice of skins and backdrops, with matching paths for the two kinds. Opening passes
 * every button through `Refresh`, which also finds the selected one. A tap, a watched video or a
 * purchase in diamonds ends in `Set` or `BgSet`, which moves the selection from the old button to
 * the new and stores its index in `Main`.
 */
#include "ui/SkinsUI.h"

#include "core/Main.h"
#include "core/RunContext.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "engine/trace/Trace.h"
#include "services/PublisherServices.h"
#include "ui/BackgroundButton.h"
#include "ui/ScreenKit.h"
#include "ui/SkinsButton.h"
#include "ui/StringExtension.h"
#include "ui/UI.h"
#include "ui/UnlockTable.h"

namespace hoop {

namespace {

void TraceUnlocked(const ChoiceButton& button, const char* by) {
    engine::Trace::Instance().Emit("unlocked",
                                   {{"kind", button.kind()}, {"index", button.index}, {"by", by}});
}

}  // namespace

// Video choices have a negative level, so they pass the level test and are decided by
// `ShouldWatchRV`. The stored choice is tested first and is shown as set even if that would still
// ask for a video. `selected` keeps its old value when this button isn't the chosen one.
template <class Button>
void SkinsUI::Refresh(Button* button, int chosen, Button*& selected) {
    if (!button) return;
    if (Main::level() >= button->levelUnlocked) {
        if (chosen == button->index) {
            button->Set();
            selected = button;
        } else if (!button->ShouldWatchRV()) {
            button->Unset();
        } else {
            button->Locked();
        }
    } else {
        button->Locked();
    }
}

void SkinsUI::TraceUnlocksAt(int level) {
    auto trace = [level](const std::vector<Unlock>& table, const char* kind) {
        // The test for a positive level leaves out the negative levels of video choices. Equality
        // makes each look count at its own level only: a look for level 5 is traced at 5, not at
        // 6.
        for (std::size_t i = 0; i < table.size(); ++i)
            if (level > 0 && table[i].levelUnlocked == level)
                engine::Trace::Instance().Emit(
                    "unlocked", {{"kind", kind}, {"index", static_cast<int>(i)}, {"by", "level"}});
    };
    trace(SkinUnlocks(), "skin");
    trace(BackdropUnlocks(), "background");
}

void SkinsUI::OnEnable() {
    // Each opening starts on the skins tab, whichever was left open.
    skinsActive = true;
    UpdateButtons();
    for (SkinsButton* b : buttons) Refresh(b, Main::skin(), set);
    for (BackgroundButton* b : bgButtons) Refresh(b, Main::background(), bgSet);
    ShowDiamonds();
}

void SkinsUI::ShowDiamonds() {
    if (diamondsLabel) diamondsLabel->SetText(StringExtension::ToCurrency(Main::diamonds()));
}

void SkinsUI::UpdateButtons() {
    if (!skinsBg) return;
    // A caption takes the opposite colour to its own face, so that it stays readable on it.
    skinsBg->SetColor(skinsActive ? activeColor : disabledColor);
    if (backgroundText) backgroundText->SetColor(skinsActive ? activeColor : disabledColor);
    if (skinsText) skinsText->SetColor(skinsActive ? disabledColor : activeColor);
    if (backgroundBg) backgroundBg->SetColor(skinsActive ? disabledColor : activeColor);
    if (skinsObject) skinsObject->SetActive(skinsActive);
    if (backgroundObject) backgroundObject->SetActive(!skinsActive);
}

void SkinsUI::ActivateSkins() {
    skinsActive = true;
    UpdateButtons();
}

void SkinsUI::ActivateBackground() {
    skinsActive = false;
    UpdateButtons();
}

void SkinsUI::Set(SkinsButton* button) {
    if (!button || button->isLocked) return;
    // Tapping the selected skin again must not unset it.
    if (set && set != button && !set->isLocked) set->Unset();
    set = button;
    button->Set();
    Main::SetSkin(button->index);
    engine::Trace::Instance().Emit("skin_selected", {{"index", button->index}});
}

void SkinsUI::BgSet(BackgroundButton* button) {
    if (!button || button->isLocked) return;
    if (bgSet && bgSet != button && !bgSet->isLocked) bgSet->Unset();
    bgSet = button;
    button->Set();
    Main::SetBackground(button->index);
    engine::Trace::Instance().Emit("background_selected", {{"index", button->index}});
}

void SkinsUI::SetWatchRV(SkinsButton* button) {
    if (!button) return;
    if (!button->isLocked) {
        Set(button);
        return;
    }
    PublisherServices::ShowRewardedVideo([this, button](bool watched) {
        if (!watched) return;
        // `Set` ignores a locked button, so the unlock has to come first. A video that wasn't
        // watched leaves everything as it was.
        button->Unlock();
        TraceUnlocked(*button, "video");
        Set(button);
    });
}

void SkinsUI::BgSetWatchRV(BackgroundButton* button) {
    if (!button) return;
    if (!button->isLocked) {
        BgSet(button);
        return;
    }
    PublisherServices::ShowRewardedVideo([this, button](bool watched) {
        if (!watched) return;
        button->Unlock();
        TraceUnlocked(*button, "video");
        BgSet(button);
    });
}

void SkinsUI::BuyWithDiamonds(ChoiceButton* button) {
    // An unlocked choice is never charged again, and one that waits for a level can't be bought.
    if (!button || !button->isLocked || !button->ShouldWatchRV() || button->diamonds <= 0) return;
    // A price equal to the purse is accepted: 100 diamonds buy a choice for 100 and leave 0.
    if (Main::diamonds() < button->diamonds) return;
    Main::SetDiamonds(Main::diamonds() - button->diamonds);
    button->Unlock();
    TraceUnlocked(*button, "diamonds");
    ShowDiamonds();
    // The price button passes only the base type, so the cast finds which of the two selections to
    // change.
    if (auto* skin = dynamic_cast<SkinsButton*>(button))
        Set(skin);
    else if (auto* backdrop = dynamic_cast<BackgroundButton*>(button))
        BgSet(backdrop);
    kit::ClickFeedback();
}

void SkinsUI::Back() {
    if (UI::Instance) UI::Instance->HideSkins();
    // Without a run control there is nothing to repaint, and the choice stays stored in `Main`.
    if (RunControl* game = RunContext::Of(scene()).control()) {
        game->UpdateSkin();
        game->UpdateBackground();
    }
    kit::ClickFeedback();
}

}  // namespace hoop
