/*
 * Hands named work to Google Benchmark and picks the medians out of its reports. Calls to Add come
 * first, then RunAll, which passes this object as the reporter, and only then can a time be read.
 */
#include "timings.h"

#include <iterator>

namespace zfx::bench {

void Timings::Add(const std::string& name, int iterations, const std::function<void()>& work) {
  constexpr int kRuns = 7;
  const auto run = [work](benchmark::State& state) {
    while (state.KeepRunning()) work();
  };
  benchmark::RegisterBenchmark(name.c_str(), run)
      ->Iterations(iterations)
      ->Repetitions(kRuns)
      ->Unit(benchmark::kSecond);
}

void Timings::RunAll() {
  std::string program = "zfx_bench";
  std::string shuffle = "--benchmark_enable_random_interleaving=true";
  char* arguments[] = {program.data(), shuffle.data()};
  int count = std::size(arguments);
  benchmark::Initialize(&count, arguments);
  benchmark::RunSpecifiedBenchmarks(this);
}

void Timings::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    // The bare function name equals the one given to Add, without the iterations and repeats in
    // the full name.
    if (run.aggregate_name == "median") m_medians[run.run_name.function_name] = run.GetAdjustedRealTime();
  }
}

}  // namespace zfx::bench
