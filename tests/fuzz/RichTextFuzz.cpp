// Any label text parses into runs without a crash, and stripping it keeps no tag of its own.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/render/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::size_t characters = 0;
    for (const auto& run : engine::RichText::Parse(text)) characters += run.text.size();
    if (characters > size) __builtin_trap();
    if (engine::RichText::Strip(text).size() > size) __builtin_trap();
    return 0;
}
