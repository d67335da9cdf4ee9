#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class PreferenceStore;

// The platform's leaderboards for the local player, kept on this device: each board, addressed
// by its identifier, holds the player's best score in the preference store under
// "leaderboard:<boardId>" (a plain int; scores beyond 32 bits are clamped). Rules:
// - Sign-in succeeds locally unless a test asked it to fail; reports need a signed-in player.
// - Only a better score replaces the kept one.
// - Callbacks run at once, exactly once, on the caller's (main) thread.
class Leaderboards {
  public:
    struct Entry {
        std::string player;
        std::int64_t score = 0;
        int rank = 1;
    };

    static Leaderboards& Instance();

    explicit Leaderboards(PreferenceStore& store);

    void Authenticate(const std::function<void(bool success)>& onDone);
    bool IsAuthenticated() const { return authenticated_; }
    // For tests: the next sign-ins fail.
    void SetSignInFails(bool fails) { signInFails_ = fails; }

    // Calls onDone(true) when the report was taken (signed in), false otherwise.
    void ReportScore(std::int64_t score, const std::string& boardId,
                     const std::function<void(bool success)>& onDone = {});
    // The board's entries, best first: the local player's best, or none before a first report.
    void LoadScores(const std::string& boardId,
                    const std::function<void(std::vector<Entry>)>& onLoaded) const;
    // Opens the leaderboard display when one is attached; nothing happens otherwise.
    void ShowLeaderboards();
    void SetDisplay(std::function<void()> display) { display_ = std::move(display); }

    static std::string StoreKey(const std::string& boardId) { return "leaderboard:" + boardId; }
    static inline const std::string localPlayer = "You";

  private:
    PreferenceStore& store_;
    std::function<void()> display_;
    bool authenticated_ = false;
    bool signInFails_ = false;
};

}  // namespace engine
