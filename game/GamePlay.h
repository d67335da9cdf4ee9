#pragma once
#include <functional>
#include <string>

#include "core/RunControl.h"
#include "game/CameraRig.h"
#include "game/LevelBuilder.h"
#include "game/MidGameOffer.h"
#include "game/RunColours.h"
#include "game/RunOutcomes.h"
#include "game/Steering.h"

namespace hoop {

class Tutorial;

// The game controller: it runs the level, one platform after another, from the menu's play to
// the win or the loss. Each operation below is a short sequence over its jobs, each in a class
// of its own: building the platforms (`level`), the colours (`colours`), the steering
// (`steering`), the camera (`cameraRig`), the snake's release and the mid-game offer
// (`midGameOffer`) and what an outcome leaves behind (`outcomes`). The code below reaches it
// through its RunControl commands; the run's shared pieces are the scene's RunContext.
// GamePlayChallenge is the same controller under another name.
class GamePlay : public RunControl {
  public:
    static inline GamePlay* Instance = nullptr;

    // Settings, given by the game scene.
    std::string plusFeverTemplate = "PlusFever";
    Tutorial* tutorial = nullptr;

    LevelBuilder level{*this};
    RunColours colours{*this};
    Steering steering{*this};
    CameraRig cameraRig{*this};
    MidGameOffer midGameOffer{*this};
    RunOutcomes outcomes{*this};

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Set-up and level assembly.
    void Reset() override;
    // Kept for a screen control to reset colours, run state and HUD without rebuilding; no
    // screen uses it today.
    void ResetWin();
    void DestroyAll();
    void CreateBulk();
    void UpdateSkin() override;
    void UpdateBackground() override;
    void GetColor();
    void UpdateABTest() {}
    void Play() override;
    void PlayChallenge() override;

    // Steering and platform advance.
    void CheckEnd() override;
    void MoveToNextPlatform();
    void SetFever();
    void UnsetFever();

    // Run outcomes.
    void EndGame() override;
    void ChallengeLose();
    void ChallengeScored() override;
    void ChallengeWon();
    void WinGame() override;
    void Revive() override;
    void ShowFSAd();
    void ContinuePlaying() override;
    void ContinuePlayingAdd5Balls() override;

  private:
    // A timed call for the level being played: a level thrown away by Reset takes its calls
    // with it, so that none sets off or ends the one built in its place behind the menu.
    void InvokeForThisLevel(float delay, std::function<void()> action, std::string name);
    void BackToChallengesSoon();
    void ProgressOnHud(bool animated);
    bool feverTraced_ = false;  // the trace has fever on
    int levelSerial_ = 0;       // counts the levels Reset has built
};

class GamePlayChallenge final : public GamePlay {};

}  // namespace hoop
