/*
 * Starts purchases and grants them once the publisher services report back. BuyLives and BuyNoAds
 * only send a product id; nothing is granted until OnPurchaseComplete matches the id it receives.
 */
#include "ui/InApp.h"

#include "core/Main.h"
#include "core/SaturatingAdd.h"
#include "engine/trace/Trace.h"
#include "ui/LivesBar.h"
#include "ui/ReviveButton.h"

namespace hoop {

void InApp::Awake() {
    Instance = this;
    PublisherServices::RegisterPurchaseDelegate(this);
}

void InApp::OnDestroy() {
    // If a newer InApp has replaced this one, the delegate is the newer one's and must stay
    // registered.
    if (Instance != this) return;
    PublisherServices::RegisterPurchaseDelegate(nullptr);
    Instance = nullptr;
}

void InApp::BuyLives() {
    PublisherServices::Purchase(Main::buylifes);
}

void InApp::BuyNoAds() {
    PublisherServices::Purchase(Main::noads);
}

void InApp::OnPurchaseComplete(const std::string& productId) {
    engine::Trace::Instance().Emit("purchase", {{"product", productId}, {"ok", true}});
    if (productId == Main::noads) {
        PublisherServices::EnablePremium();
        PublisherServices::HideBanner();
        return;
    }
    if (productId == Main::buylifes) {
        // With 3 lives left, a purchase makes 13. The total is stored before the displays are told
        // to update.
        Main::SetLives(SaturatingAdd(Main::lives(), kLivesPerPurchase));
        if (livesBar) livesBar->UpdateLives();
        if (reviveButton) reviveButton->UpdateLives();
    }
}

void InApp::OnPurchaseFailure(const std::string& productId, PurchaseFailureReason) {
    engine::Trace::Instance().Emit("purchase", {{"product", productId}, {"ok", false}});
}

}  // namespace hoop
