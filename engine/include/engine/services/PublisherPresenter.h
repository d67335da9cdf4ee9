#pragma once
#include <functional>
#include <string>

namespace engine {

// The desktop build's stand-ins for adverts and the store, drawn by the screens. Each call
// answers through its callback once the player has acted.
class PublisherPresenter {
  public:
    enum class Card { Interstitial, RewardedVideo };

    virtual ~PublisherPresenter() = default;
    // A short sponsor card; `watchedToEnd` is false when the player closed it early.
    virtual void ShowSponsorCard(Card card, std::function<void(bool watchedToEnd)> onClosed) = 0;
    // The sandbox store's confirmation of a purchase.
    virtual void ConfirmPurchase(const std::string& productId,
                                 std::function<void(bool confirmed)> onAnswer) = 0;
};

}  // namespace engine
