#pragma once
#include "engine/services/OfflinePublisher.h"

namespace engine {

// The provider for a person playing on a desktop. With a presenter attached, a sponsor card
// stands in for full-screen adverts and rewarded videos, and a sandbox store asks the player
// to confirm each purchase; without one it answers as the offline provider does. The presenter
// must answer while this provider lives.
class DesktopPublisher : public OfflinePublisher {
  public:
    using OfflinePublisher::OfflinePublisher;

    std::string name() const override { return "desktop"; }

    void ShowRewardedVideo(Result onComplete) override;
    bool IsRewardedVideoAvailable() const override { return presenter_ != nullptr; }
    void ShowInterstitial(Done onComplete, bool ignoreConditions) override;
    bool IsInterstitialAvailable() const override { return presenter_ != nullptr && !premium(); }

    void Purchase(const std::string& productId) override;

    void SetPresenter(PublisherPresenter* presenter) override { presenter_ = presenter; }

  protected:
    // The sandbox store opens only with a presenter to ask the player.
    bool StoreAvailable() const override { return presenter_ != nullptr; }

  private:
    PublisherPresenter* presenter_ = nullptr;
};

}  // namespace engine
