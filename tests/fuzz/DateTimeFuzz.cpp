// Any stored reward timestamp, and any 64-bit code, reads without a crash or an overflow.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/DateTime.h"
#include "core/Main.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PreferenceStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Shorter inputs cannot fill a code and exercise the text path alone.
    if (size >= sizeof(std::int64_t)) {
        std::int64_t code = 0;
        // Copied because the input bytes need not be aligned for a 64-bit read.
        std::memcpy(&code, data, sizeof code);
        const hoop::DateTime moment = hoop::DateTime::Decode(code);
        moment.ToUtc().ToLocal().Date().Encode();
    }
    // Built on the first input and kept for the later ones.
    static engine::Scene scene;
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto& store = engine::PreferenceStore::Instance();
    store.ResetInMemory();
    store.SetString("DailyRewards-timestamp", text);
    // The hash is computed from this very text, so the stored pair agrees whatever the bytes are.
    store.SetInt("DailyRewards-timestamp-check", engine::CheckHash(text));
    const hoop::DateTime read = hoop::Main::dailyRewardsTimestamp();
    read.ToUtc().Date().TotalDaysSince(hoop::DateTime::MinValue());
    return 0;
}
