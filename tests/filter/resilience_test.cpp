// Requests that are cut short, fail half-way or meet each other.
#include <gtest/gtest.h>

#include <thread>

#include "support/colored_sheets.h"
#include "support/fake_host.h"

namespace XlsxMultiplatform::testing {
namespace {

// The tests expect exactly this number back, which shows that the callback's status is passed on
// unchanged.
constexpr std::int32_t kStop = -4711;

/// Parses the slot's record anew, and draws a page from it.
PageAnswer ReparseAndDraw(FakeHost& host) {
  // The margin grows with each call, so the options never equal those of the record and Info has
  // to parse again.
  host.pageOptions.dRightMargin += 0.001;
  const std::int32_t status = host.Info().status;
  return status == Z_SUCCESS ? host.Load(2) : PageAnswer{status};
}

TEST(Resilience, AnAbortAtAnyPollComesBackAndLeavesTheSlotUsable) {
  FakeHost host(ColoredSheets().Build());
  const PageAnswer expected = ReparseAndDraw(host);
  int pollCount = 0;
  int failingPoll = 0;
  // The counter is at least 1 when compared, so a failingPoll of 0 stops nothing and the first run
  // just counts the polls.
  host.onPoll = [&] { return ++pollCount == failingPoll ? kStop : Z_SUCCESS; };
  ReparseAndDraw(host);
  ASSERT_GT(pollCount, 10);
  for (failingPoll = pollCount; failingPoll > 0; --failingPoll) {
    pollCount = 0;
    EXPECT_EQ(ReparseAndDraw(host).status, kStop) << failingPoll;
    // The counter has already passed failingPoll, so this load and the info request after it run
    // to their end.
    EXPECT_EQ(host.Load(2).pixels, expected.pixels) << failingPoll;
    EXPECT_EQ(host.Info().status, Z_SUCCESS) << failingPoll;
  }
}

TEST(Resilience, AFailedReadGivesAStatusOrTheRightPage) {
  FakeHost host(ColoredSheets().Build());
  const PageAnswer expected = ReparseAndDraw(host);
  // Starts at the number of reads of a full run and goes down to 1; the 0 left at the end makes no
  // read fail.
  for (host.file.failingRead = host.file.readCount; host.file.failingRead > 0; --host.file.failingRead) {
    host.file.readCount = 0;
    const PageAnswer answer = ReparseAndDraw(host);
    // A failed read may be survived, but then the page must be right.
    EXPECT_TRUE(answer.status < 0 || answer.pixels == expected.pixels) << host.file.failingRead;
  }
  EXPECT_EQ(ReparseAndDraw(host).pixels, expected.pixels);
}

TEST(Resilience, PagesStayTheSameWhileOtherThreadsChangeTheOptions) {
  FakeHost host(ColoredSheets().Build());
  const PageAnswer expected[] = {host.Load(1), host.Load(2), host.Load(3)};
  // Declared after the host and the expected pages, so the threads are joined before either is
  // destroyed.
  std::vector<std::jthread> threads;
  for (int thread = 0; thread < 6; ++thread) {
    threads.emplace_back([&, thread] {
      for (int round = 0; round < 6; ++round) {
        const auto withOwnOptions = [&](auto& request) {
          // Odd and even threads keep replacing each other's options, but this margin must not
          // change the pixels.
          request.RasterizeDocOptions.dRightMargin = thread % 2;
        };
        EXPECT_EQ(host.Info(1, withOwnOptions).info.TotalPages, 3);
        EXPECT_EQ(host.Load(round % 3 + 1, withOwnOptions).pixels, expected[round % 3].pixels);
      }
    });
  }
}

TEST(Resilience, ACallbackMayAskAboutItsOwnDocumentWithOtherOptions) {
  FakeHost host(ColoredSheets(100).Build());
  host.Info();
  host.onRow = [&](std::uint32_t row) {
    if (row == 0) {
      // Asks for a new parse while the outer load is still drawing. A lock held across the
      // callback would hang here, and the load must not lose the parse it draws from.
      EXPECT_EQ(host.Info(1, [](auto& request) { request.uZozFlags = ZOZ_PAGED; }).info.TotalPages, 4);
    }
    return Z_SUCCESS;
  };
  EXPECT_EQ(host.Load().status, Z_SUCCESS);
}

}  // namespace
}  // namespace XlsxMultiplatform::testing
