/*
 * Keeps the player's progress in the preference store behind static getters and setters, and
 * handles leaderboard sign-in, score reports and app start. Most values live only in the store;
 * the won challenges are also cached in the component, which Awake fills. Instance() makes that
 * component on first use, so a scene must be active by then. Guarded values are stored with a hash
 * of their decimal text, while the background and the vibration switch are stored bare.
 */
#include "core/Main.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "core/DateTime.h"
#include "core/GameStats.h"
#include "engine/scene/Scene.h"
#include "engine/services/Analytics.h"
#include "engine/services/Leaderboards.h"
#include "engine/storage/PreferenceStore.h"

namespace hoop {

namespace {

engine::PreferenceStore& Store() {
    return engine::PreferenceStore::Instance();
}

std::string CheckKey(const std::string& key) {
    return key + "-check";
}

const std::string kEmptyChallenges = R"({"ToWrap":[]})";

// Reads the won challenges from {"ToWrap":[ints...]}, in the order they were won, each once. Text of
// another shape, or an item that is not a 32-bit whole number, reads as none won.
std::vector<std::int32_t> ParseChallenges(const std::string& text) {
    // With exceptions turned off, broken text gives a discarded value, which is not an object and
    // so fails the next check.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object() || !json.contains("ToWrap") || !json["ToWrap"].is_array()) return {};
    std::vector<std::int32_t> won;
    std::unordered_set<std::int32_t> seen;
    for (const auto& item : json["ToWrap"]) {
        // The parser keeps whole numbers of 0 and above unsigned: reading a huge one as signed would wrap.
        std::int64_t value = 0;
        if (item.is_number_unsigned()) {
            // The range is checked before the cast: 2147483648 ends the read here instead of
            // turning into another number.
            if (item.get<std::uint64_t>() > static_cast<std::uint64_t>(INT32_MAX)) return {};
            value = static_cast<std::int64_t>(item.get<std::uint64_t>());
        } else if (item.is_number_integer()) {
            value = item.get<std::int64_t>();
        } else {
            // Fractions, strings and booleans end up here, and even 3.0 counts as a fraction.
            return {};
        }
        if (value < INT32_MIN || value > INT32_MAX) return {};
        const auto index = static_cast<std::int32_t>(value);
        // A repeated number keeps its first place: [4, 2, 4] reads as 4, 2.
        if (seen.insert(index).second) won.push_back(index);
    }
    return won;
}

}  // namespace

Main& Main::Instance() {
    if (instance_) return *instance_;
    // Making the object needs an active scene; once Main exists, this part is not reached.
    engine::Scene* scene = engine::Scene::Active();
    engine::GameObject* object = scene->CreateObject("Main");
    object->AddComponent<Main>();  // Awake runs at once and registers the instance
    return *instance_;
}

void Main::Awake() {
    instance_ = this;
    LoadChallenges();
    AuthenticateSocial();
}

void Main::OnDestroy() {
    // The check keeps an older Main, destroyed late, from unregistering a newer one.
    if (instance_ == this) instance_ = nullptr;
}

std::int32_t Main::GuardedRead(const std::string& key, std::int32_t defaultValue) {
    const std::int32_t value = Store().GetInt(key, defaultValue);
    // A missing key reads as the default and has no check value, so it returns before the check. A
    // failed check would give the same result.
    if (value == defaultValue) return defaultValue;
    return Store().GetInt(CheckKey(key), 0) == engine::CheckHash(std::to_string(value)) ? value
                                                                                        : defaultValue;
}

// Value and hash are both set before the one save. The hash covers the value's decimal text, which
// GuardedRead builds in the same way, so the two must change together.
void Main::GuardedWrite(const std::string& key, std::int32_t value) {
    Store().SetInt(key, value);
    Store().SetInt(CheckKey(key), engine::CheckHash(std::to_string(value)));
    Store().Save();
}

namespace {
void PlainWrite(const std::string& key, std::int32_t value) {
    Store().SetInt(key, value);
    Store().Save();
}
}  // namespace

std::int32_t Main::level() {
    return std::clamp(GuardedRead("level", 1), 1, maxLevel);
}
void Main::SetLevel(std::int32_t value) {
    // Clamping comes before the write, so the hash belongs to the number really stored: 0 is saved
    // and hashed as 1.
    GuardedWrite("level", std::clamp(value, 1, maxLevel));
}
std::int32_t Main::skin() {
    return GuardedRead("skin", 0);
}
void Main::SetSkin(std::int32_t value) {
    GuardedWrite("skin", value);
}
std::int32_t Main::background() {
    return Store().GetInt("background", 0);
}
void Main::SetBackground(std::int32_t value) {
    PlainWrite("background", value);
}
std::int32_t Main::scoreBest() {
    return GuardedRead("scoreBest", 0);
}
void Main::SetScoreBest(std::int32_t value) {
    GuardedWrite("scoreBest", value);
}
std::int32_t Main::lives() {
    return GuardedRead("lives", 0);
}
void Main::SetLives(std::int32_t value) {
    GuardedWrite("lives", value);
}
std::int32_t Main::diamonds() {
    return GuardedRead("diamonds", 0);
}
void Main::SetDiamonds(std::int32_t value) {
    GuardedWrite("diamonds", value);
}
bool Main::vibrate() {
    // A missing key counts as on, and a stored number other than 1 counts as off.
    return Store().GetInt("vibrate", 1) == 1;
}
void Main::SetVibrate(bool on) {
    PlainWrite("vibrate", on ? 1 : 0);
}

// Day 1 is the default, so a missing or mismatched entry starts the calendar from the beginning.
std::int32_t Main::dailyRewardsDay() {
    return GuardedRead("DailyRewards-day", 1);
}
void Main::SetDailyRewardsDay(std::int32_t value) {
    GuardedWrite("DailyRewards-day", value);
}

DateTime Main::dailyRewardsTimestamp() {
    const std::string key = "DailyRewards-timestamp";
    const std::string text = Store().GetString(key, "0");
    std::int64_t code = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), code);
    // The parser stops at the first character that is not part of the number, so the end is
    // compared too: "12x" is refused rather than read as 12.
    if (ec != std::errc() || end != text.data() + text.size()) return DateTime::MinValue();
    const DateTime moment = DateTime::Decode(code);
    // This value needs no check, since a failed one returns the same.
    if (moment == DateTime::MinValue()) return moment;
    const bool checked =
        Store().GetInt(CheckKey(key), 0) == engine::CheckHash(std::to_string(moment.Encode()));
    return checked ? moment : DateTime::MinValue();
}

