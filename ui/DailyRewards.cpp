/*
 * Decides whether the calendar is offered, pays the claim and animates it. The state lives in
 * Main: the day to claim next, which passes kDays after the last claim, and the time of the latest
 * claim. OnEnable runs Check, which hides the panel or goes on to Offer. Claim writes the diamonds
 * and both values before the flight starts, so the animation is only for show. The pulse in
 * currentDay loops without end, which is why Offer, Claim and Close each kill it.
 */
#include "ui/DailyRewards.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "core/HapticFeedback.h"
#include "core/LocalClock.h"
#include "core/Main.h"
#include "core/SaturatingAdd.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/canvas/UITween.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/trace/Trace.h"
#include "engine/tween/TweenEngine.h"
#include "ui/IconSprites.h"
#include "ui/ScreenKit.h"
#include "ui/StringExtension.h"

namespace hoop {

namespace {
// The calendar date of a stored moment, in local time.
DateTime LocalDate(const DateTime& moment) {
    // The conversion comes before the cut to a date: 22:30 UTC in a zone two hours ahead is
    // already 00:30 on the next day.
    return moment.ToLocal().Date();
}
}  // namespace

std::int32_t DailyRewards::Reward(std::int32_t day) {
    static constexpr std::array<std::int32_t, kDays> rewards = {50, 100, 250, 500, 750, 1000, 1500};
    // The range check guards the array: after the seventh claim the stored day is 8, which gives 0
    // here instead of reading past the end.
    return day >= 1 && day <= kDays ? rewards[static_cast<std::size_t>(day - 1)] : 0;
}

void DailyRewards::OnEnable() {
    Check();
}

void DailyRewards::ShowDiamonds() {
    if (diamondsLabel) diamondsLabel->SetText(StringExtension::ToCurrency(Main::diamonds()) + " <sprite=0>");
}

void DailyRewards::Check() {
    ShowDiamonds();
    // Compares calendar dates and not elapsed hours, so a claim at 23:50 does not block one at
    // 00:10.
    const bool claimedToday = LocalDate(Main::dailyRewardsTimestamp()) == LocalDate(LocalClock::Now());
    if (claimedToday || Main::dailyRewardsDay() > kDays) {
        isActive = false;
        if (panel) panel->SetActive(false);
        return;
    }
    Offer();
    // Emitted here and not in Offer, so opening the calendar directly leaves no offer in the
    // trace.
    engine::Trace::Instance().Emit("daily_offer", {{"day", Main::dailyRewardsDay()}});
}

void DailyRewards::Offer() {
    isActive = true;
    if (panel) panel->SetActive(true);
    const std::int32_t day = Main::dailyRewardsDay();
    // A pulse left by an earlier offer today stops where today's starts again.
    currentDay.Kill(false);
    for (int k = 1; k <= kDays; ++k) {
        engine::UIImage* background = daysBg[static_cast<std::size_t>(k - 1)];
        engine::CanvasGroup* cell = daysCanvasGroup[static_cast<std::size_t>(k - 1)];
        if (engine::GameObject* tick = daysClaimed[static_cast<std::size_t>(k - 1)]) tick->SetActive(k < day);
        // With day 3 to claim, cells 1 and 2 fade to a quarter and get a tick, cell 3 pulses, and
        // 4 to 7 keep the look they already have.
        if (k < day) {
            if (cell) cell->SetAlpha(kClaimedAlpha);
            if (background) background->SetColor(cellColor);
        } else if (k == day && background) {
            // A killed pulse can leave the cell between two colours, so the new one starts again
            // from the plain colour. With Yoyo, a full swing there and back takes two pulses, 1
            // second.
            background->SetColor(cellColor);
            currentDay = engine::UITween::ColorTo(*background, currentColor, kPulseSeconds)
                             .SetLoops(-1, engine::LoopType::Yoyo);
        }
    }
}

void DailyRewards::Claim() {
    currentDay.Kill(false);
    LightImpact();
    // Read once before the stored day moves on; the reward, the flight and the trace all need the
    // day being claimed.
    const std::int32_t day = Main::dailyRewardsDay();
    const std::int32_t reward = Reward(day);
    // A balance near the integer limit stops at the limit instead of wrapping to a negative
    // number.
    Main::SetDiamonds(SaturatingAdd(Main::diamonds(), reward));
    Main::SetDailyRewardsTimestamp(LocalClock::Now());
    Main::SetDailyRewardsDay(day + 1);
    if (panel) panel->SetActive(false);
    // The panel goes at once, but isActive stays true for another 0.1 seconds, so code reading the
    // flag during the claiming tap still sees an offer. Close clears it immediately.
    Invoke(
        kDeactivateDelay, [this] { Deactivate(); }, "Deactivate");
    ShowDiamonds();
    FlyDiamonds(day);
    engine::Trace::Instance().Emit("daily_claim", {{"day", day}, {"diamonds", reward}});
}

void DailyRewards::FlyDiamonds(int day) {
    if (!flightLayer || !diamondsLabel || day < 1 || day > kDays) return;
    engine::UIImage* cell = daysBg[static_cast<std::size_t>(day - 1)];
    auto* from = cell ? cell->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    auto* to = diamondsLabel->gameObject().GetComponent<engine::RectTransform>();
    engine::Canvas* canvas = to ? to->canvas() : nullptr;
    if (!from || !canvas) return;
    // Both ends in the layer's units: it spans the screen, its middle at the screen's.
    const glm::vec2 screen = canvas->screenSize();
    // Pixels from the screen's middle are divided by this to get canvas units. On a 1080 by 2400
    // screen at scale 1.5, a centre at (810, 1800) becomes (180, 400).
    const float scale = canvas->ScaleFactor(screen);
    const auto place = [&](const engine::RectTransform& rect) {
        return (rect.ScreenRect().center() - screen * 0.5f) / scale;
    };
    const glm::vec2 start = place(*from), end = place(*to);
    for (int k = 0; k < kFlyingDiamonds; ++k) {
        // A small fixed spread, so the handful leaves the cell as a cluster.
        const float turn = glm::two_pi<float>() * static_cast<float>(k) / kFlyingDiamonds;
        // Six diamonds stand 60 degrees apart on a circle of 36 units around the cell's centre.
        const glm::vec2 at = start + 36.0f * glm::vec2(std::cos(turn), std::sin(turn));
        engine::UIImage* gem =
            kit::Box(*flightLayer, "Flying Diamond", kit::kCenter, at, glm::vec2(80.0f), kit::Colors::white);
        gem->SetSprite(IconSprites::Diamond());
        auto* rect = gem->gameObject().GetComponent<engine::RectTransform>();
        engine::GameObject* object = &gem->gameObject();
        engine::Scene* world = &scene();
        // Starts are 0.07 seconds apart, so the sixth leaves at 0.35 and lands at 0.95. The
        // completion captures the scene and the diamond, not this component, and destroys the
        // diamond on arrival.
        scene()
            .tweens()
            .To([rect] { return rect->anchoredPosition(); },
                [rect](const glm::vec2& p) { rect->SetAnchoredPosition(p); }, end, kFlightSeconds, rect)
            .SetDelay(0.07f * static_cast<float>(k))
            .SetEase(engine::Ease::InQuad)
            .OnComplete([world, object] { world->Destroy(object); });
    }
}

void DailyRewards::Close() {
    currentDay.Kill(false);
    isActive = false;
    if (panel) panel->SetActive(false);
    kit::ClickFeedback();
}

}  // namespace hoop
