#pragma once
#include <functional>
#include <string>

#include "engine/trace/EventFields.h"

namespace engine {

class PreferenceStore;
class Trace;

// The analytics service: started once at app start; each event goes to the trace and to the
// events table of the preference store (it reaches the file with the store's next save).
// Events logged before Start() are dropped: the service is not running yet.
class Analytics {
  public:
    static Analytics& Instance();

    Analytics(PreferenceStore& store, Trace& trace);

    // Starts the session (one "session_start" event); later calls do nothing.
    void Start();
    bool started() const { return started_; }
    // Game seconds stamped on each stored event (the active scene's game time).
    void SetClock(std::function<double()> clock) { clock_ = std::move(clock); }

    void LogEvent(const std::string& name, const EventFields& fields = {});

  private:
    PreferenceStore& store_;
    Trace& trace_;
    std::function<double()> clock_;
    bool started_ = false;
};

}  // namespace engine
