/*
 * Reads the chosen clock in milliseconds and boils the gathered samples down to percentiles for
 * the benchmark report.
 */
#include "FrameTimes.h"

#include <time.h>

#include <algorithm>
#include <cmath>

namespace bench {

double FrameTimes::Now() const {
    timespec now{};
    // Thread CPU time leaves out the time the thread spends waiting; the monotonic clock counts
    // it.
    clock_gettime(clock_ == Clock::ThreadCpu ? CLOCK_THREAD_CPUTIME_ID : CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

double FrameTimes::Quantile(double q) const {
    if (samples_.empty()) return 0.0;
    std::vector<double> sorted = samples_;
    std::sort(sorted.begin(), sorted.end());
    // Nearest rank: five samples at q 0.5 give 2.5, rounded up to rank 3, index 2.
    const double rank = std::ceil(std::clamp(q, 0.0, 1.0) * static_cast<double>(sorted.size()));
    const std::size_t index = rank < 1.0 ? 0 : static_cast<std::size_t>(rank) - 1;
    return sorted[std::min(index, sorted.size() - 1)];
}

void FrameTimes::Report(benchmark::State& state) const {
    state.counters["p50_ms"] = Quantile(0.50);
    state.counters["p99_ms"] = Quantile(0.99);
    state.counters["max_ms"] = Quantile(1.0);
}

}  // namespace bench
