/*
 * Renders the chosen pages with a group of threads that share one document, one queue and one
 * progress line. Each thread takes the next place from PageQueue, draws that page row by row into
 * an encoder and commits the result: to a file of its own as soon as it is done, or to stdout when
 * its turn comes. The first exception is kept in the queue, keeps further places from being taken
 * and stops the document; Run rethrows it once the threads have ended.
 */
#include "render.h"

#include <fmt/format.h>
#include <strings.h>

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#include "encoder.h"
#include "error.h"
#include "output.h"
#include "progress.h"
#include "stop_on_signal.h"

namespace zfx {
namespace {

/// The pages that are drawn at once hold no more pixels than this together, unless one alone does.
constexpr std::int64_t kPixelBudget = 200'000'000;

constexpr std::string_view kStdout = "-";

ImageFormat FormatOf(const Settings& settings) {
  if (settings.format) return *settings.format;
  // A missing output and "-" both have an empty extension, and so mean PNG.
  const std::string extension = std::filesystem::path(settings.output.value_or("")).extension();
  if (extension.empty() || strcasecmp(extension.c_str(), ".png") == 0) return ImageFormat::Png;
  if (strcasecmp(extension.c_str(), ".ppm") == 0) return ImageFormat::Ppm;
  throw Error(ExitCode::Usage,
              fmt::format("{}: name a .png or .ppm file, or give --format", *settings.output));
}

/// Empty for stdout.
std::optional<NamePattern> PatternOf(const Settings& settings, ImageFormat format) {
  if (!settings.output) {
    return NamePattern::After(settings.file, format == ImageFormat::Ppm ? ".ppm" : ".png");
  }
  if (settings.output == kStdout) return std::nullopt;
  return NamePattern(*settings.output);
}

std::int32_t ThreadCount(Document& document, const PageList& pages, std::optional<std::int32_t> jobs) {
  std::int64_t largest = 1;
  for (std::int32_t i = 0; i < pages.Count(); ++i) {
    const PixelSize size = document.OutputSize(pages[i]);
    largest = std::max(largest, std::int64_t{size.width} * size.height);
  }
  const std::int64_t wanted = jobs.value_or(std::thread::hardware_concurrency());
  // If the largest page has 10,000 x 10,000 pixels, two threads fit the budget of 200 million. A
  // page above the budget gives a quotient of 0, and hardware_concurrency may give 0 for unknown;
  // both are raised to 1.
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(std::min(wanted, kPixelBudget / largest), 1, pages.Count()));
}

/// Hands out the places in a page list to the threads, and keeps the first failure.
class PageQueue {
 public:
  explicit PageQueue(std::int32_t count) : m_count(count) {}

  /// Empty when all are taken or one has failed.
  std::optional<std::int32_t> Take() {
    const std::scoped_lock lock(m_mutex);
    if (m_failure || m_taken == m_count) return std::nullopt;
    return m_taken++;
  }

  /// Runs `step` after the steps of all earlier places, and not at all after a failure.
  template <typename Step>
  void InTurn(std::int32_t place, Step step) {
    std::unique_lock lock(m_mutex);
    // Take hands out places in rising order, so each place waited for is already with a thread,
    // and the lowest unwritten one does not wait.
    m_changed.wait(lock, [&] { return m_failure || m_turn == place; });
    if (m_failure) return;
    // Runs with the mutex held, so the step must not call back into the queue.
    step();
    ++m_turn;
    m_changed.notify_all();
  }

  void Fail(const std::exception_ptr& failure) {
    const std::scoped_lock lock(m_mutex);
    if (!m_failure) m_failure = failure;
    m_changed.notify_all();
  }

  /// Once the threads have ended.
  void ThrowFailure() const {
    if (m_failure) std::rethrow_exception(m_failure);
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::int32_t m_count;
  std::int32_t m_taken = 0;
  std::int32_t m_turn = 0;
  std::exception_ptr m_failure;
};

class Render {
 public:
  Render(Document& document, const Settings& settings)
      : m_document(document),
        m_format(FormatOf(settings)),
        m_pattern(PatternOf(settings, m_format)),
        m_pages(document.ChosenPages()),
        m_queue(m_pages.Count()),
        m_progress(m_pages.Count()) {
    if (m_pattern && !m_pattern->HasPageNumber() && m_pages.Count() > 1) {
      throw Error(ExitCode::Usage,
                  fmt::format("{}: {} pages need a pattern with %d, or choose one with --pages",
                              settings.file, m_pages.Count()));
    }
  }

  void Run(std::optional<std::int32_t> jobs) {
    {
      // The calling thread works too, hence one less. The jthreads join at the end of this block,
      // before ThrowFailure reads the failure without a lock.
      std::vector<std::jthread> others(ThreadCount(m_document, m_pages, jobs) - 1);
      for (std::jthread& thread : others) thread = std::jthread([this] { Work(); });
      Work();
    }
    m_queue.ThrowFailure();
  }

 private:
  void Work() try {
    while (const std::optional<std::int32_t> place = m_queue.Take()) {
      Write(*place);
      m_progress.CountPage();
    }
  } catch (...) {
    // Recorded before Stop, so that failures which the stop causes in other threads cannot take
    // its place.
    m_queue.Fail(std::current_exception());
    m_document.Stop();
  }

  void Write(std::int32_t place) {
    const std::int32_t page = m_pages[place];
    if (m_pattern) {
      OutputFile file(m_pattern->NameOf(page));
      Encode(page, file.Stream());
      file.Commit();
    } else {
      StdoutBuffer buffer;
      Encode(page, buffer.Stream());
      m_queue.InTurn(place, [&] { buffer.Commit(); });
    }
  }

  void Encode(std::int32_t page, std::FILE* stream) {
    std::unique_ptr<Encoder> encoder;
    m_document.Draw(page, [&](const _BITMAPHANDLE& bitmap, std::span<const std::uint8_t> row) {
      // Made at the first row, because the bitmap that describes the image is at hand only then.
      if (!encoder) encoder = MakeEncoder(m_format, bitmap, stream);
      encoder->WriteRow(row);
    });
  }

  Document& m_document;
  // The order of these members matters: m_pattern is made from m_format, and the queue and the
  // progress from m_pages.
  ImageFormat m_format;
  std::optional<NamePattern> m_pattern;
  PageList m_pages;
  PageQueue m_queue;
  Progress m_progress;
};

}  // namespace

void RenderPages(Document& document, const Settings& settings) {
  std::optional<StopOnSignal> stopOnSignal;
  // With stdout there is no draft file to remove, so a signal may end the program at once.
  if (settings.output != kStdout) stopOnSignal.emplace(document);
  Render(document, settings).Run(settings.jobs);
}

}  // namespace zfx
