/*
 * Shows sponsor cards and purchase prompts through a presenter, and falls back to OfflinePublisher
 * when it cannot. Answers pass through Once, so a repeated callback is ignored.
 */
#include "engine/services/DesktopPublisher.h"

#include <memory>

#include "engine/services/PublisherPresenter.h"

namespace engine {

namespace {

// The presenter may call back more than once; the game must hear each answer once only.
template <typename... Args>
std::function<void(Args...)> Once(std::function<void(Args...)> callback) {
    // The flag is shared because std::function may be copied, and all copies must count as one. It
    // is set before the call, so a nested answer is ignored too.
    return [called = std::make_shared<bool>(false), callback = std::move(callback)](Args... args) {
        if (*called) return;
        *called = true;
        if (callback) callback(args...);
    };
}

}  // namespace

void DesktopPublisher::ShowRewardedVideo(Result onComplete) {
    if (!presenter_) {
        OfflinePublisher::ShowRewardedVideo(std::move(onComplete));
        return;
    }
    presenter_->ShowSponsorCard(PublisherPresenter::Card::RewardedVideo, Once(std::move(onComplete)));
}

void DesktopPublisher::ShowInterstitial(Done onComplete, bool ignoreConditions) {
    if (!IsInterstitialAvailable()) {
        OfflinePublisher::ShowInterstitial(std::move(onComplete), ignoreConditions);
        return;
    }
    Done once = Once(std::move(onComplete));
    // The card's result is dropped: onComplete hears only that the card has ended.
    presenter_->ShowSponsorCard(PublisherPresenter::Card::Interstitial, [once](bool) { once(); });
}

void DesktopPublisher::Purchase(const std::string& productId) {
    if (!presenter_) {
        OfflinePublisher::Purchase(productId);
        return;
    }
    // The delegate is looked up when the answer arrives, so a replaced one is respected. The raw
    // this means the publisher must outlive the prompt.
    Result answer = [this, productId](bool confirmed) {
        PurchaseDelegate* listener = delegate();
        if (!listener) return;
        if (confirmed)
            listener->OnPurchaseComplete(productId);
        else
            listener->OnPurchaseFailure(productId, StoreFailureReason::Cancelled);
    };
    presenter_->ConfirmPurchase(productId, Once(std::move(answer)));
}

}  // namespace engine
