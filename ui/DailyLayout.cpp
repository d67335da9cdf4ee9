// The reward calendar over the menu, and the menu's diamond count that its claims fill.
#include <string>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIButton.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Localization.h"
#include "ui/ChoiceSprites.h"
#include "ui/DailyRewards.h"
#include "ui/IconSprites.h"
#include "ui/SafeArea.h"
#include "ui/ScreenKit.h"
#include "ui/ScreenLayouts.h"

namespace hoop {

namespace {

using kit::Colors;

const glm::vec4 kCell{0.90f, 0.93f, 1.00f, 1.0f};
const glm::vec4 kToday{1.00f, 0.82f, 0.25f, 1.0f};
const glm::vec4 kTick{0.18f, 0.74f, 0.42f, 1.0f};
const glm::vec4 kCount{0.10f, 0.12f, 0.25f, 0.85f};  // the diamond pill over the world
// Narrow enough to keep a margin on a tall phone, whose canvas is about 890 units wide.
constexpr glm::vec2 kBodySize{820.0f, 1340.0f};
constexpr glm::vec2 kCellSize{232.0f, 300.0f};
constexpr float kCellGap = 22.0f;

// One day of the calendar: its title, the gem and the reward, on a background that pulses
// while it is today's.
void DayCell(engine::Transform& body, DailyRewards& daily, int day, glm::vec2 position, glm::vec2 size) {
    engine::RectTransform* cell = kit::Element(body, "Day " + std::to_string(day), kit::kTop, position, size);
    const auto index = static_cast<std::size_t>(day - 1);
    daily.daysCanvasGroup[index] = cell->gameObject().AddComponent<engine::CanvasGroup>();
    engine::Transform& c = cell->transform();
    daily.daysBg[index] = kit::Box(c, "Background", kit::kCenter, glm::vec2(0.0f), size, kCell, 36.0f);
    const std::string title = engine::Localization::Instance().Format("Day {0}", std::to_string(day));
    kit::Label(c, "Title", kit::kTop, {0.0f, -18.0f}, {size.x, 60.0f}, title, 44.0f, Colors::ink, false);
    const std::string reward = std::to_string(DailyRewards::Reward(day));
    // A claimed day's tick sits on the cell's corner, over the dimmed cell, so it reads at once.
    engine::UIImage* tick =
        kit::Box(body, "Claimed " + std::to_string(day), kit::kTop,
                 position + glm::vec2(size.x * 0.5f - 30.0f, 18.0f), glm::vec2(72.0f), kTick, 36.0f);
    kit::Box(tick->transform(), "Tick", kit::kCenter, glm::vec2(0.0f), glm::vec2(52.0f), Colors::white)
        ->SetSprite(ChoiceSprites::Tick());
    tick->gameObject().SetActive(false);
    daily.daysClaimed[index] = &tick->gameObject();
    if (day < DailyRewards::kDays) {
        kit::Box(c, "Gem", kit::kCenter, glm::vec2(0.0f), glm::vec2(110.0f), Colors::white)
            ->SetSprite(IconSprites::Diamond());
        kit::Label(c, "Reward", kit::kBottom, {0.0f, 20.0f}, {size.x, 64.0f}, reward, 54.0f, Colors::ink,
                   false);
        return;
    }
    // The last day, the widest cell: the big prize sits beside its gem.
    kit::Box(c, "Gem", kit::kCenter, {-110.0f, -25.0f}, glm::vec2(140.0f), Colors::white)
        ->SetSprite(IconSprites::Diamond());
    kit::Label(c, "Reward", kit::kCenter, {60.0f, -25.0f}, {220.0f, 90.0f}, reward, 80.0f, Colors::ink,
               false);
}

}  // namespace

engine::UIText* BuildDiamondCount(engine::Transform& menu) {
    // In the top row, left of the settings gear: clear of the title under the row.
    // A light rim round the dark pill keeps it apart from a dark sky.
    engine::UIImage* rim =
        kit::Box(menu, "Diamonds", {1.0f, 1.0f}, {-170.0f, -257.0f}, {262.0f, 96.0f}, Colors::track, 48.0f);
    engine::UIImage* pill =
        kit::Box(rim->transform(), "Pill", kit::kCenter, glm::vec2(0.0f), {250.0f, 84.0f}, kCount, 42.0f);
    engine::UIText* count = kit::Label(pill->transform(), "Count", kit::kCenter, {0.0f, 2.0f},
                                       {230.0f, 84.0f}, "0 <sprite=0>", 46.0f);
    count->SetSprites({IconSprites::Diamond()});
    rim->gameObject().AddComponent<SafeArea>();  // the top row keeps clear of a notch
    return count;
}

DailyRewards* BuildDailyRewards(engine::Transform& menu, engine::UIText* diamondCount) {
    engine::RectTransform* holder = kit::Fill(menu, "Daily Rewards");
    auto* daily = holder->gameObject().AddComponent<DailyRewards>();
    daily->currentColor = kToday;
    daily->cellColor = kCell;
    daily->diamondsLabel = diamondCount;
    daily->flightLayer = &holder->transform();

    engine::GameObject* panel = &kit::Fill(holder->transform(), "Panel")->gameObject();
    daily->panel = panel;
    engine::Transform& p = panel->transform();
    kit::Shade(p, "Shadow", {0.0f, 0.0f, 0.0f, 0.8f});
    engine::UIImage* body = kit::Box(p, "Body", kit::kCenter, {0.0f, 20.0f}, kBodySize, Colors::panel, 56.0f);
    engine::Transform& b = body->transform();
    kit::Phrase(b, "Title", kit::kTop, {0.0f, -50.0f}, {760.0f, 100.0f}, "Daily Rewards", 76.0f, Colors::ink,
                false);
    engine::UIButton* close = kit::CloseButton(b, "DailyClose");
    close->AddOnClick([daily] { daily->Close(); });

    const float step = kCellSize.x + kCellGap;
    for (int day = 1; day < DailyRewards::kDays; ++day) {
        const int row = (day - 1) / 3, column = (day - 1) % 3;
        DayCell(b, *daily, day, {step * static_cast<float>(column - 1), -190.0f - 330.0f * row}, kCellSize);
    }
    DayCell(b, *daily, DailyRewards::kDays, {0.0f, -850.0f}, {3.0f * kCellSize.x + 2.0f * kCellGap, 240.0f});

    engine::UIButton* claim = kit::Button(b, "DailyClaim", kit::kBottom, {0.0f, 50.0f}, {560.0f, 150.0f},
                                          Colors::play, "Claim", 72.0f);
    claim->AddOnClick([daily] { daily->Claim(); });
    panel->SetActive(false);
    return daily;
}

}  // namespace hoop
