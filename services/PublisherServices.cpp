/*
 * Forwards the game's calls for adverts, purchases, consent, cohorts and level events to a single
 * provider held in static state. Provider() is the one way to it and creates the offline one on
 * first need, so callers need no set-up. A different provider should be chosen before other calls,
 * because replacing it hands nothing on: a cohort or purchase delegate given earlier stays with
 * the old one.
 */
#include "services/PublisherServices.h"

namespace hoop {

bool PublisherServices::UseProvider(const std::string& name) {
    auto provider = engine::MakePublisherProvider(name);
    // An unknown name leaves the current provider in place and reports false.
    if (!provider) return false;
    provider_ = std::move(provider);
    return true;
}

void PublisherServices::Install(std::unique_ptr<engine::PublisherProvider> provider) {
    // Replaces the provider without a check. A null one is accepted, and the next forwarded call
    // then falls back to the offline provider.
    provider_ = std::move(provider);
}

engine::PublisherProvider& PublisherServices::Provider() {
    // Runs on each call but creates a provider only when there is none. The line below relies on
    // the "offline" name always yielding one.
    if (!provider_) provider_ = engine::MakePublisherProvider("offline");
    return *provider_;
}

void PublisherServices::SetCohort(const std::string& cohort) {
    Provider().SetCohort(cohort);
}

std::string PublisherServices::GetPlayerCohort() {
    return Provider().GetPlayerCohort();
}

void PublisherServices::OnGameStarted(const std::string& levelNumber) {
    Provider().OnGameStarted(levelNumber);
}

void PublisherServices::OnGameFinished(bool levelComplete, float score, const std::string& levelNumber,
                                       const engine::EventFields& eventProperties) {
    Provider().OnGameFinished(levelComplete, score, levelNumber, eventProperties);
}

// The advert types are the publisher's placement names; our providers have one placement each.
void PublisherServices::ShowRewardedVideo(Result onComplete, const std::optional<std::string>&) {
    // The callback is moved on, so the provider alone decides when it runs and with what result.
    Provider().ShowRewardedVideo(std::move(onComplete));
}

bool PublisherServices::IsRewardedVideoAvailable() {
    return Provider().IsRewardedVideoAvailable();
}

void PublisherServices::ShowInterstitial(Done onComplete, bool ignoreConditions,
                                         const std::optional<std::string>&) {
    // `ignoreConditions` goes through unchanged; no conditions are checked at this level.
    Provider().ShowInterstitial(std::move(onComplete), ignoreConditions);
}

bool PublisherServices::IsInterstitialAvailable() {
    return Provider().IsInterstitialAvailable();
}

void PublisherServices::ShowBanner(Done onBannerDisplayed) {
    Provider().ShowBanner(std::move(onBannerDisplayed));
}

void PublisherServices::HideBanner() {
    Provider().HideBanner();
}

void PublisherServices::ShowCrossPromo(CrossPromoSuccess onSuccess, Done onFailure) {
    Provider().ShowCrossPromo(std::move(onSuccess), std::move(onFailure));
}

void PublisherServices::HideCrossPromo() {
    Provider().HideCrossPromo();
}

void PublisherServices::RegisterPurchaseDelegate(IPurchaseDelegate* purchaseDelegate) {
    // A plain pointer is passed and no ownership is taken here, so the caller still looks after
    // the delegate's lifetime.
    Provider().RegisterPurchaseDelegate(purchaseDelegate);
}

void PublisherServices::Purchase(const std::string& productId) {
    Provider().Purchase(productId);
}

void PublisherServices::RestorePurchases(Result callback) {
    Provider().RestorePurchases(std::move(callback));
}

void PublisherServices::EnablePremium() {
    Provider().EnablePremium();
}

bool PublisherServices::IsPremium() {
    // Asked afresh each time and not cached here, so the answer follows the provider's current
    // state.
    return Provider().premium();
}

void PublisherServices::ShowGDPRSettings(Done onSettingsClosed) {
    Provider().ShowGDPRSettings(std::move(onSettingsClosed));
}

void PublisherServices::RequestGdprApplicability(Result callback) {
    Provider().RequestGdprApplicability(std::move(callback));
}

}  // namespace hoop
