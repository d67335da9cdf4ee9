#pragma once
#include <deque>
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/services/PublisherPresenter.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Scene;
class UIImage;
class UIText;
}  // namespace engine

namespace hoop {

// The desktop build's stand-in for adverts and the store: a full-screen card over the game.
// - Full-screen advert: a sponsor card that can be closed after a short countdown.
// - Rewarded video: a card that plays for a few seconds; closing it at the end earns the reward,
//   the corner close button before the end fails it.
// - Purchase: the sandbox store's confirmation, buy or cancel.
// While a card is open the game behind it is paused; the card counts on real (unscaled) time.
// Requests that come while a card is open wait their turn. Each answer is given once.
class SponsorCard : public engine::Component, public engine::PublisherPresenter {
  public:
    static inline SponsorCard* Instance = nullptr;
    static constexpr float kInterstitialSeconds = 3.0f;  // before the card can be closed
    static constexpr float kVideoSeconds = 5.0f;

    enum class Kind { None, Interstitial, RewardedVideo, Purchase };

    // The card's own canvas, drawn over every other.
    static SponsorCard* Create(engine::Scene& scene);

    // Settings: the widgets, made by Create.
    struct View {
        engine::GameObject* card = nullptr;
        engine::GameObject* poster = nullptr;
        engine::GameObject* purchase = nullptr;
        engine::UIText* purchaseTitle = nullptr;
        engine::GameObject* livesPicture = nullptr;  // the product's picture on the store's card
        engine::GameObject* noAdsPicture = nullptr;
        engine::GameObject* sponsored = nullptr;  // the adverts' mark, not the store's
        engine::UIText* countdown = nullptr;
        engine::GameObject* track = nullptr;  // the video's progress bar
        engine::UIImage* progress = nullptr;
        engine::GameObject* closeButton = nullptr;  // "SponsorClose", faded until it may be used
        engine::CanvasGroup* closeGroup = nullptr;
        engine::GameObject* quitButton = nullptr;  // "SponsorQuit"
        engine::GameObject* corner = nullptr;      // the countdown's disc
    };
    View view;

    // Becomes the presenter of the publisher services' current provider (providers without
    // cards ignore it); it leaves again when destroyed.
    void Attach();

    Kind showing() const { return queue_.empty() ? Kind::None : queue_.front().kind; }
    // Real seconds until the card can be closed (advert) or the video ends; 0 after.
    float secondsLeft() const;

    void ShowSponsorCard(Card card, std::function<void(bool watchedToEnd)> onClosed) override;
    void ConfirmPurchase(const std::string& productId, std::function<void(bool confirmed)> onAnswer) override;

    // The buttons: close once allowed (true), quit a video early (false), buy or cancel.
    void Close();
    void Quit();
    void Answer(bool confirmed);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    struct Request {
        Kind kind = Kind::None;
        std::function<void(bool)> done;
        std::string productId;
    };

    float Length(Kind kind) const;
    void Push(Request request);
    void Open();
    void Finish(bool result);
    void Refresh();

    std::deque<Request> queue_;  // the front one is showing
    float elapsed_ = 0.0f;
    bool pausedBefore_ = false;
    bool attached_ = false;
};

}  // namespace hoop
