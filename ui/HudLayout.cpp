// The HUD over the top of the screen: the level pair at the ends of the progress bar, its
// platform markers and lost-attempt flag, the score below, the banners in the middle, and the
// boss bar that takes the progress bar's place on the boss platform.
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "ui/BossBar.h"
#include "ui/ProgressBar.h"
#include "ui/SafeArea.h"
#include "ui/ScreenKit.h"
#include "ui/ScreenLayouts.h"

namespace hoop {

namespace {

using kit::Colors;

constexpr float kBarTop = -110.0f;  // centre of the bar row below the top edge
constexpr float kBarScale = 3.2f;   // canvas units per bar unit
constexpr float kLevelDisc = 112.0f;
constexpr float kLevelDiscX = 350.0f;
constexpr float kScoreLabelY = -50.0f;  // below the bar row; narrow screens lower it
// The fever mark's sizes are in the label's own units: scaled up, it reads as a mark, not a speck.
constexpr float kScoreScale = 2.2f;
constexpr float kScoreFont = 41.0f;  // times the scale: the digits' size on the canvas
const glm::vec4 kMarker{0.16f, 0.18f, 0.32f, 0.35f};
const glm::vec4 kDeadFlag{1.0f, 0.32f, 0.36f, 1.0f};
const glm::vec4 kBoss{1.0f, 0.30f, 0.34f, 1.0f};

// The challenge-won confetti draws from its own generator, so a won challenge leaves the
// level's draws alone.
engine::Random& ConfettiRandom() {
    static engine::Random random(0xC0FFEEu);
    return random;
}

engine::ParticleSystem* BuildConfetti(engine::Camera& camera) {
    engine::GameObject* object =
        camera.gameObject().scene().CreateObject("Challenge Confetti", &camera.transform());
    object->transform().SetLocalPosition({0.0f, 1.2f, 6.0f});
    engine::ParticleSettings s;
    s.duration = 1.0f;
    s.bursts = {{0.0f, 80}};
    s.startLifetime = {1.2f, 1.8f};
    s.startSpeed = {3.0f, 6.0f};
    s.startSize = {0.06f, 0.12f};
    s.startColor = Colors::gold;
    s.gravityModifier = 0.6f;
    s.shape = engine::ParticleShape::Hemisphere;
    s.shapeRadius = 0.4f;
    auto* confetti = object->AddComponent<engine::ParticleSystem>(s);
    confetti->SetRandom(&ConfettiRandom());
    return confetti;
}

engine::UIText* LevelDisc(engine::Transform& row, const char* name, float x, const glm::vec4& color,
                          const glm::vec4& textColor) {
    const float rim = kLevelDisc + 14.0f;
    kit::Box(row, "Rim", kit::kCenter, {x, 0.0f}, glm::vec2(rim), glm::vec4(1.0f, 1.0f, 1.0f, 0.55f),
             rim * 0.5f);
    engine::UIImage* disc =
        kit::Box(row, name, kit::kCenter, {x, 0.0f}, glm::vec2(kLevelDisc), color, kLevelDisc * 0.5f);
    return kit::Label(disc->transform(), "Number", kit::kCenter, {0.0f, 3.0f}, glm::vec2(kLevelDisc), "1",
                      54.0f, textColor, false);
}

void BuildBar(engine::Transform& row, ProgressBar::View& view) {
    engine::RectTransform* bar =
        kit::Element(row, "Bar", kit::kCenter, glm::vec2(0.0f), {2.0f * ProgressBar::kBarHalfLength, 10.0f});
    bar->transform().SetLocalScale({kBarScale, kBarScale, 1.0f});
    engine::Transform& b = bar->transform();
    kit::Box(b, "Track", kit::kCenter, glm::vec2(0.0f), {180.0f, 10.0f}, Colors::track, 5.0f);
    view.fill = kit::Box(b, "Fill", kit::kCenter, glm::vec2(0.0f), {180.0f, 10.0f}, Colors::white, 5.0f);
    view.fill->SetFillMethod(engine::UIImage::FillMethod::Horizontal);
    view.fill->SetFillAmount(0.0f);
    // Marker j ends platform j + 1; the last sits on the bar's right end.
    for (int j = 0; j < ProgressBar::kSeparatorCount; ++j) {
        engine::UIImage* marker =
            kit::Box(b, "Separator", kit::kCenter, glm::vec2(0.0f), {0.7f, 10.0f}, kMarker);
        view.separators.push_back(marker->gameObject().GetComponent<engine::RectTransform>());
    }
    engine::RectTransform* flag = kit::Element(b, "Dead Flag", kit::kCenter, glm::vec2(0.0f), {1.0f, 1.0f});
    kit::Box(flag->transform(), "Stem", kit::kBottom, {0.0f, -5.0f}, {0.9f, 13.0f}, Colors::white);
    kit::Box(flag->transform(), "Head", kit::kCenter, {0.0f, 9.0f}, glm::vec2(9.0f), Colors::white, 4.5f);
    kit::Box(flag->transform(), "Dot", kit::kCenter, {0.0f, 9.0f}, glm::vec2(6.6f), kDeadFlag, 3.3f);
    flag->gameObject().SetActive(false);
    view.deadFlag = flag;
}

}  // namespace

ProgressBar* BuildHud(engine::Transform& canvas, engine::Camera& camera) {
    engine::RectTransform* hud = kit::Fill(canvas, "HUD");
    engine::GameObject& object = hud->gameObject();
    object.AddComponent<SafeArea>();
    object.SetActive(false);
    auto* bar = object.AddComponent<ProgressBar>();
    bar->originPos = glm::vec3(0.0f);  // a screen canvas element: its place comes from its anchors
    ProgressBar::View& view = bar->view;
    view.canvasGroup = object.AddComponent<engine::CanvasGroup>();

    engine::Transform& h = hud->transform();
    engine::RectTransform* row = kit::Element(h, "Top", kit::kTop, {0.0f, kBarTop + 60.0f}, {900.0f, 120.0f});
    engine::Transform& r = row->transform();
    view.levelTitle =
        kit::Phrase(r, "Level Title", kit::kCenter, {0.0f, 54.0f}, {400.0f, 48.0f}, "Level", 38.0f);
    BuildBar(r, view);
    view.levelFromLabel = LevelDisc(r, "Level From", -kLevelDiscX, Colors::play, Colors::white);
    view.levelToLabel = LevelDisc(r, "Level To", kLevelDiscX, Colors::white, Colors::ink);

    view.scoreLabel = kit::Label(r, "Score", kit::kBottom, glm::vec2(0.0f), {400.0f, 56.0f}, "0", kScoreFont);
    auto* score = view.scoreLabel->gameObject().GetComponent<engine::RectTransform>();
    score->SetPivot({0.5f, 1.0f});
    score->SetAnchoredPosition({0.0f, kScoreLabelY});
    score->transform().SetLocalScale({kScoreScale, kScoreScale, 1.0f});

    view.diamondsABLabel =
        kit::Label(h, "Diamonds", {1.0f, 1.0f}, {-40.0f, -250.0f}, {300.0f, 64.0f}, "", 52.0f, Colors::white);
    view.diamondsABLabel->SetAlignment(engine::HorizontalAlign::Right);
    view.levelWinLabel = kit::Phrase(h, "Level Won", kit::kCenter, {0.0f, 260.0f}, {880.0f, 120.0f},
                                     "LEVEL COMPLETE!", 80.0f, Colors::gold);
    kit::ResultTitle(*view.levelWinLabel);
    view.levelWinLabel->gameObject().SetActive(false);
    view.challengeLabel = kit::Label(h, "Challenge Result", kit::kCenter, {0.0f, 260.0f}, {880.0f, 150.0f},
                                     "", kit::kResultTitleSize, Colors::gold);
    kit::ResultTitle(*view.challengeLabel);
    view.challengeLabel->gameObject().SetActive(false);
    view.challengeWinParticles = BuildConfetti(camera);

    object.SetActive(true);
    return bar;
}

BossBar* BuildBossBar(engine::Transform& canvas, ProgressBar& hud) {
    engine::RectTransform* root =
        kit::Element(canvas, "Boss Bar", kit::kTop, {0.0f, kBarTop + 60.0f}, {900.0f, 120.0f});
    engine::GameObject& object = root->gameObject();
    object.SetActive(false);
    object.AddComponent<SafeArea>();
    auto* boss = object.AddComponent<BossBar>();
    boss->canvasGroup = object.AddComponent<engine::CanvasGroup>();
    engine::Transform& r = root->transform();
    engine::UIImage* icon = kit::Box(r, "Ring", kit::kCenter, {-350.0f, 0.0f}, glm::vec2(110.0f), kBoss);
    icon->SetSprite(engine::Texture::Ring(128, 0.26f));
    const glm::vec2 bar(60.0f, 0.0f);
    kit::Box(r, "Rim", kit::kCenter, bar, {656.0f, 62.0f}, glm::vec4(1.0f, 1.0f, 1.0f, 0.9f), 31.0f);
    kit::Box(r, "Track", kit::kCenter, bar, {640.0f, 46.0f}, glm::vec4(0.16f, 0.18f, 0.32f, 0.25f), 23.0f);
    boss->fill = kit::Box(r, "Fill", kit::kCenter, bar, {640.0f, 46.0f}, kBoss, 23.0f);
    boss->fill->SetFillMethod(engine::UIImage::FillMethod::Horizontal);
    // The progress bar fades out on the boss platform; the second score label keeps the score
    // on screen under the boss bar.
    hud.view.scoreABLabel =
        kit::Label(r, "Score", kit::kBottom, glm::vec2(0.0f), {400.0f, 56.0f}, "0", kScoreFont * 2.0f / 3.0f);
    auto* score = hud.view.scoreABLabel->gameObject().GetComponent<engine::RectTransform>();
    score->SetPivot({0.5f, 1.0f});
    score->SetAnchoredPosition({0.0f, kScoreLabelY});
    score->transform().SetLocalScale({kScoreScale, kScoreScale, 1.0f});
    object.SetActive(true);
    return boss;
}

}  // namespace hoop
