// Any command line (arguments split at NUL bytes) parses to options or to one error line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back() += static_cast<char>(data[i]);
    }
    const app::ParseResult parsed = app::ParseCommandLine(args);
    if (parsed.error.find('\n') != std::string::npos) __builtin_trap();
    return 0;
}
