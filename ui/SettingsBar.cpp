/*
 * Keeps the settings pop-up in step with what `SoundBase`, `Main` and `PublisherServices` hold.
 * `OnEnable` redraws the pictures, and a toggle works out the opposite of the stored state, shows
 * it, stores it and traces it. The purchase button and the panel's height follow the premium state
 * through `OfferNoAds`, called on opening and from `Update`.
 */
#include "ui/SettingsBar.h"

#include <string>

#include "audio/SoundBase.h"
#include "core/Main.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/trace/Trace.h"
#include "services/PublisherServices.h"
#include "ui/InApp.h"
#include "ui/LivesBar.h"
#include "ui/ScreenKit.h"

namespace hoop {

namespace {

void SetShown(engine::GameObject* object, bool visible) {
    if (object) object->SetActive(visible);
}

void Picture(engine::UIImage* image, bool on, const SettingsBar::Sprite& onSprite,
             const SettingsBar::Sprite& offSprite) {
    if (image) image->SetSprite(on ? onSprite : offSprite);
}

void Traced(const char* name, bool on) {
    engine::Trace::Instance().Emit("setting", {{"name", name}, {"on", on}});
}

}  // namespace

void SettingsBar::Start() {
    SetShown(restorePurchaseButton, false);
}

void SettingsBar::OnEnable() {
    Picture(vibrateImage, Main::vibrate(), vibrateOn, vibrateOff);
    Picture(soundImage, SoundBase::Instance().hasSound(), soundOn, soundOff);
    Picture(musicImage, SoundBase::Instance().hasMusic(), musicOn, musicOff);
    SetShown(soundButton, true);
    OfferNoAds(!PublisherServices::IsPremium());
}

// `BuyNoAds` changes nothing on the panel itself. This check finds the new premium state and
// resizes the panel when the button's state disagrees with it.
void SettingsBar::Update() {
    const bool offered = !PublisherServices::IsPremium();
    if (offered != noAdsOffered()) OfferNoAds(offered);
}

bool SettingsBar::noAdsOffered() const {
    return noAdsButton && noAdsButton->activeSelf();
}

void SettingsBar::OfferNoAds(bool offered) {
    SetShown(noAdsButton, offered);
    // A height of 840 with a space of 220 gives 620 once the purchase is made. A `bodyHeight` of
    // zero leaves the panel's size alone.
    if (body && bodyHeight > 0.0f)
        body->SetSizeDelta({body->sizeDelta().x, offered ? bodyHeight : bodyHeight - noAdsSpace});
}

void SettingsBar::Show() {
    gameObject().SetActive(true);
    // Hidden until the answer comes, since an earlier opening may have left it shown.
    SetShown(GDPRButton, false);
    // The id and the scene are copied out now because the callback must not read `this`, even for
    // `GDPRButton`, before `IsAlive` has passed.
    const std::uint32_t id = gameObject().id();
    engine::Scene* world = &scene();
    PublisherServices::RequestGdprApplicability([this, id, world](bool isApplicable) {
        // The answer may come after the pop-up has gone.
        if (world->IsAlive(id)) SetShown(GDPRButton, isApplicable);
    });
    LivesBar::OpenAnimation(gameObject(), canvasGroup, shadow);
    PublisherServices::HideCrossPromo();
    kit::ClickFeedback();
}

void SettingsBar::Hide() {
    gameObject().SetActive(false);
    PublisherServices::ShowCrossPromo();
    kit::ClickFeedback();
}

void SettingsBar::ToggleSound() {
    SoundBase& sound = SoundBase::Instance();
    const bool on = !sound.hasSound();
    Picture(soundImage, on, soundOn, soundOff);
    sound.SetHasSound(on);
    Traced("sound", on);
    kit::ClickFeedback();
}

void SettingsBar::ToggleMusic() {
    SoundBase& sound = SoundBase::Instance();
    const bool on = !sound.hasMusic();
    Picture(musicImage, on, musicOn, musicOff);
    sound.SetHasMusic(on);
    Traced("music", on);
    kit::ClickFeedback();
}

void SettingsBar::ToggleVibrate() {
    const bool on = !Main::vibrate();
    Picture(vibrateImage, on, vibrateOn, vibrateOff);
    Main::SetVibrate(on);
    Traced("vibrate", on);
    kit::ClickFeedback();
}

void SettingsBar::BuyNoAds() {
    if (InApp::Instance) InApp::Instance->BuyNoAds();
    kit::ClickFeedback();
}

void SettingsBar::RestorePurchase() {
    PublisherServices::RestorePurchases();
    kit::ClickFeedback();
}

void SettingsBar::ShowGDPR() {
    PublisherServices::ShowGDPRSettings();
    kit::ClickFeedback();
}

}  // namespace hoop
