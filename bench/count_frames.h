#pragma once

#include <benchmark/benchmark.h>

namespace carom::bench {

// Reports a benchmark's iterations as frames a second.
inline void countFrames(benchmark::State& state) {
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace carom::bench
