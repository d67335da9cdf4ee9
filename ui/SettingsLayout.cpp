// The settings pop-up and the menu's button that opens it.
#include <string>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIButton.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "ui/IconSprites.h"
#include "ui/SafeArea.h"
#include "ui/ScreenKit.h"
#include "ui/ScreenLayouts.h"
#include "ui/SettingsBar.h"

namespace hoop {

namespace {

using kit::Colors;

const glm::vec4 kQuiet{0.55f, 0.58f, 0.68f, 1.0f};
const glm::vec4 kMenuButton{0.10f, 0.12f, 0.25f, 0.85f};  // the corner button over the world
constexpr glm::vec2 kBodySize{800.0f, 840.0f};
constexpr float kNoAdsSpace = 220.0f;  // the purchase button and its margin at the bottom
constexpr float kSwitchSize = 220.0f;
constexpr float kSwitchSpacing = 250.0f;

// A round switch whose whole face is its on or off picture, with its name under it.
engine::UIButton* Switch(engine::Transform& body, const char* name, float x, const char* phrase,
                         engine::UIImage*& image) {
    engine::UIButton* button = kit::ButtonBase(body, name, kit::kTop, {x, -200.0f}, glm::vec2(kSwitchSize));
    // A darker disc under the picture makes it a raised key, so the press (the key sinking to a
    // smaller size) shows.
    button->SetPressedScale(0.86f);
    kit::Box(button->transform(), "Lip", kit::kCenter, {0.0f, -10.0f}, glm::vec2(kSwitchSize),
             glm::vec4(0.10f, 0.12f, 0.25f, 0.28f), kSwitchSize * 0.5f);
    image = kit::Box(button->transform(), "Picture", kit::kCenter, glm::vec2(0.0f), glm::vec2(kSwitchSize),
                     Colors::white);
    kit::Phrase(body, std::string(name) + " Label", kit::kTop, {x, -430.0f}, {250.0f, 60.0f}, phrase, 44.0f,
                Colors::ink, false);
    return button;
}

// The wide purchase button: a no-entry sign over "AD", then the caption.
engine::UIButton* NoAdsButton(engine::Transform& body, SettingsBar& bar) {
    engine::UIButton* button =
        kit::ButtonBase(body, "NoAdsButton", kit::kBottom, {0.0f, 60.0f}, {660.0f, 160.0f});
    kit::ButtonFace(*button, Colors::video);
    engine::Transform& b = button->transform();
    kit::Box(b, "No Entry", {0.0f, 0.5f}, {40.0f, 4.0f}, glm::vec2(110.0f), Colors::white)
        ->SetSprite(IconSprites::NoEntry());
    // Over the sign, edged in the button's colour: the slash stops short of the letters.
    engine::UIText* ad =
        kit::Label(b, "Ad", {0.0f, 0.5f}, {40.0f, 6.0f}, {110.0f, 110.0f}, "AD", 44.0f, Colors::white, false);
    ad->SetOutline(0.28f, Colors::video);
    engine::UIText* caption = kit::ButtonCaption(*button, "Remove Ads", 60.0f);
    caption->gameObject().GetComponent<engine::RectTransform>()->SetAnchoredPosition({60.0f, 4.0f});
    button->AddOnClick([&bar] { bar.BuyNoAds(); });
    bar.noAdsButton = &button->gameObject();
    return button;
}

}  // namespace

SettingsBar* BuildSettingsBar(engine::Transform& canvas) {
    engine::GameObject* popup = ScreenObject(canvas, "Settings");
    auto* bar = popup->AddComponent<SettingsBar>();
    engine::Transform& p = popup->transform();
    bar->shadow = kit::Shade(p, "Shadow", {0.0f, 0.0f, 0.0f, 0.8f});

    engine::RectTransform* body = kit::Element(p, "Body", kit::kCenter, {0.0f, 40.0f}, kBodySize);
    bar->body = body;
    bar->bodyHeight = kBodySize.y;
    bar->noAdsSpace = kNoAdsSpace;
    bar->canvasGroup = body->gameObject().AddComponent<engine::CanvasGroup>();
    engine::Transform& b = body->transform();
    kit::Fill(b, "Panel")->gameObject().AddComponent<engine::UIImage>(Colors::panel)->SetCornerRadius(56.0f);
    kit::Phrase(b, "Title", kit::kTop, {0.0f, -50.0f}, {640.0f, 100.0f}, "Settings", 80.0f, Colors::ink,
                false);
    engine::UIButton* close = kit::CloseButton(b, "SettingsClose");
    close->AddOnClick([bar] { bar->Hide(); });

    engine::UIButton* sound = Switch(b, "SoundButton", -kSwitchSpacing, "Sound", bar->soundImage);
    sound->AddOnClick([bar] { bar->ToggleSound(); });
    bar->soundButton = &sound->gameObject();
    Switch(b, "MusicButton", 0.0f, "Music", bar->musicImage)->AddOnClick([bar] { bar->ToggleMusic(); });
    Switch(b, "VibrateButton", kSwitchSpacing, "Vibration", bar->vibrateImage)->AddOnClick([bar] {
        bar->ToggleVibrate();
    });
    bar->soundOn = IconSprites::SoundOn();
    bar->soundOff = IconSprites::SoundOff();
    bar->musicOn = IconSprites::MusicOn();
    bar->musicOff = IconSprites::MusicOff();
    bar->vibrateOn = IconSprites::VibrateOn();
    bar->vibrateOff = IconSprites::VibrateOff();

    // The consent and restore buttons hang under the panel, so that the panel has no gap
    // where they are hidden (the restore button always is).
    engine::UIButton* consent = kit::Button(b, "GDPRButton", kit::kBottom, {0.0f, -150.0f}, {560.0f, 110.0f},
                                            Colors::retry, "Privacy Settings", 48.0f);
    consent->AddOnClick([bar] { bar->ShowGDPR(); });
    bar->GDPRButton = &consent->gameObject();
    engine::UIButton* restore = kit::Button(b, "RestoreButton", kit::kBottom, {0.0f, -290.0f},
                                            {560.0f, 110.0f}, kQuiet, "Restore Purchases", 48.0f);
    restore->AddOnClick([bar] { bar->RestorePurchase(); });
    bar->restorePurchaseButton = &restore->gameObject();
    NoAdsButton(b, *bar);
    return bar;
}

engine::UIButton* BuildSettingsButton(engine::Transform& menu, SettingsBar& settings) {
    engine::UIButton* button =
        kit::ButtonBase(menu, "SettingsButton", {1.0f, 1.0f}, {-40.0f, -250.0f}, glm::vec2(110.0f));
    // A light rim keeps the dark disc apart from a dark sky.
    kit::Box(button->transform(), "Rim", kit::kCenter, glm::vec2(0.0f), glm::vec2(122.0f), kit::Colors::track,
             61.0f);
    kit::ButtonFace(*button, kMenuButton);
    kit::Box(button->transform(), "Gear", kit::kCenter, {0.0f, 2.0f}, glm::vec2(84.0f), Colors::white)
        ->SetSprite(IconSprites::Gear());
    button->AddOnClick([&settings] { settings.Show(); });
    button->gameObject().AddComponent<SafeArea>();  // the top row keeps clear of a notch
    return button;
}

}  // namespace hoop
