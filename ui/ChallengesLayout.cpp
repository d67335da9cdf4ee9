// The challenges screen: a four by four grid of numbered buttons, the back button, and the
// pop-up with the chosen challenge's title, goal and play button over a dark layer.
#include <string>

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIBall.h"
#include "engine/canvas/UIButton.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "ui/ChallengeTable.h"
#include "ui/ChallengesButton.h"
#include "ui/ChallengesUI.h"
#include "ui/ChoiceSprites.h"
#include "ui/ScreenKit.h"
#include "ui/ScreenLayouts.h"

namespace hoop {

namespace {

using kit::Colors;

// The four kinds of challenge, a colour a row, so the grid reads by kind.
const glm::vec4 kRowColors[] = {{0.30f, 0.56f, 1.00f, 1.0f},
                                {0.62f, 0.42f, 0.98f, 1.0f},
                                {1.00f, 0.50f, 0.34f, 1.0f},
                                {0.12f, 0.72f, 0.80f, 1.0f}};
const glm::vec4 kDone{0.22f, 0.80f, 0.42f, 1.0f};
const glm::vec4 kBlock{1.00f, 0.62f, 0.36f, 1.0f};  // the pictures' obstacles
const glm::vec4 kBlockSide{0.80f, 0.44f, 0.24f, 1.0f};

// Also used as the number of rows when the grid's height is worked out, which holds because
// sixteen challenges in fours make four rows.
constexpr int kColumns = 4;
constexpr float kCell = 200.0f;
constexpr float kGap = 36.0f;

// Builds one challenge's button and wires it to the screen. The cell takes the press while the
// visible parts are its children, so the plate can punch without moving the lip or the click area.
void ChallengeCell(ChallengesUI& screen, engine::Transform& grid, int i) {
    const int column = i % kColumns, row = i / kColumns;
    // x is centred on the grid and y runs down from its top, in steps of 236: index 6 is column 2,
    // row 1, at (118, -236).
    const glm::vec2 at((static_cast<float>(column) - (kColumns - 1) * 0.5f) * (kCell + kGap),
                       -static_cast<float>(row) * (kCell + kGap));
    engine::UIButton* cell =
        kit::ButtonBase(grid, "Challenge" + std::to_string(i), kit::kTop, at, glm::vec2(kCell));
    auto* button = cell->gameObject().AddComponent<ChallengesButton>();
    button->colorDone = kDone;
    // Row and kind agree only while the grid has four columns, because ChallengeAt changes kind
    // every four indices.
    const glm::vec4 color = kRowColors[row % 4];
    // The plate punches and changes colour on a win; its lip stays under it.
    kit::Box(cell->transform(), "Lip", kit::kCenter, {0.0f, -8.0f}, glm::vec2(kCell),
             glm::vec4(glm::vec3(0.16f), 0.35f), 44.0f);
    button->background =
        kit::Box(cell->transform(), "Plate", kit::kCenter, glm::vec2(0.0f), glm::vec2(kCell), color, 44.0f);
    button->title = kit::Label(button->background->transform(), "Number", kit::kCenter, {0.0f, 4.0f},
                               glm::vec2(kCell), std::to_string(i + 1), 96.0f, Colors::white, false);
    button->title->SetShadow({0.0f, -5.0f}, glm::vec4(0.0f, 0.0f, 0.0f, 0.22f));
    // The tick rides on the plate, so it punches with it.
    engine::UIImage* badge = kit::Box(button->background->transform(), "Done", {1.0f, 1.0f}, {14.0f, 14.0f},
                                      glm::vec2(72.0f), Colors::white, 36.0f);
    kit::Box(badge->transform(), "Tick", kit::kCenter, glm::vec2(0.0f), glm::vec2(52.0f), kDone)
        ->SetSprite(ChoiceSprites::Tick());
    button->doneMark = &badge->gameObject();
    button->doneMark->SetActive(false);
    button->index = i;
    // Cells are built in index order, so a button's place in this list equals its index.
    screen.buttons.push_back(button);
    // The click handler holds plain pointers: the button is a component of this same cell, and the
    // screen sits on an object above it in the tree.
    ChallengesUI* owner = &screen;
    // Silent, as every control of this screen but back: the pop-up's animation is the answer.
    cell->AddOnClick([owner, button] { owner->Set(button); });
}

// A small lit ball for the pictures, in the look of the balls of the game.
void PictureBall(engine::Transform& parent, glm::vec2 at, float size,
                 const std::shared_ptr<engine::Material>& look) {
    kit::Element(parent, "Ball", kit::kCenter, at, glm::vec2(size))
        ->gameObject()
        .AddComponent<engine::UIBall>(look);
}

// Under the goal: a ring to pass, balls to gather, a block to break, a chain to grow.
void KindPictures(ChallengesUI& screen, engine::Transform& popup) {
    // Made once and handed to every ball below, so one edit here changes the look of all the
    // pictures.
    const auto ball = [] {
        auto m = engine::Material::Create("Picture Ball", glm::vec4(0.30f, 0.56f, 1.0f, 1.0f));
        m->SetGlossiness(0.8f);
        m->SetRim(0.35f);
        return m;
    }();
    // Indexed by the GameType value, so each kind used below must have a value under 5. A slot
    // without a picture stays null.
    screen.kindPictures.assign(5, nullptr);
    // Makes the hidden container for one kind and files it under that kind. The containers all lie
    // in the same place, so they are to be shown one at a time.
    auto picture = [&](hoop::GameType kind) {
        engine::RectTransform* p =
            kit::Element(popup, "Goal Picture", kit::kCenter, {0.0f, -10.0f}, {660.0f, 150.0f});
        screen.kindPictures[static_cast<std::size_t>(kind)] = &p->gameObject();
        p->gameObject().SetActive(false);
        return &p->transform();
    };
    engine::Transform* holes = picture(GameType::ChallengeFnish);
    kit::Box(*holes, "Ring", kit::kCenter, glm::vec2(0.0f), glm::vec2(150.0f), Colors::play)
        ->SetSprite(engine::Texture::Ring(128, 0.22f));
    PictureBall(*holes, {-26.0f, 44.0f}, 60.0f, ball);
    engine::Transform* collect = picture(GameType::ChallengeCollectBalls);
    // Five balls from x -220 to 220 in steps of 110, alternately 15 below and 15 above the middle.
    for (int i = 0; i < 5; ++i)
        PictureBall(*collect,
                    {(static_cast<float>(i) - 2.0f) * 110.0f, static_cast<float>(i % 2) * 30.0f - 15.0f},
                    84.0f, ball);
    engine::Transform* destroy = picture(GameType::ChallengeDestroyObstacles);
    for (int i = 0; i < 3; ++i) {
        // Subtracting 0.6 instead of 1 moves the three blocks right, to -90, 60 and 210, which
        // leaves room for the ball at -250.
        const glm::vec2 at((static_cast<float>(i) - 0.6f) * 150.0f, 0.0f);
        // The same square, 10 units lower and made first, so that only its bottom edge shows as
        // the block's side.
        kit::Box(*destroy, "Block Side", kit::kCenter, at + glm::vec2(0.0f, -10.0f), glm::vec2(112.0f),
                 kBlockSide, 20.0f);
        kit::Box(*destroy, "Block", kit::kCenter, at, glm::vec2(112.0f), kBlock, 20.0f);
    }
    PictureBall(*destroy, {-250.0f, 0.0f}, 84.0f, ball);
    engine::Transform* snake = picture(GameType::ChallengeSnakeSize);
    // Balls 80 wide set 74 apart overlap by 6, so the seven read as one chain.
    for (int i = 0; i < 7; ++i)
        PictureBall(*snake, {(static_cast<float>(i) - 3.0f) * 74.0f, 0.0f}, 80.0f, ball);
}

// Builds the pop-up over its dark layer and fills in the screen's pointers to its parts, which the
// screen's own methods work through.
void Popup(ChallengesUI& screen, engine::Transform& s) {
    screen.shadow = kit::Shade(s, "PopupShadow", {0.02f, 0.03f, 0.10f, 0.8f});
    engine::RectTransform* body = kit::Element(s, "Popup", kit::kCenter, {0.0f, 40.0f}, {800.0f, 860.0f});
    screen.popup = &body->gameObject();
    engine::Transform& b = body->transform();
    kit::Fill(b, "Panel")->gameObject().AddComponent<engine::UIImage>(Colors::panel)->SetCornerRadius(60.0f);
    engine::UIImage* ribbon =
        kit::Box(b, "Ribbon", kit::kTop, {-40.0f, 60.0f}, {560.0f, 150.0f}, Colors::gold, 75.0f);
    screen.title = kit::Label(ribbon->transform(), "Title", kit::kCenter, {0.0f, 4.0f}, {540.0f, 150.0f},
                              "challenge 1", 76.0f, Colors::white);
    screen.description =
        kit::Label(b, "Goal", kit::kCenter, {0.0f, 170.0f}, {700.0f, 170.0f}, "", 70.0f, Colors::ink, false);
    screen.description->SetWordWrap(true);
    KindPictures(screen, b);
    kit::Button(b, "ChallengePlay", kit::kBottom, {0.0f, 60.0f}, {520.0f, 170.0f}, Colors::play, "Play",
                90.0f)
        ->AddOnClick([owner = &screen] { owner->Play(); });
    engine::UIButton* close = kit::CloseButton(b, "ChallengeClose");
    close->AddOnClick([owner = &screen] { owner->HidePopup(); });
    // Comes last, once the pointers to the pop-up and its shadow are set, so that the screen
    // starts with the pop-up closed.
    screen.HidePopup();
}

}  // namespace

// Builds the whole screen under the canvas and returns its component, which belongs to the created
// object. The pop-up is made after the grid and the back button so that it lies over them.
ChallengesUI* BuildChallenges(engine::Transform& canvas) {
    engine::GameObject* object = ScreenObject(canvas, "Challenges");
    auto* screen = object->AddComponent<ChallengesUI>();
    engine::Transform& s = object->transform();
    kit::Shade(s, "Shade", {0.06f, 0.07f, 0.20f, 0.88f});
    kit::Phrase(s, "Title", kit::kTop, {0.0f, -280.0f}, {1000.0f, 130.0f}, "Challenges", 96.0f, Colors::gold);

    // Four cells of 200 and three gaps of 36 make 908. With its top 434 above the centre, the grid
    // ends 474 below it, so its middle sits 20 units low.
    const float gridHeight = kColumns * kCell + (kColumns - 1) * kGap;
    engine::RectTransform* grid =
        kit::Element(s, "Grid", kit::kCenter, {0.0f, gridHeight * 0.5f - 20.0f}, {1000.0f, gridHeight});
    // The grid hangs from its top edge.
    grid->SetPivot(kit::kTop);
    for (int i = 0; i < kChallengeCount; ++i) ChallengeCell(*screen, grid->transform(), i);

    kit::Button(s, "ChallengesBack", kit::kBottom, {0.0f, 90.0f}, {480.0f, 140.0f}, Colors::retry, "Back",
                64.0f)
        ->AddOnClick([screen] { screen->Back(); });
    Popup(*screen, s);
    return screen;
}

}  // namespace hoop
