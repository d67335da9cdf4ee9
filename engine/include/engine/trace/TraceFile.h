#pragma once
#include <string>

#include "engine/trace/Trace.h"

namespace engine {

// Opens the process's trace on a file for the life of the guard (an empty path leaves tracing
// off) and closes it when the guard ends, on every path out, so the file is always complete.
class TraceFile {
  public:
    explicit TraceFile(const std::string& path) : opened_(!path.empty() && Trace::Instance().Open(path)) {}
    ~TraceFile() {
        if (opened_) Trace::Instance().Close();
    }
    TraceFile(const TraceFile&) = delete;
    TraceFile& operator=(const TraceFile&) = delete;

    bool opened() const { return opened_; }

  private:
    bool opened_;
};

}  // namespace engine
