#pragma once
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// The run's history as JSON Lines: {"t": game seconds, "ev": name, ...fields}. Two headless runs
// with the same seed and options write the same bytes. Off until Open() is called.
class Trace {
  public:
    static Trace& Instance();

    bool Open(const std::string& path);
    void Close();
    bool enabled() const { return out_.is_open(); }
    // Where "t" comes from (the active scene's game time).
    void SetClock(std::function<double()> clock) { clock_ = std::move(clock); }

    void Emit(const std::string& event, const nlohmann::json& fields = nlohmann::json::object());
    std::size_t eventCount() const { return count_; }

  private:
    std::ofstream out_;
    std::function<double()> clock_;
    std::size_t count_ = 0;
};

}  // namespace engine
