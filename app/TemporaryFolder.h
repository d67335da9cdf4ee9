#pragma once
#include <memory>
#include <string>

namespace app {

// A fresh folder of the run's own under the system's temporary folder (mode 0700), removed with
// everything in it when the object goes. Bot and test runs keep their store here, so that they
// never write over the player's progress.
class TemporaryFolder {
  public:
    // Null, with `error` set, when no folder could be made.
    static std::unique_ptr<TemporaryFolder> Create(std::string* error);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }

  private:
    explicit TemporaryFolder(std::string path) : path_(std::move(path)) {}
    std::string path_;
};

}  // namespace app
