/*
 * Carries out what the tuning panel's controls ask for. Awake() makes the controls and Start()
 * fills in the values that depend on the controller and the settings; after that, each control's
 * callback lands in one of the methods here. Some write a switch inherited from TESTING for other
 * code to read, others change the controller's colours, the render settings or the HUD directly.
 * Closing the panel resets the game. The controller, menu and progress bar are looked up at each
 * use and may be absent, in which case their part is skipped.
 */
#include "game/TESTINGPanel.h"

#include <charconv>

#include "core/GameStats.h"
#include "core/Main.h"
#include "core/RunContext.h"
#include "core/TESTING_ThumbTracking.h"
#include "engine/canvas/UIText.h"
#include "engine/dev/DevPanel.h"
#include "engine/random/SubtractiveRandom.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/GamePlay.h"
#include "services/PublisherSettings.h"
#include "snake/Sphere.h"
#include "ui/ProgressBar.h"
#include "ui/UI.h"

namespace hoop {

namespace {

void ShowObject(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

engine::GameObject* Menu() {
    return UI::Instance ? UI::Instance->menu : nullptr;
}

}  // namespace

void TESTINGPanel::Awake() {
    TESTING::Awake();
    testingButton = &engine::DevPanel::Of(scene());
    // testingButton is set first because the callbacks made here look their fields up through it.
    DescribeControls(*testingButton);
}

void TESTINGPanel::Start() {
    ShowGameColours();
    testingButton->ShowOpener(true);
    testingButton->ShowPanel(false);
    // Draws a colour for every platform slot, which also refreshes the swatches made in Awake().
    DelayedStart();
    ABTestsStrings = publisherSettings ? publisherSettings->abTests : std::vector<std::string>{};
    // With "None" in front, dropdown index 0 means no test and the settings' test i sits at i + 1.
    ABTestsStrings.insert(ABTestsStrings.begin(), "None");
    if (ABTest_dropdown) ABTest_dropdown->SetOptions(ABTestsStrings);
}

// The colour fields start from the ball colours the controller chose on its first frame.
void TESTINGPanel::ShowGameColours() {
    // Without a controller the panel's own two colours are shown as they are.
    if (GamePlay* game = GamePlay::Instance) {
        snakeColor = game->colours.normalColor;
        feverColor = game->colours.feverColor;
    }
    const std::pair<const char*, glm::vec4> fields[] = {{"Snake colour", snakeColor},
                                                        {"Fever colour", feverColor}};
    for (const auto& [label, color] : fields)
        if (engine::DevControl* field = testingButton->Control(label)) {
            // The first seven characters are "#RRGGBB"; the alpha digits after them are dropped.
            field->ShowText(engine::Color::ToHtml(color).substr(0, 7));
            field->ShowSwatch(color);
        }
}

void TESTINGPanel::OnDestroy() {
    // Read before the base class tears down, so the answer does not depend on what that does to
    // Instance. A panel that is no longer the current one must not clear controls that may belong
    // to its successor.
    const bool current = Instance == this;
    TESTING::OnDestroy();
    if (current && testingButton) testingButton->Clear();
}

void TESTINGPanel::DelayedStart() {
    for (int i = 0; i < kPlatformColorCount; ++i) ChangeRandom(true, i);
}

void TESTINGPanel::Show() {
    testingButton->ShowPanel(true);
    ShowObject(Menu(), false);
}

// Closing applies the changes: the A/B choice is updated before the reset, and the progress bar is
// laid out after it, so that both work from the new state.
void TESTINGPanel::Hide() {
    ShowObject(Menu(), true);
    if (GamePlay* game = GamePlay::Instance) {
        game->UpdateABTest();
        game->Reset();
    }
    if (ProgressBar* bar = ProgressBar::Instance) {
        bar->UpdateSeparators();
        bar->UpdatePosition();
    }
    testingButton->ShowPanel(false);
}

// ---- Colours and fog ----

void TESTINGPanel::ChangeBackgroundColor(const std::string& text) {
    // Text that does not parse, such as a half-typed colour, leaves the old colour in place.
    if (const auto color = engine::Color::ParseHtml(text); color && mainCamera)
        mainCamera->SetBackgroundColor(*color);
}

void TESTINGPanel::ChangeFogColor(const std::string& text) {
    if (const auto color = engine::Color::ParseHtml(text))
        engine::RenderWorld::Of(scene()).settings().fogColor = *color;
}

void TESTINGPanel::ChangeFogStartDistance(float distance) {
    engine::RenderWorld::Of(scene()).settings().fogStartDistance = distance;
}

void TESTINGPanel::ChangeFogEndDistance(float distance) {
    engine::RenderWorld::Of(scene()).settings().fogEndDistance = distance;
}

void TESTINGPanel::SnakeColor(const std::string& text) {
    const auto color = engine::Color::ParseHtml(text);
    if (!color) return;
    // The colour goes to three places: the panel's copy, the controller's normal colour, which
    // later resets use, and the shared material, which recolours the balls now.
    snakeColor = *color;
    if (GamePlay* game = GamePlay::Instance) {
        game->colours.normalColor = *color;
        if (const auto& material = RunContext::Of(scene()).sphereColorMaterial) material->SetColor(*color);
    }
}

void TESTINGPanel::SnakeFeverColor(const std::string& text) {
    const auto color = engine::Color::ParseHtml(text);
    if (!color) return;
    feverColor = *color;
    if (GamePlay* game = GamePlay::Instance) game->colours.feverColor = *color;
}

void TESTINGPanel::PartsColor(const std::string& text) {
    // Taken as the parser gives it back, failed or not: a failed parse gives clear black.
    if (GamePlay* game = GamePlay::Instance)
        game->colours.normalColor = engine::Color::ParseHtml(text).value_or(engine::Color::kClear);
}

// ---- The HUD ----

void TESTINGPanel::ToggleAll(bool state) {
    // A toggle's own callback runs when it is set, and for the fever label that is the only route
    // from here. The other four are also set directly below, so they follow even without their
    // controls.
    for (engine::DevControl* toggle : {UI_1, UI_2, UI_3, UI_4, UI_5})
        if (toggle) toggle->SetOn(state);
    ToggleProgressBar(state);
    ToggleScore(state);
    // The switches say what is removed, so showing everything (true) sets both to false.
    removePlus = removeSnakeCounter = !state;
}

void TESTINGPanel::ToggleProgressBar(bool state) {
    if (ProgressBar* bar = ProgressBar::Instance) ShowObject(&bar->gameObject(), state);
}

void TESTINGPanel::ToggleScore(bool state) {
    if (ProgressBar* bar = ProgressBar::Instance; bar && bar->view.scoreLabel)
        ShowObject(&bar->view.scoreLabel->gameObject(), state);
}

void TESTINGPanel::TogglePlus(bool state) {
    removePlus = !state;
}

void TESTINGPanel::ToggleSnakeCounter(bool state) {
    removeSnakeCounter = !state;
}

void TESTINGPanel::ToggleFever(bool state) {
    removeFever = !state;
}

// ---- Progress ----

void TESTINGPanel::ResetProgression() {
    // Deleting comes first: done later, it could take the freshly stored level 1 with it.
    // GameStats keeps its own copy of the level, which has to be set alongside the stored one.
    Main::DeleteProgress();
    GameStats::level = 1;
    Main::SetLevel(1);
    if (ProgressBar* bar = ProgressBar::Instance) bar->Reset();
    // Off and on again, so that the menu redraws what it shows from the store.
    ShowObject(Menu(), false);
    ShowObject(Menu(), true);
}

void TESTINGPanel::LevelNumber(const std::string& text) {
    // Levels count from 1: zero, a sign or anything but digits is no level number.
    int n = 1;
    // The whole text must be used up: "12" gives 12, while "12a" stops at the a and falls back to
    // 1. "-3" does parse and is caught by n < 1; a number too big for an int comes back as an
    // error and also gives 1.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty() || n < 1) n = 1;
    Main::SetLevel(n);
    GameStats::level = n;
    if (ProgressBar* bar = ProgressBar::Instance) bar->Reset();
}

void TESTINGPanel::SetABTest(int) {}

// ---- The balls ----

void TESTINGPanel::ToggleCheat(bool state) {
    cheat = state;
}

void TESTINGPanel::ShowCharacter(bool state) {
    for (engine::DevControl* toggle : {UI_char1, UI_char2})
        if (toggle) toggle->SetOn(state);
    removeShadow = removeTrail = trackingPoint = !state;
}

void TESTINGPanel::Shadow(bool state) {
    removeShadow = !state;
    ReapplyBallLooks();
}

void TESTINGPanel::Trail(bool state) {
    removeTrail = !state;
    ReapplyBallLooks();
}

// Passes a changed switch on to balls already in play, which would otherwise have no call telling
// them of it. Null slots in the list are skipped.
void TESTINGPanel::ReapplyBallLooks() {
    if (GamePlay* game = GamePlay::Instance)
        for (Sphere* ball : RunContext::Of(game->scene()).allSpheres)
            if (ball) ball->TESTING_change();
}

void TESTINGPanel::SameColor(bool state) {
    sameColor = state;
}

void TESTINGPanel::PartsShadow(bool state) {
    removePartsShadow = !state;
}

void TESTINGPanel::PartsAnim(bool state) {
    removePartsAnim = !state;
}

// ---- The finger marker ----

void TESTINGPanel::ThumbTracking(bool state) {
    if (!thumbTracking) return;
    // Object, tracking component and image are switched together, since the marker needs all three
    // to follow the finger and be seen.
    thumbTracking->gameObject().SetActive(state);
    thumbTracking->SetEnabled(state);
    if (thumbTracking->image) thumbTracking->image->SetEnabled(state);
}

void TESTINGPanel::ThumbColor(const std::string& text) {
    if (const auto color = engine::Color::ParseHtml(text); color && thumbTracking && thumbTracking->image)
        thumbTracking->image->SetColor(*color);
}

void TESTINGPanel::thumbSize(float size) {
    if (thumbTracking && thumbTracking->image)
        thumbTracking->image->transform().SetLocalScale(glm::vec3(size));
}

// ---- Platform colours ----

void TESTINGPanel::RandomColor(int n, bool random) {
    // The controls count from 1 and the slots from 0: "Random 1" is slot 0.
    ChangeRandom(random, n - 1);
}

void TESTINGPanel::RandomHue(int n, float hue) {
    ChangeColor(hue, n - 1);
}

void TESTINGPanel::ChangeRandom(bool random, int index) {
    if (index < 0 || index >= kPlatformColorCount) return;
    const auto i = static_cast<std::size_t>(index);
    randomColors[i] = random;
    // Turning the draw off keeps the slot's last colour. Turning it on seeds with slot + level,
    // added unsigned so that a huge sum wraps. Slot 2 at level 5 and slot 3 at level 4 both seed
    // with 7, so going up a level shifts the colours along by one slot.
    if (!random) return;
    // The level colours' own generator, seeded by the slot and the level.
    engine::SubtractiveRandom generator(static_cast<std::int32_t>(static_cast<std::uint32_t>(index) +
                                                                  static_cast<std::uint32_t>(Main::level())));
    // Maps 0..1 to hues 0.2..0.7, so a draw of 0.5 gives 0.45. Saturation and value are fixed, and
    // slots differ in hue alone.
    const float r = static_cast<float>(generator.NextDouble());
    platformColors[i] = engine::Color::FromHsv(0.5f * r + 0.2f, 0.65f, 0.85f);
    if (i < imageColors.size() && imageColors[i]) imageColors[i]->ShowSwatch(platformColors[i]);
}

void TESTINGPanel::ChangeColor(float hue, int index) {
    // Choosing a hue takes the slot over from the random draw; an index outside the slots is
    // ignored.
    if (index < 0 || index >= kPlatformColorCount) return;
    const auto i = static_cast<std::size_t>(index);
    // The toggle's own binding turns the slot's random draw off.
    if (i < toggleColors.size() && toggleColors[i])
        toggleColors[i]->SetOn(false);
    else
        randomColors[i] = false;
    // The same saturation and value as a drawn colour, so a hand-picked hue matches its neighbours
    // in strength.
    platformColors[i] = engine::Color::FromHsv(hue, 0.65f, 0.85f);
    if (i < imageColors.size() && imageColors[i]) imageColors[i]->ShowSwatch(platformColors[i]);
}

}  // namespace hoop
