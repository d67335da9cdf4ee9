#pragma once
#include <string>

namespace engine {

class PreferenceStore;

// The store the services keep for themselves (premium status, leaderboard bests, analytics
// events), a file apart from the game's preferences: deleting every key of the game leaves the
// services' values where they are.
PreferenceStore& ServiceStore();

// The file name of the services' store in the data folder, beside the game's "prefs.sqlite".
inline const std::string serviceStoreFile = "services.sqlite";

// Moves the services' keys that an older version kept among the game's keys into the services'
// store (a value already there wins) and, once the services' file has saved them, deletes them
// from the game's store; they stay where they were when the services' file cannot take them.
void MoveServiceKeys(PreferenceStore& gameStore, PreferenceStore& serviceStore);

}  // namespace engine
