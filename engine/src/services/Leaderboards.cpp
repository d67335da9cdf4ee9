/*
 * Keeps a local best score for each board in a preference store. A caller signs in through
 * Authenticate first, since ReportScore refuses scores until then; LoadScores needs no sign-in and
 * hands back at most one entry. Callbacks run before the method returns.
 */
#include "engine/services/Leaderboards.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/services/ServiceStore.h"
#include "engine/storage/PreferenceStore.h"

namespace engine {

namespace {

// The kept best of a board; a missing key or one that holds no int (damaged) keeps nothing.
std::optional<std::int32_t> KeptScore(const PreferenceStore& store, const std::string& key) {
    constexpr auto low = std::numeric_limits<std::int32_t>::min();
    constexpr auto high = std::numeric_limits<std::int32_t>::max();
    // Two reads with different defaults tell a real value from none: a stored 50 gives 50 twice,
    // while an absent key gives the minimum, then the maximum. A stored minimum still counts as
    // kept.
    const std::int32_t value = store.GetInt(key, low);
    if (value != store.GetInt(key, high)) return std::nullopt;
    return value;
}

}  // namespace

Leaderboards& Leaderboards::Instance() {
    // ServiceStore's object is built during this initialisation, so it is destroyed after the
    // leaderboards that refer to it.
    static Leaderboards leaderboards(ServiceStore());
    return leaderboards;
}

Leaderboards::Leaderboards(PreferenceStore& store) : store_(store) {}

void Leaderboards::Authenticate(const std::function<void(bool)>& onDone) {
    authenticated_ = !signInFails_;
    if (onDone) onDone(authenticated_);
}

void Leaderboards::ReportScore(std::int64_t score, const std::string& boardId,
                               const std::function<void(bool)>& onDone) {
    if (!authenticated_) {
        if (onDone) onDone(false);
        return;
    }
    // Scores are kept as 32-bit integers, so 3000000000 is stored as 2147483647 instead of
    // wrapping to a negative number.
    const auto kept = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        score, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    const std::string key = StoreKey(boardId);
    const std::optional<std::int32_t> best = KeptScore(store_, key);
    if (!best || kept > *best) {
        store_.SetInt(key, kept);
        store_.Save();
    }
    if (onDone) onDone(true);
}

void Leaderboards::LoadScores(const std::string& boardId,
                              const std::function<void(std::vector<Entry>)>& onLoaded) const {
    if (!onLoaded) return;
    std::vector<Entry> entries;
    if (const auto best = KeptScore(store_, StoreKey(boardId))) entries.push_back({localPlayer, *best, 1});
    onLoaded(std::move(entries));
}

void Leaderboards::ShowLeaderboards() {
    if (display_) display_();
}

}  // namespace engine
