/*
 * Draws pages through a FakeHost, either as rows handed to a callback or as calls on a drawing
 * engine, and checks pixels, row flags or the engine's trace. Load can use a parse that an earlier
 * Info left in the slot, or parse the file for itself, and several tests compare the two ways. A
 * request carries its own bitmap size, which the Sized edit replaces where a test needs another
 * one.
 */
#include <gmock/gmock.h>

#include "filter/every_layer_host.h"
#include "support/colored_sheets.h"
#include "support/trace_engine.h"

namespace XlsxMultiplatform::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

constexpr std::uint32_t kWhite = 0xFFFFFF;

// Returns an edit that replaces the whole bitmap record, so fields not named here go back to their
// defaults. The two resolutions differ so that a mix-up would show. A maximum of 0 sets no limit.
FakeHost::Edit<_LOADDISPATCH> Sized(int width, int height, std::uint32_t maxWidth = 0,
                                    std::uint32_t maxHeight = 0) {
  // Captures by value, because the edit runs after this function has returned.
  return [=](_LOADDISPATCH& request) {
    *request.pBitmap = {.Width = width, .Height = height, .XResolution = 72, .YResolution = 144};
    request.uMaxWidth = maxWidth;
    request.uMaxHeight = maxHeight;
  };
}

TEST(Page, IsTheSameWithAndWithoutACachedParse) {
  FakeHost cached(ColoredSheets().Build());
  FakeHost uncached(cached.file.bytes);
  ASSERT_EQ(cached.Info().status, Z_SUCCESS);
  cached.file.readCount = 0;
  // Pages are held within 1 to 3, so 0 draws the first sheet and 9 the last.
  for (const auto& [page, sheet] : {std::pair(0, 0), {1, 0}, {2, 1}, {3, 2}, {9, 2}}) {
    const PageAnswer answer = cached.Load(page);
    EXPECT_EQ(answer.ColorAt(5, 5), kSheetColors[sheet]) << page;
    EXPECT_EQ(answer.pixels, uncached.Load(page).pixels) << page;
  }
  // Info has done the parsing, so five loads read nothing from the file.
  EXPECT_EQ(cached.file.readCount, 0);
  // Load on its own never fills the slot; only Info does that here.
  EXPECT_EQ(uncached.slot.pData, nullptr);
}

TEST(Page, TakesTheFlagsOfACachedParseOnlyWhenThePageOptionsAreEqual) {
  FakeHost host(ColoredSheets().Build());
  const PageAnswer plain = host.Load();
  host.flags = ZOZ_GRID_LINES;
  const PageAnswer ruled = host.Load();
  ASSERT_NE(ruled.pixels, plain.pixels);

  // Puts a parse with grid lines into the slot. The loads before it had no record to use and
  // followed their own flags.
  host.Info();
  host.flags = 0;
  // The page options still match, so the cached parse is used and its grid lines win over the
  // flags of 0.
  EXPECT_EQ(host.Load().pixels, ruled.pixels);
  // Other page options rule the cached parse out, so this request follows its own flags. It also
  // leaves the record as it was, which the next line shows.
  EXPECT_EQ(host.Load(1, [](auto& request) { request.RasterizeDocOptions.uXResolution = 96; }).pixels,
            plain.pixels);
  EXPECT_EQ(host.Load().pixels, ruled.pixels);
}

TEST(Page, ArrivesRowByRowUntilTheHostStops) {
  FakeHost host(ColoredSheets().Build());
  const PageAnswer answer = host.Load(1, Sized(10, 3));
  // The value 3 is common to the rows, the first adds 4 and the last adds 8. A single row is both,
  // which gives 3 + 4 + 8 = 15.
  EXPECT_THAT(answer.rowFlags, ElementsAre(7, 3, 11));
  EXPECT_EQ(std::pair(answer.bitmap.XResolution, answer.bitmap.YResolution), std::pair(72, 144));
  EXPECT_THAT(host.Load(1, Sized(10, 1)).rowFlags, ElementsAre(15));

  // Row 5 is the first to be refused. It has been delivered by then, so six rows are counted, and
  // the callback's 0 becomes the status of the load.
  host.onRow = [](std::uint32_t row) { return row < 5 ? Z_SUCCESS : 0; };
  const PageAnswer stopped = host.Load();
  EXPECT_EQ(stopped.status, 0);
  EXPECT_EQ(stopped.rowFlags.size(), 6U);
}

