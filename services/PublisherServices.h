#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/services/PublisherProvider.h"

namespace hoop {

// The game's purchase delegate (`InApp`); store results arrive through it once registered.
using IPurchaseDelegate = engine::PurchaseDelegate;
using PurchaseFailureReason = engine::StoreFailureReason;

// The one door to the publisher's services: adverts, level events, the A/B cohort, purchases
// and consent. Every call is static and made on the main thread; answers come back as return
// values or through callbacks called exactly once. The game checks premium only to stop offering
// its purchase.
// The app picks the provider (UseProvider) before anything else; until then the offline one
// answers, so the facade works from the first frame.
class PublisherServices {
  public:
    using Done = std::function<void()>;
    using Result = std::function<void(bool)>;
    using CrossPromoSuccess = std::function<void(const engine::CrossPromoAsset&)>;

    // False, keeping the current provider, for a name other than "offline" and "desktop".
    static bool UseProvider(const std::string& name);
    // nullptr drops the provider; the next call makes an offline one.
    static void Install(std::unique_ptr<engine::PublisherProvider> provider);
    static engine::PublisherProvider& Provider();
    // From --cohort; empty unless set. The cohort belongs to the provider: set it after UseProvider.
    static void SetCohort(const std::string& cohort);

    static std::string GetPlayerCohort();
    static void OnGameStarted(const std::string& levelNumber);
    static void OnGameFinished(bool levelComplete, float score, const std::string& levelNumber,
                               const engine::EventFields& eventProperties = {});
    static void ShowRewardedVideo(Result onComplete, const std::optional<std::string>& rewardedType = {});
    static bool IsRewardedVideoAvailable();
    static void ShowInterstitial(Done onComplete, bool ignoreConditions = false,
                                 const std::optional<std::string>& interstitialType = {});
    static bool IsInterstitialAvailable();
    static void ShowBanner(Done onBannerDisplayed = {});
    static void HideBanner();
    static void ShowCrossPromo(CrossPromoSuccess onSuccess = {}, Done onFailure = {});
    static void HideCrossPromo();
    static void RegisterPurchaseDelegate(IPurchaseDelegate* purchaseDelegate);
    static void Purchase(const std::string& productId);
    static void RestorePurchases(Result callback = {});
    static void EnablePremium();
    static bool IsPremium();
    static void ShowGDPRSettings(Done onSettingsClosed = {});
    static void RequestGdprApplicability(Result callback);

  private:
    static inline std::unique_ptr<engine::PublisherProvider> provider_;
};

}  // namespace hoop
