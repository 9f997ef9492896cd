// Workbooks that multiply work or memory, against bounds that are small enough to be reached at once.
#include <gtest/gtest.h>

#include "render/drawing_fixture.h"
#include "render/page_renderer.h"
#include "support/loaded_workbook.h"
#include "support/status_of.h"

namespace XlsxMultiplatform::testing {
namespace {

// Set between the cost of one object and that of 500, for each kind of workbook below.
constexpr std::uint64_t kFewSteps = 1'000'000;
// A status of the host's own, so it cannot be mistaken for a failure that the renderer reports
// itself.
constexpr std::int32_t kStop = -4711;

std::string Times(int count, std::string_view markup) {
  std::string all;
  for (int i = 0; i < count; ++i) all += markup;
  return all;
}

// The box is 280 by 280 pixels at the sheet's corner, so it lies within the 300 pixel page that
// Draw renders and each copy has to be painted.
std::string Shape(const std::string& geometry, const std::string& text = "") {
  return TwoCells(0, 0, 4, 14,
                  "<xdr:sp><xdr:spPr>" + geometry +
                      "<a:solidFill><a:srgbClr val='FF0000'/></a:solidFill></xdr:spPr><xdr:txBody>" + text +
                      "</xdr:txBody></xdr:sp>");
}

WorkbookBuilder Ellipses(int count) {
  return WithDrawing(Times(count, Shape("<a:prstGeom prst='ellipse'/>")));
}

// One shape whose single path has three lines per count, all crossing the same small area. The
// work grows inside one object, where checks between objects would not see it.
WorkbookBuilder Scribble(int count) {
  const std::string_view star =
      "<a:lnTo><a:pt x='9' y='8'/></a:lnTo><a:lnTo><a:pt x='0' y='7'/></a:lnTo>"
      "<a:lnTo><a:pt x='8' y='0'/></a:lnTo>";
  return WithDrawing(Shape("<a:custGeom><a:pathLst><a:path w='9' h='9'>" + Times(count, star) +
                           "<a:close/></a:path></a:pathLst></a:custGeom>"));
}

WorkbookBuilder Letters(int count) {
  // Font sizes count hundredths of a point, so each letter is 200 points high.
  const std::string run = "<a:r><a:rPr sz='20000'/><a:t>@</a:t></a:r>";
  return WithDrawing(Times(count, Shape("", "<a:p>" + run + "</a:p>")));
}

WorkbookBuilder Pictures(int count) {
  // The anchors share one part, so what multiplies is the painting and not the decoding.
  const std::string picture = "<xdr:pic><xdr:blipFill><a:blip r:embed='p'/></xdr:blipFill></xdr:pic>";
  return WithDrawing(Times(count, TwoCells(0, 0, 4, 14, picture)))
      .Part("p", "pixels")
      .Relate(kDrawingPart, "p", "image", "p");
}

WorkbookBuilder Charts(int count) {
  const std::string frame =
      "<xdr:graphicFrame><a:graphic><a:graphicData><c:chart r:id='c'/></a:graphicData></a:graphic>"
      "</xdr:graphicFrame>";
  // The chart has nothing to draw, but its part is more than 20,000 bytes long. Read again for
  // each of 500 frames, it comes to over 10 million bytes.
  return WithDrawing(Times(count, TwoCells(0, 0, 4, 14, frame)))
      .Part("c", "<c:chartSpace/>" + std::string(20'000, ' '))
      .Relate(kDrawingPart, "c", "chart", "c");
}

Bitmap MakeBitmap(std::int32_t side) {
  Bitmap bitmap;
  Check(Z_AllocBitmapPixels(bitmap.Handle(), side, side, 24));
  Check(Z_FillBitmap(bitmap.Handle(), kWhite));
  return bitmap;
}

// The workbook is loaded before the meter exists, so only the drawing counts against the steps.
// The package is opened again with the joined poll, which makes reading parts while drawing
// subject to the budget and to the host alike.
Status Draw(const WorkbookBuilder& builder, std::uint64_t steps, const AbortPoll& host = {}) {
  const LoadedWorkbook loaded(builder);
  WorkMeter meter(steps);
  const AbortPoll poll(host, meter);
  XlsxPackage package(loaded.file, poll);
  const OwnedEngine utilEngine = CreateMeasuringEngine();
  const auto decode = [](std::span<const std::uint8_t>, ColorOrder) { return MakeBitmap(2); };
  Bitmap page = MakeBitmap(300);
  return StatusOf([&] {
    RenderExcelWorksheet({loaded.workbook, 1, package, *utilEngine, decode, poll}, page, {1, 1});
  });
}

TEST(Hostile, APageThatTakesTooMuchWorkIsRefusedAndNotLeftHalfDrawn) {
  int index = 0;
  for (const auto make : {Ellipses, Scribble, Letters, Pictures, Charts}) {
    // One object must pass under the same budget, which shows that the refusal comes from the
    // number and not from the kind of object.
    EXPECT_EQ(Draw(make(1), kFewSteps), Status::Success) << index;
    EXPECT_EQ(Draw(make(500), kFewSteps), Status::NoMemory) << index++;
  }
}

TEST(Hostile, AnAbortWithinOneObjectIsNotPassedOverWithIt) {
  // Stops at exactly one poll and answers with success from then on. An abort that was swallowed
  // along with the object would therefore end in success and be noticed.
  const auto stopOnce = [](std::uint32_t /*percent*/, void* pollsLeft) {
    return --*static_cast<int*>(pollsLeft) == 0 ? kStop : Z_SUCCESS;
  };
  const auto pollsOf = [&](int count) {
    // Starting from 0, the counter is decremented before the comparison and never meets 0 again,
    // so the host never stops the drawing and the negated rest is the number of polls.
    int pollsLeft = 0;
    // The budget is a thousand times larger here, to keep the meter from ending the drawing before
    // the host does.
    Draw(Scribble(count), 1000 * kFewSteps, {stopOnce, &pollsLeft});
    return -pollsLeft;
  };
  const int pollCount = pollsOf(2000);
  // Both drawings hold a single shape, so the additional polls must come from within it. Without
  // them the loop below would prove nothing about aborts inside an object.
  ASSERT_GT(pollCount, pollsOf(1));
  for (int failingPoll = 1; failingPoll <= pollCount; ++failingPoll) {
    int pollsLeft = failingPoll;
    EXPECT_EQ(Draw(Scribble(2000), 1000 * kFewSteps, {stopOnce, &pollsLeft}), Status{kStop}) << failingPoll;
  }
}

TEST(Hostile, TheHostIsAskedWhileALargePageIsFilled) {
  const auto countPolls = [](std::int32_t side) {
    const LoadedWorkbook loaded(WorkbookBuilder().Sheet(""));
    XlsxPackage package(loaded.file, {});
    const OwnedEngine utilEngine = CreateMeasuringEngine();
    int polls = 0;
    const auto count = [](std::uint32_t /*percent*/, void* counter) -> std::int32_t {
      ++*static_cast<int*>(counter);
      return Z_SUCCESS;
    };
    const AbortPoll poll(count, &polls);
    // The sheet is empty, so the number of polls depends on the side of the page alone.
    Bitmap page = MakeBitmap(side);
    RenderExcelWorksheet({loaded.workbook, 1, package, *utilEngine, {}, poll}, page, {1, 1});
    return polls;
  };
  const std::int32_t side = 4000;
  // One band of a small page, and at least one more for each further band.
  EXPECT_GE(countPolls(side) - countPolls(10), side * side / limits::kPixelsBetweenPolls - 1);
}

/// Whether the page shows a black picture of 1000 pixels a side when its package has `room` bytes left.
bool ShowsPictureInRoom(std::uint64_t room) {
  const LoadedWorkbook loaded(Pictures(1));
  XlsxPackage package(loaded.file, {});
  package.Keep(package.RoomLeft() - room);
  const OwnedEngine utilEngine = CreateMeasuringEngine();
  // The image takes 1000 * 1000 * 3 = 3,000,000 bytes, the kPicture of the test below.
  const auto decode = [](std::span<const std::uint8_t>, ColorOrder) {
    Bitmap black = MakeBitmap(1000);
    Check(Z_FillBitmap(black.Handle(), 0));
    return black;
  };
  Bitmap page = MakeBitmap(300);
  RenderExcelWorksheet({loaded.workbook, 1, package, *utilEngine, decode, {}}, page, {1, 1});
  // With 3 bytes to a pixel, byte 30 belongs to pixel 10. Pixel 10,10 lies within the picture's
  // anchor and stays white unless the picture is drawn.
  return Z_GetBitmapRow(page.Handle(), 10)[30] == 0;
}

TEST(Hostile, APictureThatThePageHasNoRoomForIsLeftOut) {
  constexpr std::uint64_t kPicture = 3'000'000;
  EXPECT_TRUE(ShowsPictureInRoom(4 * kPicture));
  // Room for two copies of the pixels is not enough, but room for four is. The page must still be
  // rendered without an error, as nothing here catches one.
  EXPECT_FALSE(ShowsPictureInRoom(2 * kPicture));
}

/// With all of the package's memory taken but 100 KB.
Status LoadInLittleRoom(const WorkbookBuilder& builder) {
  const File file = MakeFile(builder.Build());
  XlsxPackage package(file, {});
  package.Keep(limits::ForFile(limits::kKeptBytesPerFileByte, file.Size()) - 100'000);
  TraceEngine utilEngine;
  return StatusOf([&] { ParseWorkbook(package, {}, utilEngine, {}); });
}

TEST(Hostile, WhatIsKeptOfStreamedAndRepeatedMarkupCountsAsMemory) {
  // The cells repeat one address in rows that repeat one number, so a count of distinct cells
  // would see a single one. A count of 10,000 gives 500 rows of 20.
  const auto cells = [](int count) {
    const std::string row = "<row r='1'>" + Times(20, "<c r='A1'/>") + "</row>";
    return WorkbookBuilder().Sheet("<sheetData>" + Times(count / 20, row) + "</sheetData>");
  };
  const auto strings = [](int count) {
    return WorkbookBuilder().Sheet("").SharedStrings(Times(count, "<si/>"));
  };
  const auto areas = [](int count) {
    return WorkbookBuilder().Sheet("<conditionalFormatting sqref='" + Times(count, "A1 ") + "'/>");
  };
  // The lambdas have different types, and std::function lets one loop run them. With 100,000 bytes
  // left, 10,000 items are refused once they take more than 10 bytes each.
  const std::function<WorkbookBuilder(int)> makers[] = {cells, strings, areas};
  for (const auto& make : makers) {
    EXPECT_EQ(LoadInLittleRoom(make(100)), Status::Success) << &make - makers;
    EXPECT_EQ(LoadInLittleRoom(make(10'000)), Status::NoMemory) << &make - makers;
  }
}

}  // namespace
}  // namespace XlsxMultiplatform::testing
