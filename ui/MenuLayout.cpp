// The menu between runs and the lives pop-up that opens over it.
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIBall.h"
#include "engine/canvas/UIButton.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "ui/ChoiceSprites.h"
#include "ui/LivesBar.h"
#include "ui/LocalizedText.h"
#include "ui/MenuUI.h"
#include "ui/ReplayButton.h"
#include "ui/SafeArea.h"
#include "ui/ScreenKit.h"
#include "ui/ScreenLayouts.h"
#include "ui/ScreenSprites.h"
#include "ui/SwipeArea.h"
#include "ui/UI.h"

namespace hoop {

namespace {

using kit::Colors;

const glm::vec4 kQuiet{0.55f, 0.58f, 0.68f, 1.0f};  // secondary buttons

// The lives button: a heart and the word, opening the lives pop-up.
engine::UIButton* LivesPill(engine::Transform& menu) {
    engine::UIButton* pill = kit::Button(menu, "LivesButton", {0.0f, 1.0f}, {40.0f, -250.0f}, {250.0f, 96.0f},
                                         Colors::lives, "", 44.0f);
    engine::Transform& p = pill->transform();
    engine::UIImage* heart =
        kit::Box(p, "Heart", {0.0f, 0.5f}, {22.0f, 2.0f}, glm::vec2(60.0f), Colors::white);
    heart->SetSprite(ScreenSprites::Heart());
    engine::UIText* word = kit::Phrase(p, "Label", {0.0f, 0.5f}, {92.0f, 4.0f}, {150.0f, 96.0f}, "Lives",
                                       40.0f, Colors::white, false);
    word->SetAlignment(engine::HorizontalAlign::Left);
    return pill;
}

const glm::vec4 kSkinsTile{0.60f, 0.40f, 0.98f, 1.0f};
const glm::vec4 kChallengesTile{1.00f, 0.55f, 0.22f, 1.0f};
constexpr glm::vec2 kTile{330.0f, 250.0f};
constexpr float kTileY = 120.0f;  // from the bottom
constexpr float kTileX = 200.0f;  // either side of the middle
constexpr float kTileRadius = 64.0f;

// A big tile under the play button: a picture over its caption.
engine::UIButton* Tile(engine::Transform& menu, const char* name, float x, const glm::vec4& color,
                       const char* phrase) {
    engine::UIButton* tile = kit::ButtonBase(menu, name, kit::kBottom, {x, kTileY}, kTile);
    engine::Transform& t = tile->transform();
    kit::Box(t, "Lip", kit::kCenter, {0.0f, -10.0f}, kTile, glm::vec4(glm::vec3(color) * 0.72f, 1.0f),
             kTileRadius);
    kit::Box(t, "Face", kit::kCenter, glm::vec2(0.0f), kTile, color, kTileRadius);
    engine::UIText* caption = kit::Phrase(t, "Label", kit::kBottom, {0.0f, 22.0f}, {kTile.x - 20.0f, 60.0f},
                                          phrase, 46.0f, Colors::white, false);
    caption->SetShadow({0.0f, -4.0f}, glm::vec4(0.0f, 0.0f, 0.0f, 0.22f));
    return tile;
}

// The way to the skins: the player's own ball on a purple tile.
engine::UIButton* SkinsTile(engine::Transform& menu, MenuUI& screen) {
    engine::UIButton* tile = Tile(menu, "SkinsButton", -kTileX, kSkinsTile, "Skins");
    engine::RectTransform* ball =
        kit::Element(tile->transform(), "Ball", kit::kTop, {0.0f, -24.0f}, glm::vec2(140.0f));
    screen.skinsIcon = ball->gameObject().AddComponent<engine::UIBall>();
    screen.skinsIcon->SetYaw(35.0f);
    return tile;
}

engine::UIButton* ChallengesTile(engine::Transform& menu) {
    engine::UIButton* tile = Tile(menu, "ChallengesButton", kTileX, kChallengesTile, "Challenges");
    kit::Box(tile->transform(), "Trophy", kit::kTop, {0.0f, -22.0f}, glm::vec2(144.0f), Colors::gold)
        ->SetSprite(ChoiceSprites::Trophy());
    return tile;
}

}  // namespace

engine::GameObject* ScreenObject(engine::Transform& canvas, const char* name) {
    engine::GameObject* object = &kit::Fill(canvas, name)->gameObject();
    object->SetActive(false);
    return object;
}

MenuUI* BuildMenu(engine::Transform& canvas) {
    engine::GameObject* screen = ScreenObject(canvas, "Menu");
    auto* menu = screen->AddComponent<MenuUI>();
    engine::Transform& m = screen->transform();

    // Under everything else: a slide of the finger anywhere starts the run. The touch stays the
    // steering's too, so the finger that starts the run goes on steering it.
    engine::RectTransform* area = kit::Fill(m, "SwipeArea");
    auto* areaButton = area->gameObject().AddComponent<engine::UIButton>();
    areaButton->SetFeedback(engine::UIButton::Feedback::None);
    areaButton->SetSharesTouch(true);
    area->gameObject().AddComponent<SwipeArea>()->onSwipe = [] {
        if (UI::Instance) UI::Instance->PlaySwipe();
    };

    // The game's name under the HUD's top row and the lives button, over the sky above the far ring.
    engine::UIText* title = kit::Label(m, "Title", kit::kTop, {0.0f, -415.0f}, {760.0f, 120.0f}, "HOOP RUN",
                                       88.0f, Colors::white);
    title->SetOutline(0.16f, Colors::outline);
    title->SetShadow({0.0f, -8.0f}, glm::vec4(0.0f, 0.0f, 0.0f, 0.25f));

    // Under the play button, on the open track: nothing of the ring is there.
    kit::Phrase(m, "Best", kit::kCenter, {0.0f, -470.0f}, {600.0f, 70.0f}, "Best", 52.0f, Colors::gold);
    menu->scoreBestLabel =
        kit::Label(m, "Best Score", kit::kCenter, {0.0f, -560.0f}, {800.0f, 120.0f}, "0", 104.0f);

    menu->levelCompleteText = kit::Phrase(m, "Level Complete", kit::kCenter, glm::vec2(0.0f),
                                          {1000.0f, 120.0f}, "LEVEL COMPLETE!", 80.0f, Colors::gold);
    menu->levelCompleteText->SetOutline(0.12f, Colors::outline);
    menu->levelComplete = &menu->levelCompleteText->gameObject();
    menu->levelCompletePhrase = menu->levelComplete->GetComponent<LocalizedText>();
    menu->levelComplete->SetActive(false);

    engine::UIButton* play = kit::Button(m, "PlayButton", kit::kCenter, {0.0f, -260.0f}, {560.0f, 180.0f},
                                         Colors::play, "Play", 96.0f);
    play->AddOnClick([] {
        if (UI::Instance) UI::Instance->Play();
    });
    menu->playButton = &play->gameObject();
    menu->swipeToStart = &kit::Phrase(m, "Swipe To Start", kit::kCenter, {0.0f, -430.0f}, {800.0f, 70.0f},
                                      "Swipe to start", 50.0f)
                              ->gameObject();

    // Two tiles side by side under play lead to the skins and the challenges; the leaderboards
    // button between them hides itself on the menu's first frame.
    engine::UIButton* skins = SkinsTile(m, *menu);
    skins->AddOnClick([menu] { menu->Skins(); });
    menu->skinsButton = &skins->gameObject();
    engine::UIButton* challenges = ChallengesTile(m);
    challenges->AddOnClick([menu] { menu->Challenges(); });
    menu->challengesButton = &challenges->gameObject();
    engine::UIButton* leaderboards = kit::Button(m, "LeaderboardsButton", kit::kBottom, {0.0f, kTileY},
                                                 {kTile.y * 0.5f, kTile.y}, Colors::retry, "", 34.0f);
    leaderboards->AddOnClick([menu] { menu->Leaderboards(); });
    menu->leaderboardsButton = &leaderboards->gameObject();

    // The top row keeps clear of a notch; the rest of the menu (and the pop-ups' shadows over
    // it) still spans the whole screen.
    LivesPill(m)->gameObject().AddComponent<SafeArea>();
    title->gameObject().AddComponent<SafeArea>();
    AddReplayButton(m);
    return menu;
}

LivesBar* BuildLivesPanel(engine::Transform& canvas) {
    engine::GameObject* popup = ScreenObject(canvas, "Lives Panel");
    auto* lives = popup->AddComponent<LivesBar>();
    engine::Transform& p = popup->transform();
    lives->shadow = kit::Shade(p, "Shadow", {0.0f, 0.0f, 0.0f, 0.8f});

    engine::RectTransform* body = kit::Element(p, "Body", kit::kCenter, {0.0f, 40.0f}, {760.0f, 860.0f});
    lives->canvasGroup = body->gameObject().AddComponent<engine::CanvasGroup>();
    engine::Transform& b = body->transform();
    kit::Fill(b, "Panel")->gameObject().AddComponent<engine::UIImage>(Colors::panel)->SetCornerRadius(56.0f);
    kit::Phrase(b, "Title", kit::kTop, {0.0f, -50.0f}, {640.0f, 100.0f}, "Lives", 80.0f, Colors::ink, false);
    engine::UIImage* heart =
        kit::Box(b, "Heart", kit::kCenter, {0.0f, 90.0f}, glm::vec2(300.0f), Colors::lives);
    heart->SetSprite(ScreenSprites::Heart());
    lives->livesCount =
        kit::Label(heart->transform(), "Count", kit::kCenter, {0.0f, 16.0f}, {260.0f, 140.0f}, "0", 110.0f);

    engine::UIButton* buy = kit::Button(b, "LivesBuy", kit::kBottom, {0.0f, 200.0f}, {560.0f, 150.0f},
                                        Colors::lives, "Buy lives", 60.0f);
    buy->AddOnClick([lives] { lives->BuyMoreLives(); });
    engine::UIButton* close =
        kit::Button(b, "LivesClose", kit::kBottom, {0.0f, 50.0f}, {400.0f, 120.0f}, kQuiet, "Close", 52.0f);
    close->AddOnClick([lives] { lives->Hide(); });
    return lives;
}

}  // namespace hoop
