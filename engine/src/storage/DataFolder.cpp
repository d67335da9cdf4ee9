#include "engine/storage/DataFolder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/trace/Quote.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// $variable/hooprun when the variable is an absolute path, else ~/fallback/hooprun. A relative
// value is invalid and to be ignored, or the folder would follow the current folder around; so
// would a relative HOME, which gives way to the account's home.
std::string XdgFolder(const char* variable, const char* fallback) {
    if (const char* xdg = std::getenv(variable); xdg && xdg[0] == '/') return std::string(xdg) + "/hooprun";
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') {
        const passwd* user = getpwuid(getuid());
        home = user && user->pw_dir && user->pw_dir[0] == '/' ? user->pw_dir : "/tmp";
    }
    return std::string(home) + "/" + fallback + "/hooprun";
}

}  // namespace

std::string DefaultDataFolder() {
    return XdgFolder("XDG_DATA_HOME", ".local/share");
}

std::string DefaultCacheFolder() {
    return XdgFolder("XDG_CACHE_HOME", ".cache");
}

bool MakeDataFolder(const std::string& folder, std::string& error) {
    std::error_code ec;
    std::vector<fs::path> missing;
    for (fs::path at = fs::path(folder).lexically_normal(); !at.empty() && !fs::exists(at, ec);
         at = at.parent_path()) {
        missing.push_back(at);
        if (at == at.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        // mkdir's mode passes through the umask; chmod afterwards does not.
        if (mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) {
            error = "cannot create the data folder " + Quote(it->string()) + ": " + std::strerror(errno);
            return false;
        }
        chmod(it->c_str(), 0700);
    }
    if (!fs::is_directory(folder, ec)) {
        error = "the data folder " + Quote(folder) + " is not a folder";
        return false;
    }
    return true;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) close(fd_);
}

namespace {
constexpr const char* kLeftAlone = "; the data folder is left alone and progress is kept in memory only";
}  // namespace

DataFolderLock::Result DataFolderLock::Acquire(const std::string& folder, std::string& error) {
    const std::string path = (fs::path(folder) / "hooprun.lock").string();
    // A link would lock its target, which another game reaches by another name, and a FIFO or a
    // device is no lock at all: the lock's place must hold a plain file. Non-blocking, or opening a
    // FIFO would wait for a writer.
    constexpr int kFlags = O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
    fd_ = open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0600);
    // A lock needs no write access: a read-only folder with the file in it can still be locked.
    if (fd_ < 0 && errno != ELOOP) fd_ = open(path.c_str(), O_RDONLY | kFlags);
    if (fd_ < 0) {
        if (errno == ELOOP) {
            error = "the lock " + Quote(path) + " is a symbolic link" + kLeftAlone;
            return Result::Refused;
        }
        error = "cannot lock the data folder " + Quote(folder) + ": " + std::strerror(errno);
        return Result::Failed;
    }
    struct stat info {};
    if (fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd_);
        fd_ = -1;
        error = "the lock " + Quote(path) + " is not a regular file" + kLeftAlone;
        return Result::Refused;
    }
    if (flock(fd_, LOCK_EX | LOCK_NB) == 0) return Result::Held;
    const int why = errno;
    close(fd_);
    fd_ = -1;
    if (why == EWOULDBLOCK) {
        error = "another Hoop Run is already using the data folder " + Quote(folder);
        return Result::InUse;
    }
    error = "cannot lock the data folder " + Quote(folder) + ": " + std::strerror(why);
    return Result::Failed;
}

}  // namespace engine
