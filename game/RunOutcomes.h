#pragma once

namespace engine {
class Component;
}  // namespace engine

namespace hoop {

// What a run's start and end leave behind: the publisher services and the trace told, the best
// score, the next level and a won challenge stored, the leaderboards told, the won level's balls
// burst. The screens and the camera are the controller's.
class RunOutcomes {
  public:
    explicit RunOutcomes(engine::Component& owner) : owner_(owner) {}

    // A level run (or a revived one) starts.
    static void ReportStarted();
    // The run ended; `level` is the level played.
    static void ReportFinished(bool complete, int level);
    // A level run was lost: a new best score is kept.
    static void RecordLoss();
    // Level `wonLevel` was won: the next one is stored and what it unlocks traced, and a new
    // best score is kept and the leaderboards told.
    static void RecordWin(int wonLevel);
    static void TraceLevelWon(int wonLevel);
    // The remaining balls burst one after another.
    void ExplodeAllSpheres();

    void ChallengeStarted() { challengeWonThisAttempt_ = false; }
    static void RecordChallengeLost();
    void RecordChallengeWon();
    // Whether the challenge attempt under way (or just ended) was won.
    bool challengeWonThisAttempt() const { return challengeWonThisAttempt_; }

  private:
    engine::Component& owner_;
    bool challengeWonThisAttempt_ = false;  // reported once an attempt, to the trace and the bots
};

}  // namespace hoop
