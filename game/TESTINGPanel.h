#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/TESTING.h"

namespace engine {
class Camera;
class DevControl;
class DevPanel;
}  // namespace engine

namespace hoop {

struct PublisherSettings;
class TESTING_ThumbTracking;

// The developers' tuning panel: a screen, opened from a small button, whose controls set the
// switches of TESTING, colours, fog and the level number, and reset the progression. Its controls
// are described to the engine's DevPanel, which draws them in a window and lets tests press them
// headless. It lives with the controller and the screens it drives.
class TESTINGPanel : public TESTING {
  public:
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
