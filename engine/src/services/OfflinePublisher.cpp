/*
 * Answers ad, consent and purchase requests on the spot: a callback that runs at all has run
 * before the method returns. Level starts and ends go to Analytics as events. The premium flag
 * lives in the preference store, and ShowBanner looks at it before it shows anything.
 */
#include "engine/services/OfflinePublisher.h"

#include "engine/services/Analytics.h"
#include "engine/storage/PreferenceStore.h"

namespace engine {

OfflinePublisher::OfflinePublisher(PreferenceStore& store, Analytics& analytics)
    : store_(store), analytics_(analytics) {}

void OfflinePublisher::OnGameStarted(const std::string& levelNumber) {
    analytics_.LogEvent("level_start", {{"level", levelNumber}});
}

void OfflinePublisher::OnGameFinished(bool levelComplete, float score, const std::string& levelNumber,
                                      const EventFields& eventProperties) {
    EventFields fields = {{"level", levelNumber}, {"complete", levelComplete}, {"score", score}};
    if (!eventProperties.empty()) fields.Add("properties", eventProperties);
    analytics_.LogEvent("level_end", fields);
}

// No video is played, so the answer is false and no reward is due.
void OfflinePublisher::ShowRewardedVideo(Result onComplete) {
    if (onComplete) onComplete(false);
}

void OfflinePublisher::ShowInterstitial(Done onComplete, bool) {
    if (onComplete) onComplete();
}

void OfflinePublisher::ShowBanner(Done onBannerDisplayed) {
    // With premium there is no banner, and the callback is not run.
    if (premium()) return;
    bannerShown_ = true;
    if (onBannerDisplayed) onBannerDisplayed();
}

void OfflinePublisher::ShowCrossPromo(std::function<void(const CrossPromoAsset&)>, Done onFailure) {
    if (onFailure) onFailure();
}

void OfflinePublisher::RegisterPurchaseDelegate(PurchaseDelegate* delegate) {
    // The raw pointer is kept for later purchase answers, so a delegate has to be unregistered
    // with null before it goes away.
    delegate_ = delegate;
    if (!delegate_) return;
    if (StoreAvailable())
        delegate_->OnInitializeSuccess();
    else
        delegate_->OnInitializeFailure(StoreFailureReason::StoreUnavailable);
}

void OfflinePublisher::Purchase(const std::string& productId) {
    if (delegate_) delegate_->OnPurchaseFailure(productId, StoreFailureReason::StoreUnavailable);
}

void OfflinePublisher::RestorePurchases(Result onDone) {
    if (onDone) onDone(false);
}

void OfflinePublisher::EnablePremium() {
    store_.SetInt(premiumKey, 1);
    // Written at once, so the premium flag does not wait for a later save.
    store_.Save();
    bannerShown_ = false;
}

bool OfflinePublisher::premium() const {
    // A missing key, or one holding text, reads as 0 and means no premium.
    return store_.GetInt(premiumKey, 0) == 1;
}

void OfflinePublisher::ShowGDPRSettings(Done onSettingsClosed) {
    if (onSettingsClosed) onSettingsClosed();
}

void OfflinePublisher::RequestGdprApplicability(Result onAnswer) {
    if (onAnswer) onAnswer(false);
}

}  // namespace engine
