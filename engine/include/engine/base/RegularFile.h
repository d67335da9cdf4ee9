#pragma once
#include <cstddef>
#include <optional>
#include <string>

namespace engine {

// The bytes of a file that the game reads whole (a recording, a cache, a font), or why not.
struct FileRead {
    std::optional<std::string> bytes;
    std::string error;  // "is a folder", "is larger than 64 MiB", a system error: to follow the file's name
};

// Reads `path` only when it is a regular file of at most `maxBytes`: a folder, a FIFO or a device
// (which would abort the read, hang it or never end it) is refused before any byte is read, and so
// is a file that grows past the limit while it is read.
FileRead ReadRegularFile(const std::string& path, std::size_t maxBytes);

}  // namespace engine
