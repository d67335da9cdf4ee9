#pragma once
#include <string>

namespace engine {

// Where the preference store and saves live: $XDG_DATA_HOME/hooprun when that is an absolute path,
// else ~/.local/share/hooprun (the account's home when HOME is not an absolute path either).
std::string DefaultDataFolder();
// Where what can be made again lives (baked glyphs): $XDG_CACHE_HOME/hooprun when that is an
// absolute path, else ~/.cache/hooprun, with the same home.
std::string DefaultCacheFolder();

// Creates `folder` and any missing parents; the folders it creates are private to the user (0700)
// whatever the umask. False, with `error` set, when the folder cannot be made.
bool MakeDataFolder(const std::string& folder, std::string& error);

// One game per data folder: an advisory lock on a file inside it, held while this object lives
// and released by the system if the process dies.
class DataFolderLock {
  public:
    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Refused: the lock's place holds a symbolic link or something that is not a file, so no lock
    // can keep a second game out and the folder must not be used.
    enum class Result { Held, InUse, Failed, Refused };
    // `error` says why for all but Held.
    Result Acquire(const std::string& folder, std::string& error);

  private:
    int fd_ = -1;
};

}  // namespace engine
