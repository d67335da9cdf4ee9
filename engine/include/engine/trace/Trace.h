#pragma once
#include <fstream>
#include <functional>
#include <string>

#include "engine/trace/EventFields.h"

namespace engine {

// The run's history as JSON Lines: {"t": game seconds, "ev": name, ...fields}. Two headless runs
// with the same seed and options write the same bytes. Off until Open() is called.
class Trace {
  public:
    static Trace& Instance();

    bool Open(const std::string& path);
    void Close();
    // On while a file is open or a listener wants the lines.
    bool enabled() const { return out_.is_open() || static_cast<bool>(listener_); }
    // Where "t" comes from (the active scene's game time).
    void SetClock(std::function<double()> clock) { clock_ = std::move(clock); }

    // Hears every line emitted, with its event name, file or not (a recording checks the run).
    void SetListener(std::function<void(const std::string& event, const std::string& line)> listener) {
        listener_ = std::move(listener);
    }

    void Emit(const std::string& event, const EventFields& fields = {});
    // Why writing the file failed (a full disk), or "" while every line reached it.
    const std::string& writeError() const { return writeError_; }

  private:
    void NoteWriteError();

    std::ofstream out_;
    std::function<double()> clock_;
    std::function<void(const std::string&, const std::string&)> listener_;
    std::string writeError_;
};

}  // namespace engine
