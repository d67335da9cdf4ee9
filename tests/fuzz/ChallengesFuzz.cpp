// Any stored text for the won challenges loads without a crash, as a list without repeats.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "core/Main.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PreferenceStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& store = engine::PreferenceStore::Instance();
    store.ResetInMemory();
    store.SetString("challengesWon", std::string(reinterpret_cast<const char*>(data), size));
    engine::Scene scene;  // Main loads the list when it is made
    const auto& won = hoop::Main::challengesWon();
    if (std::set<std::int32_t>(won.begin(), won.end()).size() != won.size()) __builtin_trap();
    hoop::Main::ChallengeWin(3);
    return 0;
}
