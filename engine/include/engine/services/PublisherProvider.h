#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/trace/EventFields.h"

namespace engine {

// Why a store initialisation or purchase failed. Passed on to the game, which does not inspect it.
enum class StoreFailureReason { StoreUnavailable, ProductUnavailable, Cancelled, Unknown };

// Receives every store result once registered with a provider.
class PurchaseDelegate {
  public:
    virtual ~PurchaseDelegate() = default;
    virtual void OnInitializeSuccess() = 0;
    virtual void OnInitializeFailure(StoreFailureReason reason) = 0;
    virtual void OnPurchaseComplete(const std::string& productId) = 0;
    virtual void OnPurchaseFailure(const std::string& productId, StoreFailureReason reason) = 0;
};

// What a cross-promotion display hands to its success callback; opaque to the game.
struct CrossPromoAsset {
    std::string id;
};

class PublisherPresenter;

// One provider of the publisher's services: adverts, level events, the A/B cohort, the store
// and consent. Rules every provider keeps:
// - Every callback is called exactly once, on the main thread, unless it is empty; an advert
//   that cannot be shown still ends in its callback (false for a rewarded video).
// - Premium (no adverts) survives restarts; with premium on, no banner and no full-screen
//   advert is shown.
// - Nothing is reported as an error: failures arrive through the callbacks and the delegate.
class PublisherProvider {
  public:
    using Done = std::function<void()>;
    using Result = std::function<void(bool)>;

    virtual ~PublisherProvider() = default;

    virtual std::string name() const = 0;

    virtual std::string GetPlayerCohort() const = 0;
    virtual void SetCohort(const std::string& cohort) = 0;

    virtual void OnGameStarted(const std::string& levelNumber) = 0;
    virtual void OnGameFinished(bool levelComplete, float score, const std::string& levelNumber,
                                const EventFields& eventProperties) = 0;

    virtual void ShowRewardedVideo(Result onComplete) = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowInterstitial(Done onComplete, bool ignoreConditions) = 0;
    virtual bool IsInterstitialAvailable() const = 0;
    virtual void ShowBanner(Done onBannerDisplayed) = 0;
    virtual void HideBanner() = 0;
    virtual bool bannerShown() const = 0;
    virtual void ShowCrossPromo(std::function<void(const CrossPromoAsset&)> onSuccess, Done onFailure) = 0;
    virtual void HideCrossPromo() = 0;

    // The delegate is not owned; nullptr unregisters it.
    virtual void RegisterPurchaseDelegate(PurchaseDelegate* delegate) = 0;
    virtual void Purchase(const std::string& productId) = 0;
    virtual void RestorePurchases(Result onDone) = 0;
    virtual void EnablePremium() = 0;
    virtual bool premium() const = 0;

    virtual void ShowGDPRSettings(Done onSettingsClosed) = 0;
    virtual void RequestGdprApplicability(Result onAnswer) = 0;

    // The screens that stand in for adverts and the store on a desktop; not owned, may be
    // nullptr. Providers without such screens ignore it.
    virtual void SetPresenter(PublisherPresenter* presenter) = 0;
};

// The provider of that name ("offline", "desktop") over the shared store and analytics, or
// nullptr for any other name.
std::unique_ptr<PublisherProvider> MakePublisherProvider(const std::string& name);
const std::vector<std::string>& PublisherProviderNames();

}  // namespace engine
