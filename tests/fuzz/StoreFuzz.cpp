// Any bytes where the store's file should be: opening, reading, writing and reopening never crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/storage/PreferenceStore.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The process id keeps fuzzers running side by side out of each other's folder.
    static const fs::path folder =
        fs::temp_directory_path() / ("hooprun-fuzz-store-" + std::to_string(getpid()));
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder);
    const std::string file = (folder / "prefs.sqlite").string();
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before it is opened.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    engine::PreferenceStore store;
    store.SetLockWait(0);
    // The result is ignored on purpose: the calls below must also survive a failed open.
    store.Open(file);
    store.GetInt("level", 1);
    store.GetString("challengesWon");
    store.SetInt("level", 2);
    store.AppendEvent("fuzz", "{}", 0.0);
    store.Save();
    store.Close();
    engine::PreferenceStore again;
    again.SetLockWait(0);
    // The written level has to come back only if the store reopens writable.
    if (again.Open(file) && again.writable() && again.GetInt("level") != 2) __builtin_trap();
    return 0;
}
