#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The data folder's replays/: a windowed run records itself there, and only the last few runs
// are kept (the oldest go first). Files are named by the local time their run began, so their
// names sort as the runs came.
class ReplayFolder {
  public:
    static constexpr int kKept = 5;

    explicit ReplayFolder(std::filesystem::path dataFolder) : folder_(std::move(dataFolder) / "replays") {}

    // A file for a run that starts now, the oldest dropped so that kKept remain with it; empty
    // when the folder cannot be made, or is a symbolic link (said once).
    std::string StartRun() const;
    // The newest recording other than `except`.
    std::optional<std::string> Newest(const std::string& except = {}) const;
    // Every recording other than `except`, the newest first.
    std::vector<std::string> NewestFirst(const std::string& except = {}) const;

  private:
    std::filesystem::path folder_;
    mutable bool linkSaid_ = false;
};

}  // namespace app
