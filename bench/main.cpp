// Drives the module through its exports, in the paged layout at 96 dpi, and prints each figure beside its
// target. Times are ratios taken in one run, so that they mean the same on any machine.
#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "document.h"
#include "floor.h"
#include "process.h"
#include "timings.h"

namespace zfx::bench {
namespace {

namespace fs = std::filesystem;

constexpr int kThreads = 8;

/// Pairs of workbooks, the second ten times the first.
constexpr std::pair<const char*, const char*> kGrowths[] = {{"ledger-5k", "ledger-50k"},
                                                            {"rules-2k", "rules-20k"},
                                                            {"formulas-2k", "formulas-20k"},
                                                            {"shapes-200", "shapes-2k"}};

/// A workbook that has been parsed into its slot.
class OpenWorkbook {
 public:
  explicit OpenWorkbook(const std::string& file)
      : m_settings{.file = file, .flags = ZOZ_PAGED},
        m_document(m_settings),
        m_pageCount(m_document.Info(1).TotalPages) {}

  std::int32_t PageCount() const { return m_pageCount; }

  void Draw(std::int32_t page) {
    m_document.Draw(page, [](const _BITMAPHANDLE&, std::span<const std::uint8_t> row) {
      // Reading a byte of the row keeps the compiler from treating the delivered pixels as unused.
      // The row must not be empty.
      benchmark::DoNotOptimize(row.back());
    });
  }

  void DrawAll(int threadCount = 1) {
    // The threads share this counter, and each takes the next page number until it draws one past
    // the last, so a slow page holds up only its own thread. With 8 threads and 100 pages, the
    // numbers 101 to 108 end the eight loops. The counter is declared before the threads because
    // their destructors join them, and they use it until then.
    std::atomic<std::int32_t> next = 1;
    std::vector<std::jthread> threads(threadCount);
    for (std::jthread& thread : threads) {
      thread = std::jthread([&] {
        for (std::int32_t page = next++; page <= m_pageCount; page = next++) Draw(page);
      });
    }
  }

 private:
  // The order of these fields is the order of construction: the document is built from the
  // settings, and the page count is then asked of the document.
  Settings m_settings;
  Document m_document;
  std::int32_t m_pageCount;
};

void PrintRow(std::string_view what, const std::string& figure, std::string_view target, bool isMet) {
  fmt::print("{:<62} {:>12}   {:<18} {}\n", what, figure, target, isMet ? "met" : "MISSED");
}

void PrintAtMost(std::string_view what, double figure, double target, std::string_view unit) {
  PrintRow(what, fmt::format("{:.3g} {}", figure, unit), fmt::format("at most {} {}", target, unit),
           figure <= target);
}

// The share is a time measured in floors, so a smaller one is better. A share of 0.01 prints as F
// / 100 and meets a divisor of 60, since 0.01 is below 1/60.
void PrintShareOfFloor(std::string_view what, double share, double divisor) {
  PrintRow(what, fmt::format("F / {:.3g}", 1 / share), fmt::format("at most F / {}", divisor),
           share <= 1 / divisor);
}

// Registers all the work first, runs it once in shuffled order, and then turns pairs of medians
// into the ratios that are held against the targets.
class Benchmark {
 public:
  explicit Benchmark(fs::path folder) : m_folder(std::move(folder)) {}

  void Run() {
    // These two come first, while this process is small and its heap holds nothing else.
    const double peakMegabytes = RunZfx({"render", "--paged", "--pages", "1", File("ledger-50k"), "-o", "-"});
    const double grownKilobytes = HeapGrowth();

    // Adding only registers the work. Nothing is timed before RunAll, and the medians that the
    // lines below print exist only after it.
    AddModuleTimings();
    AddProcessTimings();
    m_timings.RunAll();

    fmt::print("F, inflating and parsing ledger-50k: {:.3f} s\n\n", m_timings.Seconds("floor"));
    PrintTimes();
    PrintAtMost("peak memory of zfx render on ledger-50k", peakMegabytes, 120, "MB");
    PrintAtMost("heap growth from 10 to 1,000 rounds of open, render and free", grownKilobytes, 0, "KB");
    fs::remove(m_picture);
  }

 private:
  std::string File(const std::string& name) const { return m_folder / (name + ".xlsx"); }
  double Ratio(const std::string& a, const std::string& b) const {
    return m_timings.Seconds(a) / m_timings.Seconds(b);
  }

