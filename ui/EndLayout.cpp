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

const glm::vec4 kQuiet{0.55f, 0.58f, 0.68f, 1.0f};
const glm::vec4 kBadge{0.78f, 0.16f, 0.28f, 1.0f};
constexpr float kWatchDisc = 250.0f;
const glm::vec4 kEndVeil{0.12f, 0.16f, 0.34f, 0.38f};

// The mark of an offer paid by watching a video, `size` wide, on `parent` at `at`.
void VideoMark(engine::Transform& parent, glm::vec2 anchor, glm::vec2 at, float size) {
    kit::Box(parent, "Video Mark", anchor, at, glm::vec2(size, size), Colors::white)
        ->SetSprite(ScreenSprites::Video());
}
// Wider than the watch disc's 250, so a band of 25 stays visible all round it.
constexpr float kCountdownRing = 300.0f;

// A round watch button inside its draining countdown ring.
engine::UIButton* WatchDisc(engine::Transform& parent, ReviveButton& revive) {
    // Starts from a bare button, because the ring has to be added before the face: later children
    // lie on top, and the face then hides the middle of the ring's full disc.
    engine::UIButton* watch =
        kit::ButtonBase(parent, "ReviveWatchButton", kit::kCenter, {0.0f, 40.0f}, glm::vec2(kWatchDisc));
    // A corner radius of half the size, 150 of 300, turns the box into a circle.
    revive.radial = kit::Box(watch->transform(), "Countdown", kit::kCenter, glm::vec2(0.0f),
                             glm::vec2(kCountdownRing), Colors::white, kCountdownRing * 0.5f);
    // Filling by angle makes the ring shorten around its circle as its fill amount falls.
    revive.radial->SetFillMethod(engine::UIImage::FillMethod::Radial360);
    kit::ButtonFace(*watch, Colors::video);
    VideoMark(watch->transform(), kit::kCenter, {0.0f, 52.0f}, 84.0f);
    // Mark and caption share the disc, the mark moved up by 52 and the caption down by 36.
    kit::ButtonCaption(*watch, "Watch AD", 44.0f)
        ->gameObject()
        .GetComponent<engine::RectTransform>()
        ->SetAnchoredPosition({0.0f, -36.0f});
    // Capturing a reference parameter by reference binds to the component itself, so the callback
    // stays valid after this function returns. The button is a descendant of the component's
    // object and goes with it.
    watch->AddOnClick([&revive] { revive.ReviveWatch(); });
    return watch;
}

// The lives button: a heart with the lives left, what a revive costs (or a purchase brings) and,
// at zero lives, the purchase mark.
void LivesChoice(engine::Transform& parent, ReviveButton& revive) {
    // The caption is empty because the heart, the count and the cost are laid out as separate
    // children.
    engine::UIButton* pill = kit::Button(parent, "ReviveLivesButton", kit::kBottom, {0.0f, 10.0f},
                                         {520.0f, 130.0f}, Colors::lives, "", 56.0f);
    // One tap handler serves both cases; whether lives are spent or bought is left to ReviveBuy.
    pill->AddOnClick([&revive] { revive.ReviveBuy(); });
    engine::Transform& p = pill->transform();
    engine::UIImage* heart =
        kit::Box(p, "Heart", {0.0f, 0.5f}, {44.0f, 2.0f}, glm::vec2(78.0f), Colors::white);
    heart->SetSprite(ScreenSprites::Heart());
    revive.livesCount = kit::Label(p, "Lives Count", {0.0f, 0.5f}, {140.0f, 4.0f}, {180.0f, 100.0f}, "0",
                                   64.0f, Colors::white, false);
    // Left alignment keeps the number beside the heart, so that going from 9 to 10 grows it to the
    // right.
    revive.livesCount->SetAlignment(engine::HorizontalAlign::Left);
    engine::UIImage* badge =
        kit::Box(p, "Cost", {1.0f, 0.5f}, {-20.0f, 2.0f}, {150.0f, 96.0f}, kBadge, 48.0f);
    revive.livesTitle = kit::Label(badge->transform(), "Lives Title", kit::kCenter, {0.0f, 3.0f},
                                   {150.0f, 96.0f}, "-1", 56.0f, Colors::white, false);
    // Anchored to the pill's top right corner and pushed outwards by a positive offset, so the
    // mark hangs over the edge like a tag.
    engine::UIImage* buy =
        kit::Box(p, "Buy Mark", {1.0f, 1.0f}, {26.0f, 34.0f}, {140.0f, 64.0f}, Colors::gold, 32.0f);
    kit::Phrase(buy->transform(), "Label", kit::kCenter, {0.0f, 2.0f}, {140.0f, 64.0f}, "Buy", 38.0f,
                Colors::ink, false);
    // Despite the name this is just the mark, with no click handler of its own; taps are handled
    // by the pill.
    revive.buyButton = &buy->gameObject();
}

}  // namespace

