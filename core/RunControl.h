#pragma once
#include "engine/scene/Component.h"

namespace hoop {

// The commands the code below the controller gives the run: build it again, start it (a challenge
// too), check or end it, revive or continue it, count a challenge's progress, put on the chosen
// skin and backdrop. The controller implements it; callers find it in the scene's RunContext.
class RunControl : public engine::Component {
  public:
    virtual void Reset() = 0;
    virtual void Play() = 0;
    virtual void PlayChallenge() = 0;
    virtual void UpdateSkin() = 0;
    virtual void UpdateBackground() = 0;
    virtual void CheckEnd() = 0;
    virtual void EndGame() = 0;
    virtual void WinGame() = 0;
    virtual void Revive() = 0;
    virtual void ContinuePlaying() = 0;
    virtual void ContinuePlayingAdd5Balls() = 0;
    // The challenge's counter went up: the HUD shows it, and reaching the target wins the challenge.
    virtual void ChallengeScored() = 0;
};

}  // namespace hoop
