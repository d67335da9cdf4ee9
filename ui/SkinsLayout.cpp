// The skins and backdrops screen: two tab headers, a grid of lit balls, a grid of backdrop
// pictures, the player's diamonds and the back button.
#include <string>

#include "core/GameLook.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIBall.h"
#include "engine/canvas/UIButton.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "ui/BackgroundButton.h"
#include "ui/ChoiceSprites.h"
#include "ui/ScreenKit.h"
#include "ui/ScreenLayouts.h"
#include "ui/SkinsButton.h"
#include "ui/SkinsUI.h"
#include "ui/UnlockTable.h"

namespace hoop {

namespace {

using kit::Colors;

const glm::vec4 kTabActive{1.00f, 0.78f, 0.24f, 1.0f};
const glm::vec4 kTabDisabled{0.20f, 0.24f, 0.46f, 1.0f};
const glm::vec4 kCell{0.90f, 0.92f, 0.97f, 1.0f};
const glm::vec4 kFrame{0.36f, 0.62f, 1.00f, 1.0f};
const glm::vec4 kSelected{1.00f, 0.80f, 0.30f, 1.0f};
const glm::vec4 kLockedPlate{0.74f, 0.77f, 0.86f, 1.0f};
const glm::vec4 kPrice{0.42f, 0.30f, 0.90f, 1.0f};
const glm::vec4 kDiamond{0.45f, 0.90f, 1.00f, 1.0f};
const glm::vec4 kChosen{0.18f, 0.74f, 0.42f, 1.0f};
const glm::vec4 kNamePlate{0.05f, 0.06f, 0.16f, 0.55f};  // under a backdrop's name, on any picture

// Three cells of 270 and two gaps of 28 take 866 units, which fits the 900-unit grids made in
// `BuildSkins`.
constexpr int kColumns = 3;
constexpr glm::vec2 kSkinCell{270.0f, 270.0f};
constexpr glm::vec2 kBackdropCell{270.0f, 480.0f};
constexpr float kGap = 28.0f;
constexpr float kFrameWidth = 10.0f;
constexpr float kCellRadius = 40.0f;

// The top centre of cell i of a grid of kColumns, from the top centre of the grid.
glm::vec2 CellAt(int i, glm::vec2 cell) {
    // The middle column lies at x = 0 and rows go down, so y falls. For skin cell 5, column 2 and
    // row 1 give x = (2 - 1) * 298 = 298 and y = -298.
    const int column = i % kColumns, row = i / kColumns;
    const float x = (static_cast<float>(column) - (kColumns - 1) * 0.5f) * (cell.x + kGap);
    return {x, -static_cast<float>(row) * (cell.y + kGap)};
}

// A diamond and a number, for the prices and the player's purse. With `digits` the row is as wide
// as a number of that many digits, so that a price sits in the middle of its pill.
engine::UIText* DiamondCount(engine::Transform& parent, glm::vec2 point, glm::vec2 position, float height,
                             int digits = 0) {
    // A price of 250 has three digits, so at height 50 the row is 50 * (0.95 + 1.35) = 115 wide,
    // inside the 170-unit price button. Without `digits` the width is fixed: 192 at height 60.
    const float width = digits > 0 ? height * (0.95f + 0.45f * static_cast<float>(digits)) : height * 3.2f;
    engine::RectTransform* row = kit::Element(parent, "Diamonds", point, position, {width, height});
    kit::Box(row->transform(), "Mark", {0.0f, 0.5f}, glm::vec2(0.0f), glm::vec2(height * 0.8f), kDiamond)
        ->SetSprite(ChoiceSprites::Diamond());
    // The number starts at 0.9 of the height, just past the mark's 0.8. Its box may reach beyond
    // the row, so it is aligned left to keep the digits next to the mark.
    engine::UIText* count = kit::Label(row->transform(), "Count", {0.0f, 0.5f}, {height * 0.9f, 2.0f},
                                       {height * 2.4f, height}, "0", height * 0.72f, Colors::white, false);
    count->SetAlignment(engine::HorizontalAlign::Left);
    return count;
}

// The parts both kinds of cell share: frame, padlock, condition and diamonds offer. The frame is
// a box a little larger than the cell, drawn under it.
void ChoiceParts(SkinsUI& screen, ChoiceButton& choice, engine::Transform& cell, glm::vec2 size,
                 const Unlock& unlock) {
    // The unlock terms are stored on the choice here. The cell builders read `levelUnlocked` back
    // to pick the tap handler, so they must call this first.
    choice.levelUnlocked = unlock.levelUnlocked;
    choice.diamonds = unlock.diamonds;
    // A diamonds offer takes the bottom of the cell: padlock and condition move up for it.
    const bool priced = unlock.levelUnlocked < 0 && unlock.diamonds > 0;
    choice.padlock = &kit::Box(cell, "Padlock", kit::kCenter, {0.0f, priced ? 52.0f : 34.0f},
                               glm::vec2(100.0f), Colors::white)
                          ->gameObject();
    choice.padlock->GetComponent<engine::UIImage>()->SetSprite(ChoiceSprites::Padlock());
    // The chosen one's tick on its corner, beside the frame or plate that marks it.
    engine::UIImage* tick =
        kit::Box(cell, "Chosen", {1.0f, 1.0f}, {16.0f, 16.0f}, glm::vec2(78.0f), kChosen, 39.0f);
    kit::Box(tick->transform(), "Tick", kit::kCenter, glm::vec2(0.0f), glm::vec2(56.0f), Colors::white)
        ->SetSprite(ChoiceSprites::Tick());
    choice.chosenMark = &tick->gameObject();
    choice.title =
        kit::Label(cell, "Title", kit::kCenter, {0.0f, priced ? -20.0f : -62.0f}, {size.x, 60.0f}, "", 40.0f);
    // Choices opened by level, and video choices without a price, end here with no price button or
    // label.
    if (!priced) return;
    engine::UIButton* price = kit::Button(cell, "Price" + choice.UnlockKey(), kit::kBottom, {0.0f, 14.0f},
                                          {170.0f, 62.0f}, kPrice, "", 34.0f);
    // The amount only sets the row's width here. The label still reads "0" until its text is set
    // elsewhere.
    choice.priceLabel = DiamondCount(price->transform(), kit::kCenter, {0.0f, 2.0f}, 50.0f,
                                     static_cast<int>(std::to_string(unlock.diamonds).size()));
    choice.priceButton = &price->gameObject();
    // The click comes long after this function has returned, so the handler holds copies of plain
    // pointers. The screen and the choice must outlive the button.
    ChoiceButton* target = &choice;
    SkinsUI* owner = &screen;
    price->AddOnClick([owner, target] { owner->BuyWithDiamonds(target); });
}

// Makes the button and its frame, and hands the frame back through `setter`. The frame is the
// button's first child, so whatever the caller adds next covers all but its rim.
engine::UIButton* CellBase(engine::Transform& grid, const std::string& name, int i, glm::vec2 size,
                           engine::GameObject** setter) {
    engine::UIButton* cell = kit::ButtonBase(grid, name, kit::kTop, CellAt(i, size), size);
    // The frame adds 10 units on each side: a 270-unit cell gets one of 290, which leaves 8 of the
    // 28-unit gap between neighbouring frames. The corner radius grows by the same 10, so the rim
    // keeps its width round the corners.
    engine::UIImage* frame =
        kit::Box(cell->transform(), "Setter", kit::kCenter, glm::vec2(0.0f),
                 size + glm::vec2(2.0f * kFrameWidth), kFrame, kCellRadius + kFrameWidth);
    *setter = &frame->gameObject();
    return cell;
}

// The ball gets its skin when the screen opens, from the controller's skins.
void SkinCell(SkinsUI& screen, engine::Transform& grid, int i) {
    engine::GameObject* setter = nullptr;
    engine::UIButton* cell = CellBase(grid, "Skin" + std::to_string(i), i, kSkinCell, &setter);
    engine::Transform& c = cell->transform();
    auto* button = cell->gameObject().AddComponent<SkinsButton>();
    button->index = i;
    button->setter = setter;
    kit::Box(c, "Cell", kit::kCenter, glm::vec2(0.0f), kSkinCell, kCell, kCellRadius);
    // The plate covers the plain cell exactly, so hiding it for an available skin uncovers the
    // cell beneath. `Show` picks one of the two colours below when the look changes.
    button->background =
        kit::Box(c, "Plate", kit::kCenter, glm::vec2(0.0f), kSkinCell, kSelected, kCellRadius);
    button->selectedColor = kSelected;
    button->lockedColor = kLockedPlate;
    engine::RectTransform* ball = kit::Element(c, "Sphere", kit::kCenter, {0.0f, 6.0f}, glm::vec2(196.0f));
    button->sphere = ball->gameObject().AddComponent<engine::UIBall>();
    button->sphere->SetYaw(35.0f);
    // Row i of the unlock table belongs to skin i. The index isn't checked here; the loop in
    // `BuildSkins` keeps it in range.
    ChoiceParts(screen, *button, c, kSkinCell, SkinUnlocks()[static_cast<std::size_t>(i)]);
    screen.buttons.push_back(button);
    SkinsUI* owner = &screen;
    // A negative level marks a choice opened by video. The handler is picked once, at building,
    // and still fits after the unlock, because `SetWatchRV` selects an unlocked skin without a
    // video.
    if (button->levelUnlocked < 0)
        cell->AddOnClick([owner, button] { owner->SetWatchRV(button); });
    else
        cell->AddOnClick([owner, button] { owner->Set(button); });
}

// Built like `SkinCell`, but the picture itself is the `background` part and fills the cell, so
// there is no plain cell or plate under it.
void BackdropCell(SkinsUI& screen, engine::Transform& grid, int i) {
    engine::GameObject* setter = nullptr;
    engine::UIButton* cell = CellBase(grid, "Background" + std::to_string(i), i, kBackdropCell, &setter);
    engine::Transform& c = cell->transform();
    auto* button = cell->gameObject().AddComponent<BackgroundButton>();
    button->index = i;
    button->setter = setter;
    // `CellBase` paints the frame blue for the skins. A backdrop's frame takes the colour that a
    // selected skin's plate has.
    setter->GetComponent<engine::UIImage>()->SetColor(kSelected);
    button->background =
        kit::Box(c, "Preview", kit::kCenter, glm::vec2(0.0f), kBackdropCell, Colors::white, kCellRadius);
    ChoiceParts(screen, *button, c, kBackdropCell, BackdropUnlocks()[static_cast<std::size_t>(i)]);
    // Added after the preview so that it lies over the picture. The radius is half the height of
    // 64, which gives the plate round ends.
    engine::UIImage* plate = kit::Box(c, "Name Plate", kit::kTop, {0.0f, -18.0f},
                                      {kBackdropCell.x - 40.0f, 64.0f}, kNamePlate, 32.0f);
    kit::Label(plate->transform(), "Name", kit::kCenter, {0.0f, 2.0f}, {kBackdropCell.x - 50.0f, 56.0f},
               Backdrops()[static_cast<std::size_t>(i)].name, 40.0f);
    screen.bgButtons.push_back(button);
    SkinsUI* owner = &screen;
    if (button->levelUnlocked < 0)
        cell->AddOnClick([owner, button] { owner->BgSetWatchRV(button); });
    else
        cell->AddOnClick([owner, button] { owner->BgSet(button); });
}

// Gives back the face and the caption so that `UpdateButtons` can recolour them. The two tabs, 440
// wide and centred at -235 and 235, leave 30 units between them.
engine::UIButton* Tab(engine::Transform& s, const char* name, float x, const char* phrase,
                      engine::UIImage** bg, engine::UIText** caption) {
    engine::UIButton* tab = kit::ButtonBase(s, name, kit::kTop, {x, -270.0f}, {440.0f, 124.0f});
    *bg = kit::Box(tab->transform(), "Face", kit::kCenter, glm::vec2(0.0f), {440.0f, 124.0f}, kTabDisabled,
                   62.0f);
    *caption = kit::Phrase(tab->transform(), "Label", kit::kCenter, {0.0f, 3.0f}, {420.0f, 124.0f}, phrase,
                           54.0f, kTabActive, false);
    return tab;
}

}  // namespace

// Builds the whole screen and connects it to its `SkinsUI`. Children are added from back to front,
// with the shade first. The cells enter `buttons` and `bgButtons` in table order, and `OnEnable`
// later goes through those lists to give each its look.
SkinsUI* BuildSkins(engine::Transform& canvas) {
    engine::GameObject* object = ScreenObject(canvas, "Skins");
    auto* screen = object->AddComponent<SkinsUI>();
    engine::Transform& s = object->transform();
    kit::Shade(s, "Shadow", {0.06f, 0.07f, 0.20f, 0.88f});
    // `UpdateButtons` paints the tabs with these two, replacing the component's default colours.
    screen->activeColor = kTabActive;
    screen->disabledColor = kTabDisabled;

    // `ActivateSkins` makes no click of its own, so the handler adds one. `Back` clicks by itself,
    // and its button below needs only the call.
    Tab(s, "SkinsTab", -235.0f, "Skins", &screen->skinsBg, &screen->skinsText)->AddOnClick([screen] {
        screen->ActivateSkins();
        kit::ClickFeedback();
    });
    Tab(s, "BackgroundsTab", 235.0f, "Backgrounds", &screen->backgroundBg, &screen->backgroundText)
        ->AddOnClick([screen] {
            screen->ActivateBackground();
            kit::ClickFeedback();
        });
    screen->diamondsLabel = DiamondCount(s, {1.0f, 1.0f}, {-60.0f, -414.0f}, 60.0f);

    const float gridTop = -490.0f;
    // The 1200 units of height hold four rows of skins (4 * 270 + 3 * 28 = 1164) or two rows of
    // backdrops (988).
    engine::RectTransform* skinGrid =
        kit::Element(s, "SkinsGrid", kit::kTop, {0.0f, gridTop}, {900.0f, 1200.0f});
    screen->skinsObject = &skinGrid->gameObject();
    // Stops at the shorter table, because a cell needs both a skin and its unlock terms: nine
    // skins with eight unlock rows would give eight cells.
    for (int i = 0; i < static_cast<int>(BallSkins().size()) && i < static_cast<int>(SkinUnlocks().size());
         ++i)
        SkinCell(*screen, skinGrid->transform(), i);

    // Takes the same place as the skins grid. `UpdateButtons` shows one of the two and hides the
    // other.
    engine::RectTransform* bgGrid =
        kit::Element(s, "BackgroundsGrid", kit::kTop, {0.0f, gridTop}, {900.0f, 1200.0f});
    screen->backgroundObject = &bgGrid->gameObject();
    // `BackdropCell` reads both tables at i without a check, the name from one and the terms from
    // the other, so the shorter one sets the limit.
    for (int i = 0;
         i < static_cast<int>(Backdrops().size()) && i < static_cast<int>(BackdropUnlocks().size()); ++i)
        BackdropCell(*screen, bgGrid->transform(), i);

    kit::Button(s, "SkinsBack", kit::kBottom, {0.0f, 90.0f}, {480.0f, 140.0f}, Colors::retry, "Back", 64.0f)
        ->AddOnClick([screen] { screen->Back(); });
    return screen;
}

}  // namespace hoop
