#pragma once
#include <array>
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Transform;
class UIImage;
class UIText;
}  // namespace engine

namespace hoop {

// The seven-day reward calendar over the menu. Once per local calendar day it is offered;
// a claim adds that day's diamonds and moves on to the next day. Missed days cost nothing, and
// after the seventh claim it is never offered again. Its two values (the day to claim next and
// the time of the last claim) are guarded values of `Main`.
//
// Its object sits inside the menu and stays active with it, so `Check` runs each time the menu
// opens; the panel itself is the child `panel`, which covers the menu's buttons while it shows.
class DailyRewards : public engine::Component {
  public:
    static constexpr int kDays = 7;
    static constexpr float kPulseSeconds = 0.5f;
    static constexpr float kClaimedAlpha = 0.25f;
    static constexpr float kDeactivateDelay = 0.1f;

    // True while the panel is offered.
    static inline bool isActive = false;

    // Diamonds a claim on `day` adds: 50, 100, 250, 500, 750, 1000, 1500; 0 for any other day.
    static std::int32_t Reward(std::int32_t day);

    // Settings (any may be absent).
    engine::GameObject* panel = nullptr;
    glm::vec4 currentColor{1.0f};                  // today's cell pulses towards it
    glm::vec4 cellColor{1.0f};                     // a cell's own background
    std::array<engine::UIImage*, kDays> daysBg{};  // day 1 first
    std::array<engine::CanvasGroup*, kDays> daysCanvasGroup{};
    std::array<engine::GameObject*, kDays> daysClaimed{};  // the tick on a claimed day
    engine::UIText* diamondsLabel = nullptr;               // the menu's diamond count
    engine::Transform* flightLayer = nullptr;              // over the menu, where a claim's diamonds fly
    static constexpr int kFlyingDiamonds = 6;
    static constexpr float kFlightSeconds = 0.6f;

    engine::Tween currentDay;  // today's pulse, or none

    void OnEnable() override;

    // Offers the panel when today has no claim yet and a day is left, else hides it.
    void Check();
    // Shows the panel and draws the calendar for the day to claim; `Check` offers through it,
    // and a screenshot may open it directly.
    void Offer();
    void Claim();
    // Leaves the day unclaimed; the panel is offered again the next time the menu opens.
    void Close();
    void Deactivate() { isActive = false; }

  private:
    void ShowDiamonds();
    // The claimed day's diamonds fly from its cell to the menu's count, one after another.
    void FlyDiamonds(int day);
};

}  // namespace hoop
