#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {
class Camera;
class DevControl;
class DevPanel;
}  // namespace engine

namespace hoop {

struct PublisherSettings;
class TESTING_ThumbTracking;

// The developers' tuning panel and its class-level switches. The switches are off by default
// and off whenever the panel is absent (Instance is null): only a developer run (--dev) puts the
// panel in the scene. Its controls are described to the engine's DevPanel, which draws them in a
// window and lets tests press them headless. Declared here, beneath every folder that reads the
// switches; the operations live in game/ (TESTING.cpp, TESTINGPanel.cpp), since they drive the
// controller and the screens.
class TESTING : public engine::Component {
  public:
    static constexpr int kPlatformColorCount = 10;

    static inline TESTING* Instance = nullptr;

    static inline bool removePlus = false;          // no floating "+n" labels
    static inline bool removeSnakeCounter = false;  // no ball count over the snake
    static inline bool removeFever = false;         // no "FEVER!" label
    static inline bool cheat = false;          // hazards count balls in, obstacles only stop the last ball
    static inline bool trackingPoint = false;  // a marker sprite instead of the balls
    static inline bool removeShadow = false;   // balls cast no shadows
    static inline bool removeTrail = false;    // balls draw no trail
    static inline bool sameColor = false;
    static inline bool removePartsShadow = false;  // pick-ups cast no shadows
    static inline bool removePartsAnim = false;    // pick-ups do not animate

    // Settings, given by the scene.
    const PublisherSettings* publisherSettings = nullptr;  // its running A/B tests fill the dropdown
    TESTING_ThumbTracking* thumbTracking = nullptr;
    engine::Camera* mainCamera = nullptr;

    // The panel's controls (made when the panel is created).
    engine::DevPanel* testingButton = nullptr;  // the panel's opening button and the panel itself
    engine::DevControl* UI_1 = nullptr;         // progress bar, score, plus labels, counter, fever label
    engine::DevControl* UI_2 = nullptr;
    engine::DevControl* UI_3 = nullptr;
    engine::DevControl* UI_4 = nullptr;
    engine::DevControl* UI_5 = nullptr;
    engine::DevControl* UI_char1 = nullptr;  // ball shadow, ball trail
    engine::DevControl* UI_char2 = nullptr;
    engine::DevControl* ABTest_dropdown = nullptr;
    std::vector<engine::DevControl*> imageColors;   // the hue sliders, whose swatches show the colours
    std::vector<engine::DevControl*> toggleColors;  // on: colour i comes from the level rule

    // Run-time state.
    std::vector<std::string> ABTestsStrings;
    glm::vec4 snakeColor{1.0f};
    glm::vec4 feverColor{1.0f};
    std::vector<bool> randomColors = std::vector<bool>(kPlatformColorCount, true);
    std::vector<glm::vec4> platformColors;

    static bool present() { return Instance != nullptr; }
    // Back to the state without a panel (tests and the run driver).
    static void ResetSwitches() {
        removePlus = removeSnakeCounter = removeFever = cheat = trackingPoint = false;
        removeShadow = removeTrail = sameColor = removePartsShadow = removePartsAnim = false;
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void DelayedStart();
    void Show();
    void Hide();

    void ChangeBackgroundColor(const std::string& text);
    void ChangeFogColor(const std::string& text);
    void ChangeFogStartDistance(float distance);
    void ChangeFogEndDistance(float distance);
    void ToggleAll(bool state);
    void ToggleProgressBar(bool state);
    void ToggleScore(bool state);
    void TogglePlus(bool state);
    void ToggleSnakeCounter(bool state);
    void ToggleFever(bool state);
    void ResetProgression();
    void LevelNumber(const std::string& text);
    void ToggleCheat(bool state);
    void ShowCharacter(bool state);
    void SnakeColor(const std::string& text);
    void SnakeFeverColor(const std::string& text);
    void Shadow(bool state);
    void Trail(bool state);
    void SameColor(bool state);
    void ThumbTracking(bool state);
    void ThumbColor(const std::string& text);
    void thumbSize(float size);
    void PartsShadow(bool state);
    void PartsAnim(bool state);
    void PartsColor(const std::string& text);
    void RandomColor(int n, bool random);  // RandomColor1 to RandomColor10: n = 1..10
    void RandomHue(int n, float hue);      // RandomHue1 to RandomHue10
    void SetABTest(int index);

    void ChangeRandom(bool random, int index);
    void ChangeColor(float hue, int index);

  private:
    void DescribeControls(engine::DevPanel& panel);
    void ShowGameColours();
    static void ReapplyBallLooks();
};

}  // namespace hoop
