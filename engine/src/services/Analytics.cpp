/*
 * Sends each logged event to the trace and to the preference store, where it waits for the next
 * Save.
 */
#include "engine/services/Analytics.h"

#include "engine/services/ServiceStore.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/trace/EventJson.h"
#include "engine/trace/Trace.h"

namespace engine {

Analytics& Analytics::Instance() {
    static Analytics analytics(ServiceStore(), Trace::Instance());
    return analytics;
}

Analytics::Analytics(PreferenceStore& store, Trace& trace) : store_(store), trace_(trace) {}

void Analytics::Start() {
    if (started_) return;
    // Set first, because LogEvent drops events until started_ is true.
    started_ = true;
    LogEvent("session_start");
}

void Analytics::LogEvent(const std::string& name, const EventFields& fields) {
    if (!started_) return;
    trace_.Emit(name, fields);
    // Invalid UTF-8 is replaced; by default dump would throw.
    store_.AppendEvent(name, ToJson(fields).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                       clock_ ? clock_() : 0.0);
}

}  // namespace engine
