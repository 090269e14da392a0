// Choosing a weather file reads and checks the whole file.
// Target: a full-year file of 8,760 hourly records under 50 ms.

#include <roriruveru/workflow/filetypes/EpwFile.hpp>

#include "EpwFixture.hpp"

#include <benchmark/benchmark.h>

using namespace vantora;

namespace {

void readFullYear(benchmark::State& state) {
  test::ScratchFolder folder;
  test::EpwContent content;
  content.endText = "12/31";
  content.last = Date(MonthOfYear::Dec, 31, 2009);
  const auto path = folder.write("year.epw", test::joined(test::epwLines(content)));
  for (auto _ : state) {
    EpwFile file(path, false);
    benchmark::DoNotOptimize(file.endDate());
  }
}

BENCHMARK(readFullYear)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
