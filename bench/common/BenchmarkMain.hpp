#ifndef VANTORA_BENCH_COMMON_BENCHMARKMAIN_HPP
#define VANTORA_BENCH_COMMON_BENCHMARKMAIN_HPP

// What every benchmark program's main does around its own set-up (an
// application object, a model): the offscreen platform for the GUI ones,
// and the run of the benchmarks the command line selects.

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace vantora::bench {

// Before the application object; a platform named in the environment wins.
inline void useOffscreenPlatformByDefault() {
  if (!std::getenv("QT_QPA_PLATFORM")) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
  }
}

// As BENCHMARK_MAIN would: 1 for arguments it does not know.
inline int runSelectedBenchmarks(int& argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace vantora::bench

#endif  // VANTORA_BENCH_COMMON_BENCHMARKMAIN_HPP