TEST(Page, IsShrunkOnlyWhenBothMaximaAreSmaller) {
  FakeHost host(ColoredSheets().Build());
  const PageAnswer shrunk = host.Load(1, Sized(200, 300, 100, 100));
  // The result takes both maxima as they are and does not keep the 2:3 shape of the request.
  EXPECT_EQ(std::pair(shrunk.bitmap.Width, shrunk.bitmap.Height), std::pair(100, 100));
  // The width is halved, so 25 and 45 stand for 50 and 90 of the original 200 columns; the
  // coloured cell ends between them.
  EXPECT_EQ(shrunk.ColorAt(25, 3), kSheetColors[0]);
  EXPECT_EQ(shrunk.ColorAt(45, 3), kWhite);
  // Each pair fails the condition in one direction: 0 is no maximum, 300 and UINT32_MAX are larger
  // than 200, and 200 is equal but not smaller.
  for (const auto& [width, height] : {std::pair(100U, 0U), {300, 100}, {200, 100}, {UINT32_MAX, 100}}) {
    const PageAnswer whole = host.Load(1, Sized(200, 300, width, height));
    EXPECT_EQ(std::pair(whole.bitmap.Width, whole.bitmap.Height), std::pair(200, 300));
  }
}

TEST(Page, LiesInsideItsMargins) {
  FakeHost host(ColoredSheets().Build());
  host.flags = ZOZ_PAGED | ZOZ_MARGINS;
  host.pageOptions.dLeftMargin = 1;
  host.pageOptions.dTopMargin = 0.5;
  const PageAnswer answer = host.Load();
  // At 96 pixels per inch the margins are 96 pixels on the left and 48 at the top. The points lie
  // two pixels to either side of those edges.
  EXPECT_EQ(answer.ColorAt(98, 50), kSheetColors[0]);
  EXPECT_EQ(answer.ColorAt(94, 50), kWhite);
  EXPECT_EQ(answer.ColorAt(98, 46), kWhite);
}

TEST(Page, GoesToAnEngineOfTheHostsInsteadOfRows) {
  FakeHost host(ColoredSheets().Build());
  TraceEngine engine;
  const PageAnswer answer = host.Load(3, [&](auto& request) {
    // As rows this size is refused with Z_ERROR_NO_MEMORY, as a test below shows. With an engine
    // it must pass, and no row is delivered.
    Sized(20'000, 8'000)(request);
    request.pDrawEngine = &engine;
  });
  EXPECT_EQ(answer.status, Z_SUCCESS);
  EXPECT_TRUE(answer.rowFlags.empty());
  EXPECT_THAT(engine.Lines("text"), ElementsAre(StartsWith(R"(text "3")")));
  // Whatever the drawing created on the engine has been released again by the time Load returns.
  EXPECT_EQ(engine.LiveObjects(), 0U);
}

TEST(Page, ReachesAnEngineOfTheHostsWithEveryLayer) {
  // Pairs a layer with a piece of trace that stands for it. The colours and texts are those of the
  // sample document, so a change there needs one here.
  const std::pair<const char*, const char*> layers[] = {
      {"background picture", "image 64x64"},
      {"grid lines", "pen(#C0C0C0"},
      {"table", "brush(#4F81BD)"},
      {"cell fill", "brush(#FFFF00)"},
      {"rule", "brush(#FF00FF)"},
      {"data bar", "brush(#00FF00)"},
      {"icon", "image 16x16"},
      {"formula", "\"1,234.50\""},
      {"shape", "brush(#FF8000)"},
      {"text of a shape", "\"shape\""},
      {"group", "pen(#008080"},
      {"picture", "image 48x"},
      {"chart", "\"June\""},
      {"slicer", "brush(#00FFFF)"},
      {"control", "\"control\""},
  };
  TraceEngine engine;
  // The host is a temporary that is gone after this statement; the engine outlives it and keeps
  // the trace.
  ASSERT_EQ(EveryLayerHost().Load(1, [&](auto& request) { request.pDrawEngine = &engine; }).status,
            Z_SUCCESS);
  for (const auto& [layer, trace] : layers) EXPECT_THAT(engine.Text(), HasSubstr(trace)) << layer;
}

