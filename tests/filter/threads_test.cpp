// Requests that meet each other. `./check threads` runs these under ThreadSanitizer.
//
// The threads start before anything has been drawn, so that they also meet over what a process sets up once.
#include <gtest/gtest.h>

#include <latch>
#include <set>
#include <span>
#include <thread>

#include "filter/every_layer_host.h"
#include "support/colored_sheets.h"

namespace XlsxMultiplatform::testing {
namespace {

constexpr int kThreadCount = 6;
constexpr int kRounds = 8;

/// Documents and page numbers with their pixels, each once.
using Pages = std::set<std::tuple<Document, int, std::vector<std::uint8_t>>>;

/// Calls `work` with the numbers of the thread and of the round, and gathers the pages that it adds.
Pages OnManyThreads(const std::function<void(int thread, int round, Pages& pages)>& work) {
  std::vector<Pages> pages(kThreadCount);
  std::latch start(kThreadCount);
  std::vector<std::thread> threads;
  for (int thread = 0; thread < kThreadCount; ++thread) {
    threads.emplace_back([&, thread] {
      start.arrive_and_wait();
      for (int round = 0; round < kRounds; ++round) work(thread, round, pages[thread]);
    });
  }
  Pages all;
  for (int thread = 0; thread < kThreadCount; ++thread) {
    threads[thread].join();
    all.merge(pages[thread]);
  }
  return all;
}

void Draw(Document document, FakeHost& host, int page, Pages& pages) {
  PageAnswer answer = host.Load(page);
  EXPECT_EQ(answer.status, Z_SUCCESS);
  pages.emplace(document, page, std::move(answer.pixels));
}

Pages DrawnAlone(std::span<const Document> documents) {
  Pages pages;
  for (const Document document : documents) {
    EveryLayerHost host(document);
    for (const int page : {1, 2}) Draw(document, host, page, pages);
  }
  return pages;
}

TEST(Threads, DrawOneDocumentWhileOthersChangeItsOptions) {
  for (const Document document : kEveryDocument) {
    EveryLayerHost host(document);
    const Pages pages = OnManyThreads([&](int thread, int round, Pages& drawn) {
      const bool changesOptions = thread < 2 && round % 2 == 1;
      EXPECT_EQ((changesOptions ? host.Info(1, kOtherOptions) : host.Info()).info.TotalPages, 2);
      if (thread == 2) {
        EXPECT_EQ(host.Properties().items.size(), 1U);
      }
      if (thread >= 2) Draw(document, host, (thread + round) % 2 + 1, drawn);
    });
    EXPECT_TRUE(pages == DrawnAlone({{document}}));
  }
}

TEST(Threads, OpenDrawAndCloseDocumentsOfTheirOwn) {
  const Pages pages = OnManyThreads([](int thread, int round, Pages& drawn) {
    const Document document = kEveryDocument[(thread + round) % kEveryDocument.size()];
    EveryLayerHost host(document);
    EXPECT_EQ(host.Info().status, Z_SUCCESS);
    Draw(document, host, round % 2 + 1, drawn);
  });
  EXPECT_TRUE(pages == DrawnAlone(kEveryDocument));
}

TEST(Threads, ARowCallbackMayAskAboutItsOwnDocumentWithOtherOptions) {
  FakeHost host(ColoredSheets(100).Build());
  host.Info();
  host.onRow = [&](std::uint32_t row) {
    if (row == 0) {
      EXPECT_EQ(host.Info(1, [](auto& request) { request.uZozFlags = ZOZ_PAGED; }).info.TotalPages, 4);
    }
    return Z_SUCCESS;
  };
  EXPECT_EQ(host.Load().status, Z_SUCCESS);
}

}  // namespace
}  // namespace XlsxMultiplatform::testing
