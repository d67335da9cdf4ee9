#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "services/PublisherServices.h"

namespace hoop {

class LivesBar;
class ReviveButton;

// The game's side of in-app purchases: starts them through the publisher services and, as the
// registered purchase delegate, grants what was bought. It keeps no state: lives live in
// `Main.lives` and the services remember the advert-free status. It registers itself when
// created and unregisters when destroyed, so the services never call a destroyed delegate.
class InApp : public engine::Component, public IPurchaseDelegate {
  public:
    static inline InApp* Instance = nullptr;
    static constexpr int kLivesPerPurchase = 10;

    // Settings: the displays to refresh after a lives purchase (either may be absent).
    engine::Ref<LivesBar> livesBar;
    engine::Ref<ReviveButton> reviveButton;

    void Awake() override;
    void OnDestroy() override;

    void BuyLives();
    void BuyNoAds();

    void OnInitializeSuccess() override {}
    void OnInitializeFailure(PurchaseFailureReason) override {}
    void OnPurchaseComplete(const std::string& productId) override;
    // A failed or cancelled purchase grants nothing and shows nothing.
    void OnPurchaseFailure(const std::string& productId, PurchaseFailureReason reason) override;
};

}  // namespace hoop
