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

// The lives button: a heart with the lives left in it, and the word, opening the lives pop-up.
engine::UIButton* LivesPill(engine::Transform& menu, MenuUI& screen) {
    engine::UIButton* pill = kit::Button(menu, "LivesButton", {0.0f, 1.0f}, {40.0f, -250.0f}, {270.0f, 96.0f},
                                         Colors::lives, "", 44.0f);
    engine::Transform& p = pill->transform();
    engine::UIImage* heart =
        kit::Box(p, "Heart", {0.0f, 0.5f}, {16.0f, 2.0f}, glm::vec2(76.0f), Colors::white);
    heart->SetSprite(ScreenSprites::Heart());
    screen.livesCount = kit::Label(heart->transform(), "Count", kit::kCenter, {0.0f, 4.0f}, {70.0f, 56.0f},
                                   "0", 38.0f, Colors::lives, false);
    engine::UIText* word = kit::Phrase(p, "Label", {0.0f, 0.5f}, {104.0f, 4.0f}, {150.0f, 96.0f}, "Lives",
                                       40.0f, Colors::white, false);
    word->SetAlignment(engine::HorizontalAlign::Left);
    return pill;
}

const glm::vec4 kSkinsTile{0.60f, 0.40f, 0.98f, 1.0f};
const glm::vec4 kChallengesTile{1.00f, 0.55f, 0.22f, 1.0f};
constexpr glm::vec2 kTile{330.0f, 210.0f};
constexpr float kTileY = 130.0f;  // from the bottom, over the replay button
constexpr float kTileX = 200.0f;  // either side of the middle
constexpr float kTileRadius = 64.0f;
constexpr glm::vec2 kPlay{540.0f, 156.0f};
// From the middle: low enough for the chain that a tall window shows lower down.
constexpr float kPlayY = -440.0f;
constexpr float kBestY = -576.0f;

// A big tile under the play button: a picture over its caption.
engine::UIButton* Tile(engine::Transform& menu, const char* name, float x, const glm::vec4& color,
                       const char* phrase) {
    engine::UIButton* tile = kit::ButtonBase(menu, name, kit::kBottom, {x, kTileY}, kTile);
    engine::Transform& t = tile->transform();
    kit::Box(t, "Lip", kit::kCenter, {0.0f, -10.0f}, kTile, glm::vec4(glm::vec3(color) * 0.72f, 1.0f),
             kTileRadius);
    kit::Box(t, "Face", kit::kCenter, glm::vec2(0.0f), kTile, color, kTileRadius);
    engine::UIText* caption = kit::Phrase(t, "Label", kit::kBottom, {0.0f, 14.0f}, {kTile.x - 20.0f, 60.0f},
                                          phrase, 46.0f, Colors::white, false);
    caption->SetShadow({0.0f, -4.0f}, glm::vec4(0.0f, 0.0f, 0.0f, 0.22f));
    return tile;
}

// The way to the skins: the player's own ball on a purple tile.
engine::UIButton* SkinsTile(engine::Transform& menu, MenuUI& screen) {
    engine::UIButton* tile = Tile(menu, "SkinsButton", -kTileX, kSkinsTile, "Skins");
    engine::RectTransform* ball =
        kit::Element(tile->transform(), "Ball", kit::kTop, {0.0f, -18.0f}, glm::vec2(122.0f));
    screen.skinsIcon = ball->gameObject().AddComponent<engine::UIBall>();
    screen.skinsIcon->SetYaw(35.0f);
    return tile;
}

engine::UIButton* ChallengesTile(engine::Transform& menu) {
    engine::UIButton* tile = Tile(menu, "ChallengesButton", kTileX, kChallengesTile, "Challenges");
    kit::Box(tile->transform(), "Trophy", kit::kTop, {0.0f, -16.0f}, glm::vec2(126.0f), Colors::gold)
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

    // One line between the play button and the tiles, on the open track: nothing of the ring is there.
    engine::UIText* best =
        kit::Phrase(m, "Best", kit::kCenter, {-196.0f, kBestY}, {360.0f, 70.0f}, "Best", 50.0f, Colors::gold);
    best->SetAlignment(engine::HorizontalAlign::Right);
    menu->scoreBestLabel =
        kit::Label(m, "Best Score", kit::kCenter, {206.0f, kBestY}, {380.0f, 70.0f}, "0", 62.0f);
    menu->scoreBestLabel->SetAlignment(engine::HorizontalAlign::Left);

    menu->levelCompleteText = kit::Phrase(m, "Level Complete", kit::kCenter, glm::vec2(0.0f),
                                          {880.0f, 120.0f}, "LEVEL COMPLETE!", 80.0f, Colors::gold);
    menu->levelCompleteText->SetOutline(0.12f, Colors::outline);
    menu->levelComplete = &menu->levelCompleteText->gameObject();
    menu->levelCompletePhrase = menu->levelComplete->GetComponent<LocalizedText>();
    menu->levelComplete->SetActive(false);
    kit::ResultTitle(*menu->levelCompleteText);

    // Under the banner once it is up: what the won run scored, and a word for a skin it unlocked.
    engine::RectTransform* summary =
        kit::Element(m, "Run Summary", kit::kCenter, {0.0f, 95.0f}, {860.0f, 170.0f});
    engine::Transform& r = summary->transform();
    engine::UIText* scoreWord =
        kit::Phrase(r, "Score", kit::kTop, {-210.0f, 0.0f}, {400.0f, 80.0f}, "Score", 54.0f, Colors::white);
    scoreWord->SetAlignment(engine::HorizontalAlign::Right);
    menu->runScoreLabel = kit::Label(r, "Run Score", kit::kTop, {220.0f, 0.0f}, {400.0f, 80.0f}, "0", 64.0f);
    menu->runScoreLabel->SetAlignment(engine::HorizontalAlign::Left);
    menu->newSkin = &kit::Phrase(r, "New Skin", kit::kBottom, glm::vec2(0.0f), {860.0f, 70.0f},
                                 "New skin unlocked!", 50.0f, Colors::gold)
                         ->gameObject();
    menu->runSummary = &summary->gameObject();
    menu->runSummary->SetActive(false);

    // Low enough that the player's chain and its count stand clear above it; a white rim keeps
    // it apart from a green track.
    engine::UIButton* play = kit::ButtonBase(m, "PlayButton", kit::kCenter, {0.0f, kPlayY}, kPlay);
    kit::Box(play->transform(), "Rim", kit::kCenter, {0.0f, -4.0f}, kPlay + glm::vec2(22.0f), Colors::white,
             (kPlay.y + 22.0f) * 0.5f);
    kit::ButtonFace(*play, Colors::play);
    kit::ButtonCaption(*play, "Play", 96.0f);
    play->AddOnClick([] {
        if (UI::Instance) UI::Instance->Play();
    });
    menu->playButton = &play->gameObject();
    menu->swipeToStart = &kit::Phrase(m, "Swipe To Start", kit::kCenter, {0.0f, kPlayY}, {800.0f, 70.0f},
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
    LivesPill(m, *menu)->gameObject().AddComponent<SafeArea>();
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
