// The benchmarks start as the game does: the heap on large pages first.
#include <benchmark/benchmark.h>

#include "engine/core/large_pages.h"

int main(int argc, char** argv) {
  const bool large = engine::use_large_pages(engine::kGameHeapReserve);
  benchmark::AddCustomContext("large_pages", large ? "on" : "off");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
