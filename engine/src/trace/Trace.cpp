#include "engine/trace/Trace.h"

#include <cerrno>
#include <cmath>
#include <cstring>

#include "engine/trace/EventJson.h"

namespace engine {

Trace& Trace::Instance() {
    static Trace trace;
    return trace;
}

bool Trace::Open(const std::string& path) {
    Close();
    out_.open(path, std::ios::out | std::ios::trunc);
    writeError_.clear();
    return out_.is_open();
}

void Trace::Close() {
    if (!out_.is_open()) return;
    out_.close();
    NoteWriteError();
}

void Trace::NoteWriteError() {
    if (out_.fail() && writeError_.empty()) writeError_ = errno ? std::strerror(errno) : "the write failed";
}

void Trace::Emit(const std::string& event, const EventFields& fields) {
    if (!enabled()) return;
    // Game time rounded to the microsecond keeps the text stable across platforms.
    const double t = clock_ ? std::round(clock_() * 1e6) / 1e6 : 0.0;
    nlohmann::ordered_json line;
    line["t"] = t;
    line["ev"] = event;
    // Through a plain object first: the fields come out in the order of their names.
    const nlohmann::json object = ToJson(fields);
    for (auto it = object.begin(); it != object.end(); ++it) line[it.key()] = it.value();
    // Each line reaches the system whole, at once: a run killed at any moment leaves a trace that
    // parses to its last line.
    // Text that is not UTF-8 (a stored name, an argument) is written with replacement characters:
    // the line stays JSON and the run goes on.
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    if (out_.is_open()) {
        const std::string whole = text + '\n';
        out_.write(whole.data(), static_cast<std::streamsize>(whole.size()));
        out_.flush();
        NoteWriteError();
    }
    if (listener_) listener_(event, text);
}

}  // namespace engine