MidGameUI* BuildMidGame(engine::Transform& canvas) {
    engine::GameObject* screen = ScreenObject(canvas, "MidGame");
    auto* mid = screen->AddComponent<MidGameUI>();
    mid->raycaster = screen->AddComponent<engine::InputReceiver>();
    // Input starts switched off, and this builder does not turn it on again; MidGameUI keeps the
    // pointer for that. Until then the buttons built below get no taps through this receiver.
    mid->raycaster->SetEnabled(false);
    engine::Transform& s = screen->transform();
    kit::Shade(s, "Shade");

    engine::UIImage* panel =
        kit::Box(s, "Panel", kit::kCenter, {0.0f, 80.0f}, {800.0f, 720.0f}, Colors::panel, 56.0f);
    engine::Transform& p = panel->transform();
    kit::Phrase(p, "Title", kit::kTop, {0.0f, -60.0f}, {720.0f, 110.0f}, "+5 balls", 92.0f, Colors::ink,
                false);
    // Five balls of 96 at steps of 120 run from -240 to 240, centred with gaps of 24. They are
    // stored from left to right. Another number of balls needs a new start offset and a new title
    // text as well.
    for (int i = 0; i < 5; ++i) {
        engine::UIImage* ball =
            kit::Box(p, "Ball", kit::kCenter, {-240.0f + 120.0f * i, 40.0f}, glm::vec2(96.0f), Colors::white);
        ball->SetSprite(ScreenSprites::Ball());
        mid->balls.push_back(ball);
    }
    engine::UIButton* watch =
        kit::ButtonBase(p, "WatchButton", kit::kBottom, {0.0f, 70.0f}, {580.0f, 170.0f});
    kit::ButtonFace(*watch, Colors::video);
    // The caption moves 50 to the right to make room for the video mark at the button's left edge.
    kit::ButtonCaption(*watch, "Watch AD", 68.0f)
        ->gameObject()
        .GetComponent<engine::RectTransform>()
        ->SetAnchoredPosition({50.0f, 4.0f});
    VideoMark(watch->transform(), {0.0f, 0.5f}, {100.0f, 0.0f}, 96.0f);
    watch->AddOnClick([mid] { mid->WatchRV(); });
    mid->watchButton = &watch->gameObject();

    // A child of the screen, not of the panel: the panel's lower edge is at 80 - 360 = -280 and
    // this button's upper edge at -440 + 65 = -375, so it stands clear below.
    engine::UIButton* go = kit::Button(s, "ContinueButton", kit::kCenter, {0.0f, -440.0f}, {460.0f, 130.0f},
                                       kQuiet, "Continue", 60.0f);
    go->AddOnClick([mid] { mid->Continue(); });
    return mid;
}

// Builds the end screen and connects EndGameUI with the elements it switches. The click handlers
// hold a raw pointer to the component, which sits on the screen object above the buttons.
EndGameUI* BuildEndGame(engine::Transform& canvas) {
    engine::GameObject* screen = ScreenObject(canvas, "EndGame");
    auto* end = screen->AddComponent<EndGameUI>();
    engine::Transform& s = screen->transform();
    // A light cool veil: the lost world stays clear behind the offers instead of turning muddy.
    kit::Shade(s, "Shade", kEndVeil);
    // Under the offers, where nothing of the world's ring is.
    kit::Phrase(s, "Best", kit::kBottom, {0.0f, 330.0f}, {600.0f, 70.0f}, "Best", 52.0f, Colors::gold);
    end->scoreBestLabel =
        kit::Label(s, "Best Score", kit::kBottom, {0.0f, 210.0f}, {800.0f, 120.0f}, "0", 104.0f);

    engine::RectTransform* offer = kit::Element(s, "Revive", kit::kCenter, {0.0f, 20.0f}, {760.0f, 640.0f});
    auto* revive = offer->gameObject().AddComponent<ReviveButton>();
    // The two components point at each other: the offer reaches its screen through parent, and
    // EndGameUI hides the offer through reviveButton. As that component sits on the offer's root,
    // hiding it takes the title, the watch disc and the lives pill along.
    revive->parent = end;
    end->reviveButton = revive;
    engine::Transform& o = offer->transform();
    kit::Phrase(o, "Title", kit::kTop, glm::vec2(0.0f), {720.0f, 100.0f}, "Revive", 84.0f);
    revive->watchButton = &WatchDisc(o, *revive)->gameObject();
    LivesChoice(o, *revive);

    engine::UIButton* retry = kit::Button(s, "RetryButton", kit::kCenter, {0.0f, -420.0f}, {500.0f, 160.0f},
                                          Colors::retry, "Retry", 84.0f);
    retry->AddOnClick([end] { end->Retry(); });
    end->retryButton = &retry->gameObject();

    // Shares its centre with the retry button, since EndGameUI::OnEnable chooses one of the two.
    // Moving one means moving the other.
    engine::UIButton* skip =
        kit::ButtonBase(s, "SkipButton", kit::kCenter, {0.0f, -420.0f}, {620.0f, 170.0f});
    kit::ButtonFace(*skip, Colors::video);
    // The caption is raised by 22 to leave a second line, at -44, for the note and its small video
    // mark.
    kit::ButtonCaption(*skip, "Skip level", 66.0f)
        ->gameObject()
        .GetComponent<engine::RectTransform>()
        ->SetAnchoredPosition({0.0f, 22.0f});
    skip->AddOnClick([end] { end->Skip(); });
    kit::Phrase(skip->transform(), "Note", kit::kCenter, {20.0f, -44.0f}, {600.0f, 50.0f}, "Watch AD", 36.0f,
                Colors::white, false);
    // Placed left of the note, which is itself shifted 20 to the right so that the pair looks
    // centred.
    VideoMark(skip->transform(), kit::kCenter, {-120.0f, -44.0f}, 48.0f);
    end->skipButton = &skip->gameObject();
    return end;
}

}  // namespace hoop
