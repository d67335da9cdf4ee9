/*
 * Shows sponsor cards and purchase questions one at a time over the paused game and reports each
 * result to its caller. ShowSponsorCard and ConfirmPurchase queue a request through Push; Open
 * sets up the one at the front, Update counts its time, and Close, Quit or Answer ends it through
 * Finish. Refresh derives what is visible from the kind of request and the seconds left, so the
 * buttons change no views themselves. The pause state from before the first request is put back
 * when the queue runs empty.
 */
#include "ui/SponsorCard.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Main.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/InputReceiver.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIButton.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/text/Localization.h"
#include "services/PublisherServices.h"
#include "ui/IconSprites.h"
#include "ui/InApp.h"
#include "ui/ScreenKit.h"
#include "ui/ScreenSprites.h"

namespace hoop {

namespace {

using kit::Colors;

constexpr int kSortOrder = 100;  // over every other canvas
constexpr glm::vec2 kPanelSize{820.0f, 1100.0f};
constexpr glm::vec2 kPosterSize{740.0f, 760.0f};
const glm::vec4 kCorner{0.55f, 0.58f, 0.68f, 1.0f};
constexpr float kLockedAlpha = 0.4f;  // the close button before it may be used

// The stand-in advert: the game's own poster, a chain of balls flying at a ring.
engine::GameObject* BuildPoster(engine::Transform& panel) {
    engine::UIImage* poster =
        kit::Box(panel, "Poster", kit::kTop, {0.0f, -120.0f}, kPosterSize, Colors::white, 44.0f);
    poster->SetSprite(
        engine::Texture::VerticalGradient({0.36f, 0.78f, 1.0f, 1.0f}, {0.55f, 0.36f, 0.98f, 1.0f}));
    engine::Transform& p = poster->transform();
    engine::UIImage* ring =
        kit::Box(p, "Ring", kit::kCenter, {90.0f, 150.0f}, glm::vec2(340.0f), Colors::gold);
    ring->SetSprite(engine::Texture::Ring(256, 0.2f));
    const glm::vec4 balls[] = {
        {1.0f, 0.36f, 0.45f, 1.0f}, {1.0f, 0.62f, 0.10f, 1.0f}, {0.18f, 0.80f, 0.44f, 1.0f}};
    for (int i = 0; i < 3; ++i) {
        // The balls measure 110, 94 and 78, with half the size as radius to make them round. Each
        // stands 70 to the right and 75 above the last, on the way to the ring.
        const float size = 110.0f - 16.0f * static_cast<float>(i);
        kit::Box(p, "Ball", kit::kCenter, {-220.0f + 70.0f * i, -120.0f + 75.0f * i}, glm::vec2(size),
                 balls[i], size * 0.5f);
    }
    kit::Label(p, "Headline", kit::kBottom, {0.0f, 60.0f}, {700.0f, 130.0f}, "HOOP RUN", 118.0f);
    return &poster->gameObject();
}

// The sandbox store's question: buy or cancel.
engine::GameObject* BuildPurchase(engine::Transform& panel, SponsorCard& card) {
    engine::RectTransform* box =
        kit::Element(panel, "Purchase", kit::kTop, {0.0f, -120.0f}, {740.0f, 900.0f});
    engine::Transform& p = box->transform();
    // The heart and the no-ads picture take nearly the same place. Both are built here, and Open
    // turns on the one that fits the product.
    engine::UIImage* heart =
        kit::Box(p, "Heart", kit::kTop, {0.0f, -40.0f}, glm::vec2(280.0f), Colors::lives);
    heart->SetSprite(ScreenSprites::Heart());
    kit::Label(heart->transform(), "Amount", kit::kCenter, {0.0f, 14.0f}, {260.0f, 120.0f},
               "+" + std::to_string(InApp::kLivesPerPurchase), 96.0f);
    card.view.livesPicture = &heart->gameObject();
    engine::UIImage* noAds =
        kit::Box(p, "No Ads", kit::kTop, {0.0f, -50.0f}, glm::vec2(260.0f), Colors::video, 130.0f);
    kit::Label(noAds->transform(), "Ad", kit::kCenter, {0.0f, 8.0f}, glm::vec2(260.0f), "AD", 96.0f,
               Colors::white, false);
    kit::Box(noAds->transform(), "Sign", kit::kCenter, glm::vec2(0.0f), glm::vec2(230.0f), Colors::white)
        ->SetSprite(IconSprites::NoEntry());
    card.view.noAdsPicture = &noAds->gameObject();
    // The title stays empty until Open knows the product.
    card.view.purchaseTitle =
        kit::Label(p, "Product", kit::kTop, {0.0f, -350.0f}, {720.0f, 110.0f}, "", 80.0f, Colors::ink, false);
    engine::UIButton* buy = kit::Button(p, "SponsorBuy", kit::kBottom, {0.0f, 200.0f}, {520.0f, 150.0f},
                                        Colors::play, "Buy", 72.0f);
    buy->AddOnClick([&card] { card.Answer(true); });
    engine::UIButton* cancel = kit::Button(p, "SponsorCancel", kit::kBottom, {0.0f, 30.0f}, {520.0f, 130.0f},
                                           kCorner, "Cancel", 64.0f);
    cancel->AddOnClick([&card] { card.Answer(false); });
    return &box->gameObject();
}

void BuildView(SponsorCard& card) {
    engine::Transform& root = card.transform();
    // The visible parts hang under this child and not on the canvas object, which also carries the
    // SponsorCard. Hiding the card therefore leaves the component's own object active.
    engine::GameObject* cardObject = &kit::Fill(root, "Card")->gameObject();
    SponsorCard::View& view = card.view;
    view.card = cardObject;
    engine::Transform& c = cardObject->transform();
    kit::Shade(c, "Shade", {0.04f, 0.05f, 0.12f, 0.94f});
    engine::UIImage* panel =
        kit::Box(c, "Panel", kit::kCenter, {0.0f, 40.0f}, kPanelSize, Colors::panel, 56.0f);
    engine::Transform& p = panel->transform();
    engine::UIText* sponsored = kit::Phrase(p, "Sponsored", {0.0f, 1.0f}, {44.0f, -34.0f}, {520.0f, 64.0f},
                                            "Sponsored", 46.0f, kCorner, false);
    sponsored->SetAlignment(engine::HorizontalAlign::Left);
    view.sponsored = &sponsored->gameObject();
    // The countdown and the quit button share this corner. Refresh shows the first during an
    // advert and the second during a video, so they do not appear together.
    engine::UIImage* corner =
        kit::Box(p, "Corner", {1.0f, 1.0f}, {-28.0f, -20.0f}, glm::vec2(92.0f), kCorner, 46.0f);
    view.corner = &corner->gameObject();
    view.countdown =
        kit::Label(corner->transform(), "Seconds", kit::kCenter, {0.0f, 2.0f}, glm::vec2(92.0f), "", 56.0f);
    view.countdown->SetOutline(0.0f, Colors::outline);
    engine::UIButton* quit =
        kit::Button(p, "SponsorQuit", {1.0f, 1.0f}, {-28.0f, -20.0f}, glm::vec2(92.0f), kCorner, "", 56.0f);
    kit::Label(quit->transform(), "Cross", kit::kCenter, {0.0f, 4.0f}, glm::vec2(92.0f), "\xC3\x97", 72.0f,
               Colors::white, false);
    quit->AddOnClick([&card] { card.Quit(); });
    view.quitButton = &quit->gameObject();
    view.poster = BuildPoster(p);
    view.purchase = BuildPurchase(p, card);
    // The progress track and the close button overlap at the foot of the panel. For a video the
    // track goes as the button comes; for an advert there is no track at all.
    engine::RectTransform* track = kit::Element(p, "Track", kit::kBottom, {0.0f, 100.0f}, {620.0f, 30.0f});
    kit::Fill(track->transform(), "Rail")
        ->gameObject()
        .AddComponent<engine::UIImage>(kCorner)
        ->SetCornerRadius(15.0f);
    view.progress = kit::Box(track->transform(), "Progress", kit::kCenter, glm::vec2(0.0f), {620.0f, 30.0f},
                             Colors::play, 15.0f);
    view.progress->SetFillMethod(engine::UIImage::FillMethod::Horizontal);
    view.track = &track->gameObject();
    engine::UIButton* close = kit::Button(p, "SponsorClose", kit::kBottom, {0.0f, 44.0f}, {460.0f, 140.0f},
                                          Colors::play, "Close", 68.0f);
    view.closeGroup = close->gameObject().AddComponent<engine::CanvasGroup>();
    close->AddOnClick([&card] { card.Close(); });
    view.closeButton = &close->gameObject();
    cardObject->SetActive(false);
}

}  // namespace

// This builds a hidden card with a canvas of its own. The provider does not know of it until
// Attach is called.
SponsorCard* SponsorCard::Create(engine::Scene& scene) {
    engine::Canvas* canvas = engine::Canvas::Create(scene, "Sponsor Card");
    canvas->SetSortOrder(kSortOrder);
    canvas->SetMatchWidthOrHeight(1.0f);
    canvas->gameObject().AddComponent<engine::InputReceiver>();
    auto* card = canvas->gameObject().AddComponent<SponsorCard>();
    BuildView(*card);
    return card;
}

void SponsorCard::Awake() {
    Instance = this;
}

void SponsorCard::OnDestroy() {
    // Pending answers die with the card: the game that waits for them is going too.
    queue_.clear();
    // A card that was never attached leaves the provider's presenter alone, and the test below
    // likewise keeps an Instance that another card has taken over.
    if (attached_) PublisherServices::Provider().SetPresenter(nullptr);
    if (Instance == this) Instance = nullptr;
}

void SponsorCard::Attach() {
    PublisherServices::Provider().SetPresenter(this);
    attached_ = true;
}

float SponsorCard::Length(Kind kind) const {
    if (kind == Kind::Interstitial) return kInterstitialSeconds;
    if (kind == Kind::RewardedVideo) return kVideoSeconds;
    // Other kinds have no waiting time, so secondsLeft is 0 for them and Refresh treats them as
    // done.
    return 0.0f;
}

float SponsorCard::secondsLeft() const {
    return std::max(Length(showing()) - elapsed_, 0.0f);
}

void SponsorCard::ShowSponsorCard(Card card, std::function<void(bool)> onClosed) {
    Push({card == Card::Interstitial ? Kind::Interstitial : Kind::RewardedVideo, std::move(onClosed), {}});
}

void SponsorCard::ConfirmPurchase(const std::string& productId, std::function<void(bool)> onAnswer) {
    Push({Kind::Purchase, std::move(onAnswer), productId});
}

void SponsorCard::Push(Request request) {
    queue_.push_back(std::move(request));
    // Just the first request saves the pause state and opens. A later one waits, and saving again
    // then would record the card's own pause as the state to return to.
    if (queue_.size() == 1) {
        pausedBefore_ = scene().time().paused();
        Open();
    }
}

// The queue must not be empty here; Push and Finish both see to that. The clock restarts for each
// request, so a waiting advert gets its full time.
void SponsorCard::Open() {
    elapsed_ = 0.0f;
    scene().time().SetPaused(true);
    const Request& request = queue_.front();
    if (view.purchaseTitle && request.kind == Kind::Purchase) {
        // The two known products get a phrase to translate, while another id is looked up as it
        // stands.
        const std::string product = request.productId == Main::buylifes ? "Buy lives"
                                    : request.productId == Main::noads  ? "Remove Ads"
                                                                        : request.productId;
        view.purchaseTitle->SetText(engine::Localization::Instance().Get(product));
    }
    if (request.kind == Kind::Purchase) {
        // Every product but the no-ads one gets the heart.
        if (view.livesPicture) view.livesPicture->SetActive(request.productId != Main::noads);
        if (view.noAdsPicture) view.noAdsPicture->SetActive(request.productId == Main::noads);
    }
    Refresh();
}

void SponsorCard::Refresh() {
    const Kind kind = showing();
    const bool done = secondsLeft() <= 0.0f;
    auto show = [](engine::GameObject* object, bool visible) {
        if (object) object->SetActive(visible);
    };
    show(view.card, kind != Kind::None);
    show(view.poster, kind == Kind::Interstitial || kind == Kind::RewardedVideo);
    show(view.sponsored, kind == Kind::Interstitial || kind == Kind::RewardedVideo);
    show(view.purchase, kind == Kind::Purchase);
    show(view.corner, kind == Kind::Interstitial && !done);
    show(view.quitButton, kind == Kind::RewardedVideo && !done);
    // The advert's close button waits faded; the video's comes when the video has played.
    show(view.closeButton, kind == Kind::Interstitial || (kind == Kind::RewardedVideo && done));
    // An advert's close button is visible from the start but takes no taps until the time is up.
    // Close checks the time as well, so the rule does not rest on the button alone.
    if (auto* close = view.closeButton ? view.closeButton->GetComponent<engine::UIButton>() : nullptr)
        close->SetInteractable(done);
    if (view.closeGroup) view.closeGroup->SetAlpha(done ? 1.0f : kLockedAlpha);
    show(view.track, kind == Kind::RewardedVideo && !done);
    // The share is capped at 1, as the last frame can run past the video's length.
    if (view.progress) view.progress->SetFillAmount(std::min(elapsed_ / kVideoSeconds, 1.0f));
    // Rounding up makes 2.1 seconds read "3", so the count does not show 0 while time is left.
    if (view.countdown) view.countdown->SetText(std::to_string(static_cast<int>(std::ceil(secondsLeft()))));
}

void SponsorCard::Update() {
    if (showing() == Kind::None) return;
    // Whatever else un-pauses the game (focus coming back), it stays paused behind the card.
    scene().time().SetPaused(true);
    // The unscaled time is needed because the game is paused: scaled time would stand still and
    // the card could not finish.
    elapsed_ += scene().time().unscaledDeltaTime();
    Refresh();
}

void SponsorCard::Finish(bool result) {
    // The request leaves the queue before its callback runs, and the callback comes last, so it
    // may safely ask for another card. For requests A and B over a running game, ending A opens B
    // with the game still paused and then answers A; ending B restores the running state and then
    // answers B.
    Request request = std::move(queue_.front());
    queue_.pop_front();
    if (queue_.empty()) {
        scene().time().SetPaused(pausedBefore_);
        Refresh();
    } else {
        Open();
    }
    if (request.done) request.done(result);
}

void SponsorCard::Close() {
    const Kind kind = showing();
    // True is reported just for a card that has run its full time.
    if ((kind != Kind::Interstitial && kind != Kind::RewardedVideo) || secondsLeft() > 0.0f) return;
    Finish(true);
}

void SponsorCard::Quit() {
    // Leaving a video early reports false, which is how SkinsUI knows to keep the choice locked.
    if (showing() != Kind::RewardedVideo) return;
    Finish(false);
}

void SponsorCard::Answer(bool confirmed) {
    // An answer counts just while a purchase is showing, so it cannot end an advert or video at
    // the front of the queue.
    if (showing() != Kind::Purchase) return;
    Finish(confirmed);
}

}  // namespace hoop
