#pragma once
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "app/Recording.h"
#include "engine/storage/PreferenceStore.h"

namespace engine {
class Input;
}

namespace app {

// Writes a run's recording (Recording.h) into the trace, and into a file of its own when given
// one: it listens to the trace and to every button's clicks, notes the finger, the screen and the
// frame times as the session hands them over, and sums up each frame's own trace lines in a check.
// While it lives the trace is on, file or not, so the checks see every line.
class Recorder {
  public:
    // `path` empty: the records go into the trace only.
    explicit Recorder(const std::string& path);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    bool finished() const { return finished_; }
    // Once finished: why the file did not take the whole recording (a full disk), or "".
    const std::string& writeError() const { return writeError_; }
    const std::string& path() const { return path_; }

    struct Header {
        nlohmann::json options;
        std::string services;
        std::optional<std::int64_t> clock;  // none: the device's clock, which a bot's run does not follow
        glm::vec2 screen{0.0f};
        std::map<std::string, engine::PreferenceStore::Value> store;
        std::map<std::string, engine::PreferenceStore::Value> serviceStore;  // the services' own
    };
    // Right after app_start.
    void WriteHeader(const Header& header);
    // Frame `frame` begins; gives the check of the frame before it (frame - 1; -1 is the set-up).
    FrameCheck StartFrame(std::int64_t frame);
    // The window's events before frame `frame`; the taps made until WindowHandled are the back
    // key's, which a replay of the window's events makes again.
    void NoteWindow(std::int64_t frame, const WindowFlags& flags);
    void WindowHandled() { byKey_ = false; }
    // What the frame about to run gets: the finger, the screen size and its wall seconds.
    void CaptureInput(const engine::Input& input, float seconds);
    // Gives the last frame's check; no record is taken after this.
    FrameCheck Finish(const RecordingEnd& end);

  private:
    void Hear(const std::string& event, const std::string& line);
    FrameCheck Flush();

    std::string path_;
    std::ofstream out_;
    std::int64_t frame_ = -1;
    int lines_ = 0;
    std::uint64_t hash_ = 0;
    FingerState finger_;
    bool fingerNoted_ = false;
    glm::vec2 screen_{0.0f};
    float dt_;
    bool finished_ = false;
    bool byKey_ = false;
    std::string writeError_;
};

}  // namespace app
