#include "engine/base/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {

namespace {

std::string Size(std::size_t bytes) {
    if (bytes >= (std::size_t{1} << 20) && bytes % (std::size_t{1} << 20) == 0)
        return std::to_string(bytes >> 20) + " MiB";
    return std::to_string(bytes) + " bytes";
}

std::string Kind(mode_t mode) {
    if (S_ISDIR(mode)) return "is a folder";
    if (S_ISFIFO(mode)) return "is a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device";
    if (S_ISSOCK(mode)) return "is a socket";
    return "is not a regular file";
}

// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) close(fd);
    }
};

}  // namespace

FileRead ReadRegularFile(const std::string& path, std::size_t maxBytes) {
    // Non-blocking, so that opening a FIFO does not wait for a writer; the type is checked next.
    const Descriptor file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0) return {std::nullopt, std::string("cannot be read: ") + std::strerror(errno)};
    struct stat info {};
    if (fstat(file.fd, &info) != 0)
        return {std::nullopt, std::string("cannot be read: ") + std::strerror(errno)};
    if (!S_ISREG(info.st_mode)) return {std::nullopt, Kind(info.st_mode)};
    const std::string tooLarge = "is larger than " + Size(maxBytes);
    if (static_cast<std::size_t>(info.st_size) > maxBytes) return {std::nullopt, tooLarge};
    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t have = 0;
    for (;;) {
        // One byte past the limit tells a file that grew too large from one that ends there.
        if (have == bytes.size()) bytes.resize(std::min(maxBytes + 1, have + 4096 + have / 2));
        if (have == bytes.size()) return {std::nullopt, tooLarge};
        const ssize_t n = read(file.fd, bytes.data() + have, bytes.size() - have);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return {std::nullopt, std::string("cannot be read: ") + std::strerror(errno)};
        if (n == 0) break;
        have += static_cast<std::size_t>(n);
    }
    if (have > maxBytes) return {std::nullopt, tooLarge};
    bytes.resize(have);
    return {std::move(bytes), {}};
}

}  // namespace engine
