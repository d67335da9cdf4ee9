#pragma once
#include <benchmark/benchmark.h>

#include <vector>

namespace bench {

// The time of each iteration, reported as the distribution's p50, p99 and worst in
// milliseconds (Google Benchmark itself gives only the mean). A frame's cost is the CPU time of
// the thread that runs it: game, physics and render submission, without the wait for the
// software rasteriser's own threads, which a phone's GPU does not share. Whole processes are
// timed by the wall clock.
class FrameTimes {
  public:
    enum class Clock { ThreadCpu, Wall };
    explicit FrameTimes(Clock clock = Clock::ThreadCpu) : clock_(clock) {}

    void Start() { start_ = Now(); }
    void Stop() { samples_.push_back(Now() - start_); }
    // The q-quantile (0..1) of the samples, nearest rank; 0 when there are none.
    double Quantile(double q) const;
    void Report(benchmark::State& state) const;

  private:
    double Now() const;  // milliseconds

    Clock clock_;
    double start_ = 0.0;
    std::vector<double> samples_;
};

}  // namespace bench