TEST(Page, RefusesWhatItCannotDraw) {
  const std::pair<FakeHost::Edit<_LOADDISPATCH>, std::int32_t> cases[] = {
      {[](auto& request) { request.pszFileName = nullptr; }, Z_ERROR_INVALID_ARGUMENT},
      {[](auto& request) { request.pBitmap = nullptr; }, Z_ERROR_INVALID_ARGUMENT},
      {[](auto& request) { request.pfnReadRow = nullptr; }, Z_ERROR_INVALID_ARGUMENT},
      {[](auto& request) { request.pLoadFileOption = nullptr; }, Z_ERROR_INVALID_ARGUMENT},
      {[](auto& request) { request.pfnUnitConvert = nullptr; }, Z_ERROR_INVALID_ARGUMENT},
      {Sized(0, 100), Z_ERROR_INVALID_ARGUMENT},
      {Sized(20'000, 8'000), Z_ERROR_NO_MEMORY},
  };
  FakeHost host(ColoredSheets().Build());
  for (const auto& [edit, status] : cases) EXPECT_EQ(host.Load(1, edit).status, status);
  host.flags = ZOZ_PAGED;
  // Three bytes per pixel make about 1.4e19 bytes, more than a signed 64-bit number holds, so the
  // size must be refused without wrapping round.
  EXPECT_EQ(host.Load(1, Sized(INT32_MAX, INT32_MAX)).status, Z_ERROR_NO_MEMORY);
}

TEST(Page, OfASheetAsLargeAsTheGridIsDrawnAsFarAsTheHostAsks) {
  // Style 1 leads to the second cell format and from there to the third fill, which is solid red.
  constexpr std::string_view kRedA1 = R"(<row r="1"><c r="A1" s="1"/></row>)";
  // XFD1048576 is the last cell a worksheet can have, so the first sheet's used range spans the
  // whole grid, though only two cells exist. The second sheet is the same without that cell.
  FakeHost host(
      WorkbookBuilder()
          .Sheet(fmt::format(R"(<sheetData>{}<row r="1048576"><c r="XFD1048576"><v>1</v></c></row>)"
                             "</sheetData>",
                             kRedA1))
          .Sheet(fmt::format("<sheetData>{}</sheetData>", kRedA1))
          .Styles(R"(<fonts><font><sz val="11"/><name val="Calibri"/></font></fonts><fills><fill/>)"
                  R"(<fill/><fill><patternFill patternType="solid"><fgColor rgb="FFFF0000"/>)"
                  R"(</patternFill></fill></fills><cellXfs><xf/><xf fillId="2" applyFill="1"/></cellXfs>)")
          .Build());
  const InfoAnswer info = host.Info();
  ASSERT_EQ(info.status, Z_SUCCESS);
  EXPECT_EQ(info.info.TotalPages, 2);
  EXPECT_EQ(host.Load(1).ColorAt(5, 5), kSheetColors[0]);
  EXPECT_EQ(host.Load(2).ColorAt(5, 5), kSheetColors[0]);
  // The reported size of the full grid is too large for a bitmap. The loads above work because
  // they ask for less.
  EXPECT_EQ(host.Load(1, Sized(info.info.Width, info.info.Height)).status, Z_ERROR_NO_MEMORY);

  // Fitting the full grid into 2 x 2 inches keeps the bitmap small, and the load must then
  // succeed.
  host.pageOptions = {.uStructSize = sizeof(_RASTERIZEDOCOPTIONS),
                      .dPageWidth = 2,
                      .dPageHeight = 2,
                      .uUnit = RASTERIZEDOC_UNIT_INCH,
                      .uSizeMode = RASTERIZEDOC_SIZEMODE_FIT};
  EXPECT_EQ(host.Load(1).status, Z_SUCCESS);
}

TEST(Page, TellsAMissingFileFromOneThatHasGone) {
  FakeHost host(ColoredSheets().Build());
  host.Info();
  host.file.canBeOpened = false;
  // A cached parse needs no reads, yet the file must still open. The status tells the cases apart:
  // one with the slot's record, another without a slot.
  EXPECT_EQ(host.Load().status, Z_ERROR_FILE_OPEN);
  EXPECT_EQ(host.Load(1, [](auto& request) { request.pFilterData = nullptr; }).status,
            ZFX_ERROR_FILE_NOT_FOUND);
}

}  // namespace
}  // namespace XlsxMultiplatform::testing
