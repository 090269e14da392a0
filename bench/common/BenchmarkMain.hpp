#ifndef VANTORA_BENCH_COMMON_BENCHMARKMAIN_HPP
#define VANTORA_BENCH_COMMON_BENCHMARKMAIN_HPP

// What every benchmark program's main does around its own set-up (an
// application object, a model): the offscreen platform and the application's
// event dispatcher for the GUI ones, and the run of the benchmarks the
// command line selects.

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace vantora::bench {

// Before the application object; what the environment names wins. The
// program runs on Qt's own event dispatcher, not GLib's, so the figures do
// too: GLib's costs a system call for every event posted.
inline void useApplicationEnvironment() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("QT_NO_GLIB", "1", 0);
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
