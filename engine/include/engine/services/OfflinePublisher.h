#pragma once
#include "engine/services/PublisherProvider.h"

namespace engine {

class Analytics;
class PreferenceStore;

// A build without advert networks or a store, as tests use it: adverts call back at once
// (rewarded videos with false), nothing is ever available, purchases fail through the delegate,
// consent rules do not apply, the cohort is whatever the app set (empty by default). Level
// events go to analytics; premium is kept in the preference store under `premiumKey`.
class OfflinePublisher : public PublisherProvider {
  public:
    static inline const std::string premiumKey = "publisher-premium";

    OfflinePublisher(PreferenceStore& store, Analytics& analytics);

    std::string name() const override { return "offline"; }

    std::string GetPlayerCohort() const override { return cohort_; }
    void SetCohort(const std::string& cohort) override { cohort_ = cohort; }

    void OnGameStarted(const std::string& levelNumber) override;
    void OnGameFinished(bool levelComplete, float score, const std::string& levelNumber,
                        const EventFields& eventProperties) override;

    void ShowRewardedVideo(Result onComplete) override;
    bool IsRewardedVideoAvailable() const override { return false; }
    void ShowInterstitial(Done onComplete, bool ignoreConditions) override;
    bool IsInterstitialAvailable() const override { return false; }
    void ShowBanner(Done onBannerDisplayed) override;
    void HideBanner() override { bannerShown_ = false; }
    bool bannerShown() const override { return bannerShown_; }
    void ShowCrossPromo(std::function<void(const CrossPromoAsset&)> onSuccess, Done onFailure) override;
    void HideCrossPromo() override {}

    void RegisterPurchaseDelegate(PurchaseDelegate* delegate) override;
    void Purchase(const std::string& productId) override;
    void RestorePurchases(Result onDone) override;
    void EnablePremium() override;
    bool premium() const override;

    void ShowGDPRSettings(Done onSettingsClosed) override;
    void RequestGdprApplicability(Result onAnswer) override;

    void SetPresenter(PublisherPresenter*) override {}

  protected:
    PurchaseDelegate* delegate() const { return delegate_; }
    // Whether a registered delegate hears OnInitializeSuccess (else OnInitializeFailure).
    virtual bool StoreAvailable() const { return false; }

  private:
    PreferenceStore& store_;
    Analytics& analytics_;
    PurchaseDelegate* delegate_ = nullptr;
    std::string cohort_;
    bool bannerShown_ = false;
};

}  // namespace engine
