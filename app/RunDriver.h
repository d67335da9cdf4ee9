#pragma once
#include <optional>
#include <string_view>

#include "core/State.h"

namespace engine {
class Scene;
}

namespace app {

// Taps what a player taps between runs, on the screens' real buttons and after a short look:
// on the menu, the daily reward's claim when it is offered, once a run of the game a look at the
// settings (open, then close), then play; on the end screen a revive (with a life while there
// are lives; with none, one try at buying lives through the offer; else by the video while it
// is offered), else the skip where it is offered, else retry; continue on the mid-level screen
// (the video's five balls when a video can be shown); resume on the pause screen; and on a
// sponsor card its close button once it may be closed, buy for the lives it asked for, or cancel
// for any other purchase. Once a run of the game (unless told the skin) it opens the skins screen,
// selects the newest skin it may and goes back. With a challenge to play it goes through the
// challenges screen: the given challenge first, then the next one not won yet. It also counts the
// attempts and their outcomes.
// For a person at the window it taps nothing: it only opens the challenge asked for on its
// screen, once, and counts the attempts, so that --challenge and --levels mean the same as for
// the bot.
class RunDriver {
  public:
    struct Settings {
        int levels = 0;                // stop after this many finished attempts; 0: never
        std::optional<int> challenge;  // play this challenge first, instead of the level game
        bool visitSkins = true;        // off when the skin was chosen on the command line
        bool taps = true;              // false: a person plays and taps the screens
    };

    explicit RunDriver(Settings settings) : settings_(settings) {}

    void BeforeFrame(engine::Scene& scene);
    // Only counts the attempts and outcomes, for a run whose taps come from elsewhere (a replay).
    void Watch(engine::Scene& scene) { Observe(Look(scene)); }
    // A challenge was started for this run (by the driver's tap on its play button, or by a
    // replay of that tap).
    void ChallengeStarted();
    // Enough attempts are done, or the screens offer no way on (a skip that keeps failing).
    bool done() const { return stuck_ || (settings_.levels > 0 && finished() >= settings_.levels); }

    int attempts() const { return attempts_; }
    int wins() const { return wins_; }
    int losses() const { return losses_; }
    int finished() const { return wins_ + losses_; }

    // Taps the button of that name on the scene's canvases, as a finger would; false when no
    // such button can be tapped now.
    static bool Tap(engine::Scene& scene, std::string_view name);
    // The challenges screen's play button: a tap on it starts a challenge attempt.
    static constexpr std::string_view kChallengePlay = "ChallengePlay";

  private:
    // What the player is looking at; a change restarts the look before the next tap.
    struct View {
        hoop::State state = hoop::State::Initial;
        int overlays = 0;  // bit set of the visible overlays and pop-ups and the sponsor card's kind
        bool operator==(const View&) const = default;
    };
    static View Look(engine::Scene& scene);
    // Claims the daily reward or looks at the settings; true when it tapped.
    bool TapMenuExtras(engine::Scene& scene);
    void Observe(const View& view);
    void TapSponsorCard(engine::Scene& scene);
    void TapEndScreen(engine::Scene& scene);
    // One tap on the skins screen: the newest available skin, then back.
    void TapSkinsScreen(engine::Scene& scene);
    // One tap on the challenges screen towards playing the next challenge.
    void TapChallengesScreen(engine::Scene& scene);
    // The challenge to play next: the given one first, then the first one not won from there on.
    int NextChallenge() const;
    void OpenChallengeForPlayer();

    static constexpr float kThinkTime = 0.75f;  // seconds a player looks at a screen before tapping

    Settings settings_;
    View last_;
    float waited_ = 0.0f;        // since the state changed or the last tap
    float screenWaited_ = 0.0f;  // since the screens changed
    bool awaitingOutcome_ = false;
    bool lostAttempt_ = false;  // the last attempt ended lost: a revive or a skip may yet change that
    int skipTries_ = 0;
    bool settingsSeen_ = false;
    bool livesAsked_ = false;     // the lives purchase the sponsor card asks about is ours
    bool purchaseTried_ = false;  // on this end screen
    bool stuck_ = false;
    bool skinsVisited_ = false;
    bool skinChosen_ = false;
    bool challengePlayed_ = false;
    bool challengeOpened_ = false;
    int attempts_ = 0;
    int wins_ = 0;
    int losses_ = 0;
};

}  // namespace app
