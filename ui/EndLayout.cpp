// The screens that interrupt a run: the mid-level offer and the end screen with its revive offer.
#include "engine/canvas/InputReceiver.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIButton.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "ui/EndGameUI.h"
#include "ui/MidGameUI.h"
#include "ui/ReviveButton.h"
#include "ui/ScreenKit.h"
#include "ui/ScreenLayouts.h"
#include "ui/ScreenSprites.h"

namespace hoop {

namespace {

using kit::Colors;

// The text colour is left to kit::Button here, because the Continue button is the one use of this
// shade.
const glm::vec4 kQuiet{0.55f, 0.58f, 0.68f, 1.0f};
const glm::vec4 kBadge{0.78f, 0.16f, 0.28f, 1.0f};
// The disc sits centred in the ring, so a band of (300 - 250) / 2 = 25 units stays visible around
// it. Keep the ring the larger of the two, or the countdown disappears behind the disc.
constexpr float kWatchDisc = 250.0f;
constexpr float kCountdownRing = 300.0f;
constexpr glm::vec2 kLivesPill{560.0f, 130.0f};
const glm::vec4 kEndVeil{0.12f, 0.16f, 0.34f, 0.38f};
const glm::vec4 kCard{0.08f, 0.10f, 0.24f, 0.78f};

// The mark of an offer paid by watching a video, `size` wide, on `parent` at `at`.
void VideoMark(engine::Transform& parent, glm::vec2 anchor, glm::vec2 at, float size) {
    kit::Box(parent, "Video Mark", anchor, at, glm::vec2(size, size), Colors::white)
        ->SetSprite(ScreenSprites::Video());
}

// A round watch button inside its draining countdown ring.
engine::UIButton* WatchDisc(engine::Transform& parent, ReviveButton& revive) {
    // The button is as wide as the ring, not the disc, so the ring hangs inside its bounds. It is
    // returned without a place of its own; the caller puts it in the end screen's column.
    engine::UIButton* watch = kit::ButtonBase(parent, "ReviveWatchButton", kit::kCenter, glm::vec2(0.0f),
                                              glm::vec2(kCountdownRing));
    // A corner radius of half the width, 150 of 300, turns the square box into a circle.
    revive.radial = kit::Box(watch->transform(), "Countdown", kit::kCenter, glm::vec2(0.0f),
                             glm::vec2(kCountdownRing), Colors::white, kCountdownRing * 0.5f);
    revive.radial->SetFillMethod(engine::UIImage::FillMethod::Radial360);
    engine::RectTransform* disc =
        kit::Element(watch->transform(), "Disc", kit::kCenter, glm::vec2(0.0f), glm::vec2(kWatchDisc));
    // The lip is the same size as the face but 8 units lower and at 72% of its brightness, so just
    // a thin darker crescent shows under the face.
    kit::Box(disc->transform(), "Lip", kit::kCenter, {0.0f, -8.0f}, glm::vec2(kWatchDisc),
             glm::vec4(glm::vec3(Colors::video) * 0.72f, 1.0f), kWatchDisc * 0.5f);
    kit::Box(disc->transform(), "Face", kit::kCenter, glm::vec2(0.0f), glm::vec2(kWatchDisc), Colors::video,
             kWatchDisc * 0.5f);
    // Measured from the disc's centre, the mark covers 24 to 96 and the 110-high caption box -101
    // to 9, which leaves 15 units between them even when the caption takes two lines.
    VideoMark(disc->transform(), kit::kCenter, {0.0f, 60.0f}, 72.0f);
    // Two lines where the language needs them ("Werbung / ansehen").
    engine::UIText* caption =
        kit::Phrase(disc->transform(), "Label", kit::kCenter, {0.0f, -46.0f}, {kWatchDisc - 20.0f, 110.0f},
                    "Watch AD", 44.0f, Colors::white, false);
    caption->SetWordWrap(true);
    caption->SetShadow({0.0f, -4.0f}, glm::vec4(0.0f, 0.0f, 0.0f, 0.22f));
    // The handler keeps a reference to the ReviveButton. That component sits on the object this
    // button is built under, so it has to stay there as long as the button does.
    watch->AddOnClick([&revive] { revive.ReviveWatch(); });
    return watch;
}

// The lives button: a heart with the lives left, and a badge with what a revive costs ("-1") or,
// at zero lives, what a purchase brings ("Buy +10" in gold): one badge, never two.
engine::UIButton* LivesChoice(engine::Transform& parent, ReviveButton& revive) {
    // The pill's own caption is empty because the heart and the badges are added as children
    // below. One handler serves both cases: a tap calls ReviveBuy whether the cost or the purchase
    // mark is showing.
    engine::UIButton* pill = kit::Button(parent, "ReviveLivesButton", kit::kCenter, glm::vec2(0.0f),
                                         {kLivesPill.x, kLivesPill.y}, Colors::lives, "", 56.0f);
    pill->AddOnClick([&revive] { revive.ReviveBuy(); });
    engine::Transform& p = pill->transform();
    engine::UIImage* heart =
        kit::Box(p, "Heart", {0.0f, 0.5f}, {30.0f, 2.0f}, glm::vec2(84.0f), Colors::white);
    heart->SetSprite(ScreenSprites::Heart());
    revive.livesCount = kit::Label(heart->transform(), "Lives Count", kit::kCenter, {0.0f, 4.0f},
                                   {80.0f, 60.0f}, "0", 44.0f, Colors::lives, false);
    // The cost badge and the buy mark share an anchor and offset at the pill's right end, so they
    // would overlap if shown together. Each object is stored on the ReviveButton so that they can
    // be switched separately.
    engine::UIImage* badge =
        kit::Box(p, "Cost", {1.0f, 0.5f}, {-18.0f, 2.0f}, {150.0f, 96.0f}, kBadge, 48.0f);
    revive.livesTitle = kit::Label(badge->transform(), "Lives Title", kit::kCenter, {0.0f, 3.0f},
                                   {150.0f, 96.0f}, "-1", 56.0f, Colors::white, false);
    revive.costBadge = &badge->gameObject();
    engine::UIImage* buy =
        kit::Box(p, "Buy Mark", {1.0f, 0.5f}, {-18.0f, 2.0f}, {300.0f, 96.0f}, Colors::gold, 48.0f);
    engine::UIText* word = kit::Phrase(buy->transform(), "Label", {0.0f, 0.5f}, {22.0f, 2.0f},
                                       {170.0f, 96.0f}, "Buy", 44.0f, Colors::ink, false);
    word->SetAlignment(engine::HorizontalAlign::Left);
    // This text is fixed and has to agree with InApp::kLivesPerPurchase, which is 10; change the
    // two together.
    engine::UIText* amount = kit::Label(buy->transform(), "Amount", {1.0f, 0.5f}, {-22.0f, 2.0f},
                                        {100.0f, 96.0f}, "+10", 48.0f, Colors::ink, false);
    amount->SetAlignment(engine::HorizontalAlign::Right);
    revive.buyButton = &buy->gameObject();
    return pill;
}

// The run's score beside the best one, each under its word.
engine::RectTransform* RunSummary(engine::Transform& screen, EndGameUI& end) {
    // The height is exactly a word plus its figure: 60 + 110 = 170. The words hang from the top
    // edge and the figures stand on the bottom one, so a larger size for either needs a taller
    // box.
    engine::RectTransform* summary =
        kit::Element(screen, "Run Summary", kit::kCenter, glm::vec2(0.0f), {820.0f, 170.0f});
    engine::Transform& r = summary->transform();
    kit::Phrase(r, "Score", {0.25f, 1.0f}, glm::vec2(0.0f), {400.0f, 60.0f}, "Score", 48.0f, Colors::white);
    end.runScoreLabel =
        kit::Label(r, "Run Score", {0.25f, 0.0f}, glm::vec2(0.0f), {400.0f, 110.0f}, "0", 96.0f);
    kit::Phrase(r, "Best", {0.75f, 1.0f}, glm::vec2(0.0f), {400.0f, 60.0f}, "Best", 48.0f, Colors::gold);
    end.scoreBestLabel =
        kit::Label(r, "Best Score", {0.75f, 0.0f}, glm::vec2(0.0f), {400.0f, 110.0f}, "0", 96.0f);
    return summary;
}

}  // namespace

// Builds the offer of extra balls for a watched video, with Continue as the way past it. The
// component is added first, because the parts built after it are stored in its fields or call it
// when tapped.
MidGameUI* BuildMidGame(engine::Transform& canvas) {
    engine::GameObject* screen = ScreenObject(canvas, "MidGame");
    auto* mid = screen->AddComponent<MidGameUI>();
    // The offer has an input receiver of its own, switched off from the start; it has to be
    // enabled through mid->raycaster before it takes part in input.
    mid->raycaster = screen->AddComponent<engine::InputReceiver>();
    mid->raycaster->SetEnabled(false);
    engine::Transform& s = screen->transform();
    kit::Shade(s, "Shade");

    engine::UIImage* panel =
        kit::Box(s, "Panel", kit::kCenter, {0.0f, 80.0f}, {800.0f, 720.0f}, Colors::panel, 56.0f);
    engine::Transform& p = panel->transform();
    kit::Phrase(p, "Title", kit::kTop, {0.0f, -60.0f}, {720.0f, 110.0f}, "+5 balls", 92.0f, Colors::ink,
                false);
    // Five balls to match the title, centred at x = -240, -120, 0, 120 and 240. At 96 units wide
    // they stand 24 apart. They are stored from left to right.
    for (int i = 0; i < 5; ++i) {
        engine::UIImage* ball =
            kit::Box(p, "Ball", kit::kCenter, {-240.0f + 120.0f * i, 40.0f}, glm::vec2(96.0f), Colors::white);
        ball->SetSprite(ScreenSprites::Ball());
        mid->balls.push_back(ball);
    }
    engine::UIButton* watch =
        kit::ButtonBase(p, "WatchButton", kit::kBottom, {0.0f, 70.0f}, {580.0f, 170.0f});
    kit::ButtonFace(*watch, Colors::video);
    // The mark on the left, the caption in the room right of it: a clear gap before the "W".
    engine::UIText* caption = kit::ButtonCaption(*watch, "Watch AD", 64.0f);
    auto* captionRect = caption->gameObject().GetComponent<engine::RectTransform>();
    // Around the button's centre the caption box runs from 66 - 210 = -144 to 276. In a button 580
    // wide that leaves 146 units on the left for the mark and 14 on the right.
    captionRect->SetAnchoredPosition({66.0f, 4.0f});
    captionRect->SetSizeDelta({420.0f, 170.0f});
    VideoMark(watch->transform(), {0.0f, 0.5f}, {44.0f, 0.0f}, 88.0f);
    // The pointer is copied into the handler; a reference to the local variable would dangle once
    // this function returns.
    watch->AddOnClick([mid] { mid->WatchRV(); });
    mid->watchButton = &watch->gameObject();

    // Continue belongs to the screen, not the panel. The panel's lower edge is at 80 - 360 = -280
    // and this button's upper edge at -440 + 65 = -375, so it stands 95 units below the card.
    engine::UIButton* go = kit::Button(s, "ContinueButton", kit::kCenter, {0.0f, -440.0f}, {460.0f, 130.0f},
                                       kQuiet, "Continue", 60.0f);
    go->AddOnClick([mid] { mid->Continue(); });
    return mid;
}

// Builds every part of the end screen, whichever will be offered later. The column's parts are all
// created at the screen's centre and would lie on top of each other until EndGameUI::Arrange
// stacks them. The order of the push_back calls is the order on screen from top to bottom.
EndGameUI* BuildEndGame(engine::Transform& canvas) {
    engine::GameObject* screen = ScreenObject(canvas, "EndGame");
    auto* end = screen->AddComponent<EndGameUI>();
    engine::Transform& s = screen->transform();
    // A light cool veil: the lost world stays clear behind the card instead of turning muddy; the
    // card keeps the offers off the obstacles.
    kit::Shade(s, "Shade", kEndVeil);
    // The 900 by 600 size is a starting value, since Arrange fits the card around the parts that
    // are shown.
    end->card = kit::Box(s, "Card", kit::kCenter, glm::vec2(0.0f), {900.0f, 600.0f}, kCard, 64.0f)
                    ->gameObject()
                    .GetComponent<engine::RectTransform>();

    engine::UIText* heading = kit::Phrase(s, "Heading", kit::kCenter, glm::vec2(0.0f), {820.0f, 110.0f},
                                          "Failed", kit::kResultTitleSize, Colors::gold);
    kit::ResultTitle(*heading);
    // A reference, so that each push_back below goes into the component's own list and not into a
    // copy.
    std::vector<engine::RectTransform*>& column = end->column;
    column.push_back(heading->gameObject().GetComponent<engine::RectTransform>());
    column.push_back(RunSummary(s, *end));

    // The revive offer spans the screen, so its parts take their places in the same column.
    engine::RectTransform* offer = kit::Fill(s, "Revive");
    // The title, the watch disc and the lives pill hang under this object, so switching it off
    // hides all three at once. Retry and skip hang on the screen itself and are not affected.
    auto* revive = offer->gameObject().AddComponent<ReviveButton>();
    revive->parent = end;
    end->reviveButton = revive;
    engine::Transform& o = offer->transform();
    column.push_back(kit::Phrase(o, "Title", kit::kCenter, glm::vec2(0.0f), {720.0f, 100.0f}, "Revive", 84.0f)
                         ->gameObject()
                         .GetComponent<engine::RectTransform>());
    engine::UIButton* watch = WatchDisc(o, *revive);
    // The whole button is stored, with the countdown ring as its child, so hiding it removes disc
    // and ring together.
    revive->watchButton = &watch->gameObject();
    column.push_back(watch->rect());
    column.push_back(LivesChoice(o, *revive)->rect());

    engine::UIButton* retry = kit::Button(s, "RetryButton", kit::kCenter, glm::vec2(0.0f), {500.0f, 160.0f},
                                          Colors::retry, "Retry", 84.0f);
    retry->AddOnClick([end] { end->Retry(); });
    // Retry and skip are both built and both join the column; keeping each object on the component
    // lets one be shown without the other.
    end->retryButton = &retry->gameObject();
    column.push_back(retry->rect());

    // The face and caption are added by hand because the caption must move up 22 units to make
    // room for the note below it.
    engine::UIButton* skip =
        kit::ButtonBase(s, "SkipButton", kit::kCenter, glm::vec2(0.0f), {620.0f, 170.0f});
    kit::ButtonFace(*skip, Colors::video);
    kit::ButtonCaption(*skip, "Skip level", 66.0f)
        ->gameObject()
        .GetComponent<engine::RectTransform>()
        ->SetAnchoredPosition({0.0f, 22.0f});
    skip->AddOnClick([end] { end->Skip(); });
    kit::Phrase(skip->transform(), "Note", kit::kCenter, {30.0f, -44.0f}, {600.0f, 50.0f}, "Watch AD", 36.0f,
                Colors::white, false);
    // The mark covers x = -154 to -106 on the note's line; the note is shifted 30 units right to
    // balance it.
    VideoMark(skip->transform(), kit::kCenter, {-130.0f, -44.0f}, 48.0f);
    end->skipButton = &skip->gameObject();
    column.push_back(skip->rect());
    return end;
}

}  // namespace hoop
