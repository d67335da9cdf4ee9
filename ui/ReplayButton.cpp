/*
 * Builds the button and wires its tap, looking up ReplayOffer::Instance at tap time, so an offer
 * that appears or goes after the menu is built is respected.
 */
#include "ui/ReplayButton.h"

#include "engine/canvas/UIButton.h"
#include "ui/ReplayOffer.h"
#include "ui/ScreenKit.h"

namespace hoop {

void AddReplayButton(engine::Transform& menu) {
    engine::UIButton* button = kit::Button(menu, "ReplayLastRunButton", kit::kBottom, {0.0f, 26.0f},
                                           {420.0f, 80.0f}, kit::Colors::shade, "Replay last run", 36.0f);
    button->AddOnClick([] {
        if (ReplayOffer::Instance) ReplayOffer::Instance->ReplayLastRun();
    });
}

}  // namespace hoop