void Main::SetDailyRewardsTimestamp(const DateTime& moment) {
    const std::string key = "DailyRewards-timestamp";
    // One string serves as both the stored text and the hash input, so they cannot differ.
    const std::string text = std::to_string(moment.Encode());
    Store().SetString(key, text);
    Store().SetInt(CheckKey(key), engine::CheckHash(text));
    Store().Save();
}

void Main::LoadChallenges() {
    challengesWon_ = ParseChallenges(Store().GetString("challengesWon", kEmptyChallenges));
}

void Main::DeleteProgress() {
    Store().DeleteAll();
    Store().Save();
    // The reload has to follow the deletion: it replaces the cached list, which would otherwise
    // still hold the old wins.
    Instance().LoadChallenges();
}

// Hands out the cache itself, not a copy. A later ChallengeWin may move its elements, so don't
// hold iterators across that call.
const std::vector<std::int32_t>& Main::challengesWon() {
    return Instance().challengesWon_;
}

void Main::ChallengeWin(std::int32_t toSet) {
    auto& won = Instance().challengesWon_;
    // A challenge already won returns here, before the store is touched.
    if (std::find(won.begin(), won.end(), toSet) != won.end()) return;
    won.push_back(toSet);
    // The whole list is written again each time, in the shape ParseChallenges expects: after wins
    // 4 and 2 it is {"ToWrap":[4,2]}.
    nlohmann::json wrapper = {{"ToWrap", won}};
    Store().SetString("challengesWon", wrapper.dump());
    Store().Save();
}

void Main::DeleteAllKeys() {
    Store().DeleteAll();
    Store().Save();
}

void Main::AuthenticateSocial() {
    engine::Leaderboards::Instance().Authenticate([](bool success) {
        // A failed sign-in ends quietly; the game goes on, and the report methods check the
        // sign-in for themselves.
        if (!success) return;
        // The game's one log line; standard output is kept for the headless summary.
        std::fputs("Authenticated\n", stderr);
        // The callback is empty, so the loaded entries are not used here.
        engine::Leaderboards::Instance().LoadScores(levelBoard,
                                                    [](std::vector<engine::Leaderboards::Entry>) {});
    });
}

void Main::ReportScore() {
    auto& boards = engine::Leaderboards::Instance();
    // Without a sign-in the score is skipped, not queued for later.
    if (boards.IsAuthenticated()) boards.ReportScore(static_cast<std::int64_t>(GameStats::score), scoreBoard);
}

void Main::ReportLevel() {
    auto& boards = engine::Leaderboards::Instance();
    // The level is read back from the store, so a new one must be saved with SetLevel before this
    // call.
    if (boards.IsAuthenticated()) boards.ReportScore(level(), levelBoard);
}

void Main::AppStart() {
    Main& main = Instance();
    engine::Scene& scene = main.scene();
    // Main must outlive its first scene, because it holds the cached challenges and is what
    // Instance() returns.
    scene.DontDestroyOnLoad(&main.gameObject());
    scene.input().SetMultiTouchEnabled(false);
    scene.time().SetTargetFrameRate(60);
    auto& analytics = engine::Analytics::Instance();
    // The active scene is looked up on each call, not captured, so the clock still works after a
    // scene change and reads 0 when there is none. It is set before Start, so analytics has its
    // clock from the beginning.
    analytics.SetClock([] { return engine::Scene::Active() ? engine::Scene::Active()->time().time() : 0.0; });
    analytics.Start();
    // The tween engine needs no set-up of its own: its defaults are those of a new tween.
}

}  // namespace hoop
