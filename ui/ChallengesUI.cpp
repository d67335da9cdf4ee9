/*
 * Drives the challenge picker, from opening the screen to starting a run. OnEnable refreshes the
 * buttons, Set turns a button into the current choice and opens the pop-up, and Play starts the
 * run. The choice is left in GameStats (index, target score, game type) rather than in this
 * component, so Set has to come before Play. The static showWinAnimation is a one-shot flag, used
 * up by the button whose place in the list equals GameStats::challengeIndex.
 */
#include "ui/ChallengesUI.h"

#include <algorithm>

#include "core/GameStats.h"
#include "core/Main.h"
#include "core/RunContext.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/canvas/UITween.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/text/Localization.h"
#include "engine/trace/Trace.h"
#include "engine/tween/TweenEngine.h"
#include "ui/ChallengeTable.h"
#include "ui/ChallengesButton.h"
#include "ui/ProgressBar.h"
#include "ui/ScreenKit.h"
#include "ui/StringExtension.h"
#include "ui/UI.h"

namespace hoop {

namespace {
// About what the pop-up's goal line holds at its size before it wraps.
constexpr std::size_t kGoalLineLength = 21;
}  // namespace

namespace {
void Activate(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}
}  // namespace

bool ChallengesUI::popupShown() const {
    return popup && popup->activeSelf();
}

void ChallengesUI::OnEnable() {
    const std::vector<std::int32_t>& won = Main::challengesWon();
    // A button's place in the list serves as its zero-based challenge number, both for the lookup
    // among the won ones and for the win animation, so reordering the list changes which challenge
    // each button stands for.
    for (std::size_t j = 0; j < buttons.size(); ++j) {
        ChallengesButton* button = buttons[j];
        if (!button) continue;
        const int i = static_cast<int>(j);
        if (showWinAnimation && i == GameStats::challengeIndex) {
            // Cleared before the animation so that the next opening takes the plain branch and the
            // win plays once. Play does not itself close the pop-up, so it is closed here to leave
            // the animated button in view.
            showWinAnimation = false;
            HidePopup();
            button->AnimateWin();
        } else {
            button->Set(i, std::find(won.begin(), won.end(), i) != won.end());
        }
    }
}

void ChallengesUI::Set(ChallengesButton* button) {
    if (!button) return;
    GameStats::challengeIndex = button->index;
    const engine::Localization& texts = engine::Localization::Instance();
    // Index 0 is shown to the player as challenge 1; the stored index and the trace stay
    // zero-based.
    if (title) title->SetText(texts.Format("challenge {0}", std::to_string(button->index + 1)));
    if (const auto challenge = ChallengeAt(button->index)) {
        GameStats::challengeToScore = challenge->target;
        GameStats::type = challenge->type;
        if (description)
            description->SetText(StringExtension::BalancedLines(
                texts.Format(challenge->goal, std::to_string(challenge->target)), kGoalLineLength));
        // Each picture is switched on or off, so the one from an earlier choice disappears without
        // being remembered.
        for (std::size_t k = 0; k < kindPictures.size(); ++k)
            Activate(kindPictures[k], static_cast<int>(k) == static_cast<int>(challenge->type));
    }
    engine::Trace::Instance().Emit("challenge_chosen", {{"index", button->index}});
    ShowPopup();
}

void ChallengesUI::ShowPopup() {
    Activate(popup, true);
    engine::TweenEngine& tweens = scene().tweens();
    if (shadow) {
        shadow->gameObject().SetActive(true);
        // Must come before the alpha is read, because that value becomes the target of the new
        // fade. Read halfway through a running fade, it would leave the shadow dimmer after a
        // quick reopening.
        tweens.Kill(shadow, true);
        const float alpha = shadow->alpha();
        shadow->SetAlpha(0.0f);
        engine::UITween::FadeTo(*shadow, alpha, kPopupSeconds);
    }
    if (popup) {
        engine::Transform& panel = popup->transform();
        tweens.Kill(&panel, true);
        const glm::vec3 scale = panel.localScale();
        // The resting scale is read first and then restored by the tween: a panel at 1.0 starts at
        // 0.5 and grows back within 0.25 seconds, with OutBack carrying it slightly past 1.0
        // before it settles.
        panel.SetLocalScale(scale * kPopupStartScale);
        tweens.Scale(panel, scale, kPopupSeconds).SetEase(engine::Ease::OutBack);
    }
}

void ChallengesUI::HidePopup() {
    Activate(popup, false);
    if (shadow) shadow->gameObject().SetActive(false);
}

void ChallengesUI::Play() {
    if (RunControl* run = RunContext::Of(scene()).control()) run->Reset();
    if (ProgressBar::Instance) ProgressBar::Instance->PrepareForChallenge();
    if (UI::Instance) UI::Instance->PlayChallenge();
    // Looked up again instead of reusing the first pointer, so nothing depends on that one
    // outliving the calls in between.
    if (RunControl* run = RunContext::Of(scene()).control()) run->PlayChallenge();
}

void ChallengesUI::Back() {
    // With the type still Normal no challenge was chosen, so the run is left as it is.
    if (GameStats::type != GameType::Normal) {
        GameStats::type = GameType::Normal;
        if (RunControl* run = RunContext::Of(scene()).control()) run->Reset();
    }
    if (UI::Instance) UI::Instance->HideChallenges();
    kit::ClickFeedback();
}

}  // namespace hoop