  /// In whole kilobytes; the allocator's own lists move the count by a few bytes.
  double HeapGrowth() const {
    const auto heapAfter = [&](int rounds) {
      for (int round = 0; round < rounds; ++round) OpenWorkbook(File("invoice")).Draw(1);
      // Bytes in use in the allocator's arenas, plus those in blocks that were mapped on their
      // own, which the first count leaves out.
      return static_cast<std::int64_t>(mallinfo2().uordblks + mallinfo2().hblkhd);
    };
    // The second call adds to the first, 10 + 990 = 1,000 rounds. What the first ten rounds
    // allocate once and keep is already in the early count.
    const std::int64_t early = heapAfter(10);
    // The division drops the remainder: growth of 1,023 bytes counts as 0 and meets the target,
    // while 1,024 bytes count as 1 and miss it.
    const std::int64_t kilobytes = (heapAfter(990) - early) / 1024;
    return static_cast<double>(kilobytes);
  }

  void AddModuleTimings() {
    m_timings.Add("floor", 1, [file = File("ledger-50k")] { InflateAndParse(file); });
    m_timings.Add("floor of formulas-20k", 10, [file = File("formulas-20k")] { InflateAndParse(file); });
    for (const auto& [small, large] : kGrowths) {
      for (const std::string name : {small, large}) {
        // The workbook is parsed here, outside any timing, and the drawing work below uses it.
        // Capturing it by reference is sound because a map's elements stay where they are when
        // others are added.
        OpenWorkbook& workbook = m_open.try_emplace(name, File(name)).first->second;
        const int iterations = name == small ? 10 : 1;
        m_timings.Add("load " + name, iterations, [file = File(name)] { OpenWorkbook{file}; });
        m_timings.Add("draw " + name, iterations, [&workbook] { workbook.DrawAll(); });
      }
    }
    // This name must remain in kGrowths, or at throws.
    OpenWorkbook& ledger = m_open.at("ledger-50k");
    m_timings.Add("first page", 50, [&ledger] { ledger.Draw(1); });
    m_timings.Add("last page", 50, [&ledger] { ledger.Draw(ledger.PageCount()); });
    m_timings.Add("threads", 1, [&ledger] { ledger.DrawAll(kThreads); });
  }

  void AddProcessTimings() {
    // Each run overwrites the same picture, which Run removes once the figures are printed.
    m_timings.Add("invoice", 5, [this] { RunZfx({"render", File("invoice"), "-o", m_picture}); });
    m_timings.Add("info on all", 1, [this] { RunZfx({"info", "--paged", File("ledger-50k")}); });
    m_timings.Add("info on one", 1, [this] {
      RunZfx({"info", "--paged", "--pages", "1", File("ledger-50k")});
    });
  }

  void PrintTimes() const {
    // The names given to Ratio must match those given to Add letter for letter. An unknown one
    // makes the lookup of its median throw, and main then reports the error.
    PrintAtMost("fltInfo on ledger-50k, a million cells", Ratio("load ledger-50k", "floor"), 3, "F");
    PrintAtMost("fltInfo on formulas-20k against inflating and parsing it",
                Ratio("load formulas-20k", "floor of formulas-20k"), 4, "times");
    PrintShareOfFloor("a cached page of it, drawn and delivered", Ratio("first page", "floor"), 60);
    PrintAtMost("its last page against its first", Ratio("last page", "first page"), 1.3, "times");
    // One thread's time over that of eight, so here a larger figure is better: 2.8 s against 0.5 s
    // is 5.6 times and meets the target.
    const double speedUp = Ratio("draw ledger-50k", "threads");
    PrintRow("all its pages on 8 threads against 1", fmt::format("{:.3g} times", speedUp), "at least 5 times",
             speedUp >= 5);
    for (const auto& [small, large] : kGrowths) {
      for (const std::string work : {"load ", "draw "}) {
        // Ten times the content may take up to 12 times as long. Linear work gives about 10 and
        // passes, while quadratic work would give about 100.
        PrintAtMost(fmt::format("{}{} against {}", work, large, small), Ratio(work + large, work + small), 12,
                    "times");
      }
    }
    PrintShareOfFloor("zfx render invoice.xlsx as a whole process", Ratio("invoice", "floor"), 3);
    PrintAtMost("zfx info on every page of ledger-50k against on its first",
                Ratio("info on all", "info on one"), 1.2, "times");
  }

  fs::path m_folder;
  // The process id keeps two benchmarks that run at once from writing to the same picture.
  fs::path m_picture = fs::temp_directory_path() / fmt::format("zfx_bench_{}.png", getpid());
  std::map<std::string, OpenWorkbook> m_open;
  Timings m_timings;
};

}  // namespace
}  // namespace zfx::bench

// Only an exception gives a failing exit status. A missed target is printed, and the program still
// returns 0.
int main(int argc, char** argv) try {
  if (argc != 2) throw std::invalid_argument("give the folder that holds the benchmark's workbooks");
  zfx::bench::Benchmark(argv[1]).Run();
} catch (const std::exception& error) {
  fmt::print(stderr, "zfx_bench: {}\n", error.what());
  return 1;
}
