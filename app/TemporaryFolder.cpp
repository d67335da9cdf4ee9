/*
 * Makes a uniquely named folder with mkdtemp and ties its life to one object, whose destructor
 * deletes the whole tree.
 */
#include "app/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/trace/Quote.h"

namespace app {

std::unique_ptr<TemporaryFolder> TemporaryFolder::Create(std::string* error) {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    const std::string pattern = ((ec ? std::filesystem::path("/tmp") : base) / "hooprun-XXXXXX").string();
    // mkdtemp rewrites the X's in place, so it gets a writable, null-terminated copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!mkdtemp(name.data())) {
        if (error)
            *error =
                "cannot make a temporary folder from " + engine::Quote(pattern) + ": " + std::strerror(errno);
        return nullptr;
    }
    return std::unique_ptr<TemporaryFolder>(new TemporaryFolder(name.data()));
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ec;
    // With an error_code, a filesystem error here is dropped instead of thrown out of the
    // destructor.
    std::filesystem::remove_all(path_, ec);
}

}  // namespace app
