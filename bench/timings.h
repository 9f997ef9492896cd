#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>

namespace zfx::bench {

/// The median wall times of named pieces of work. Their runs are shuffled, so that a slow moment of the
/// machine falls on both sides of a ratio.
class Timings : private benchmark::BenchmarkReporter {
 public:
  /// One run repeats the work `iterations` times; its time is that of one.
  void Add(const std::string& name, int iterations, const std::function<void()>& work);
  void RunAll();
  double Seconds(const std::string& name) const { return m_medians.at(name); }

 private:
  bool ReportContext(const Context& /*context*/) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override;

  std::map<std::string, double> m_medians;
};

}  // namespace zfx::bench
