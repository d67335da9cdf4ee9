#include "engine/services/ServiceStore.h"

#include <vector>

#include "engine/services/Leaderboards.h"
#include "engine/services/OfflinePublisher.h"
#include "engine/storage/PreferenceStore.h"

namespace engine {

PreferenceStore& ServiceStore() {
    static PreferenceStore store;
    return store;
}

namespace {
bool IsServiceKey(const std::string& key) {
    return key == OfflinePublisher::premiumKey || key.starts_with(Leaderboards::StoreKey(""));
}
}  // namespace

void MoveServiceKeys(PreferenceStore& gameStore, PreferenceStore& serviceStore) {
    std::vector<std::string> moved;
    for (const std::string& key : gameStore.Keys()) {
        if (!IsServiceKey(key)) continue;
        if (!serviceStore.HasKey(key)) {
            if (auto value = gameStore.Get(key)) serviceStore.Set(key, *value);
        }
        moved.push_back(key);
    }
    if (moved.empty()) return;
    // A purchase lives in one file or the other at every moment: the old copies go only once the
    // services' file has committed the new ones. A services' store kept in memory (a folder, a
    // read-only or damaged file in its place) has taken nothing, and the game's file keeps them.
    if (!serviceStore.writable() || !serviceStore.Save()) return;
    for (const std::string& key : moved) gameStore.DeleteKey(key);
    gameStore.Save();
}

}  // namespace engine
