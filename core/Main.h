#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "engine/scene/Component.h"

namespace hoop {

// The player's progress between app runs, over the preference store, and the app start.
// Every read goes to the store; every write stores and saves at once. Guarded values carry a
// check value under "<key>-check" and read as their default when it does not match.
class Main : public engine::Component {
  public:
    static inline const std::string applicationId = "games.hooprun.app";
    static inline const std::string noads = applicationId + ".noads";
    static inline const std::string buylifes = applicationId + ".buylifes";
    static inline const std::string scoreBoard = applicationId + ".score";
    static inline const std::string levelBoard = applicationId + ".level";

    static Main& Instance();
    static bool HasInstance() { return instance_ != nullptr; }

    // Levels run from 1 to maxLevel: a stored level past it (damaged or tampered) reads as maxLevel,
    // so "level + 1" on screen and in the score never overflows.
    static constexpr std::int32_t maxLevel = 1000000;
    static std::int32_t level();
    static void SetLevel(std::int32_t value);
    static std::int32_t skin();
    static void SetSkin(std::int32_t value);
    static std::int32_t background();
    static void SetBackground(std::int32_t value);
    static std::int32_t scoreBest();
    static void SetScoreBest(std::int32_t value);
    static std::int32_t lives();
    static void SetLives(std::int32_t value);
    static std::int32_t diamonds();
    static void SetDiamonds(std::int32_t value);
    static bool vibrate();
    static void SetVibrate(bool on);

    // The reward calendar's day to claim next (from 1) and the time of the last claim.
    static std::int32_t dailyRewardsDay();
    static void SetDailyRewardsDay(std::int32_t value);
    static DateTime dailyRewardsTimestamp();  // DateTime::MinValue() = never claimed
    static void SetDailyRewardsTimestamp(const DateTime& moment);

    // Forgets the player's whole progress (every key the game keeps; the services keep theirs),
    // saved at once; the won challenges are read again, as none.
    static void DeleteProgress();

    static const std::vector<std::int32_t>& challengesWon();
    static void ChallengeWin(std::int32_t toSet);

    // Deletes every key the game stores (progress, switches, the calendar, unlocks) and saves.
    // The services' values (premium, leaderboards) live in a store of their own and stay.
    static void DeleteAllKeys();

    static void AuthenticateSocial();
    static void ReportScore();
    static void ReportLevel();

    // Runs once before the first scene: makes Main, keeps it across scenes, one finger only,
    // 60 frames a second, analytics, tweens.
    static void AppStart();

    // Guarded int reads and writes, shared with the screens that keep their own keys.
    static std::int32_t GuardedRead(const std::string& key, std::int32_t defaultValue);
    static void GuardedWrite(const std::string& key, std::int32_t value);

    void Awake() override;
    void OnDestroy() override;

  private:
    void LoadChallenges();

    static inline Main* instance_ = nullptr;
    std::vector<std::int32_t> challengesWon_;
};

}  // namespace hoop
