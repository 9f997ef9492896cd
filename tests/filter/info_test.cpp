/*
 * Sends info requests through a FakeHost and compares the status and the file record that come
 * back. A request may take an edit that changes it just before it is sent, which is how the null
 * pointers, short records and foreign slots get in. The host's flags, page options, file bytes and
 * slot last from one request to the next, so the order of the calls within a test matters. The
 * Slot tests follow the parsed record that a request leaves in the host's slot, and the Exports
 * test looks at what happens to exceptions thrown by a callback.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "support/colored_sheets.h"
#include "support/fake_host.h"

namespace XlsxMultiplatform::testing {
namespace {

constexpr std::uint32_t kInch = RASTERIZEDOC_UNIT_INCH;
constexpr std::uint32_t kPixel = 0;

// A failed answer becomes its bare status number, so one string comparison covers both outcomes:
// "-13" in a table below is a status, not a size.
std::string Summary(const InfoAnswer& answer) {
  if (answer.status != Z_SUCCESS) return std::to_string(answer.status);
  const _FILEINFO& info = answer.info;
  return fmt::format("{}/{} {}x{} at {}", info.PageNumber, info.TotalPages, info.Width, info.Height,
                     info.XResolution);
}

TEST(Info, FillsTheHostsRecordAsFarAsItReaches) {
  FakeHost host(ColoredSheets().Build());
  const _FILEINFO info = host.Info(2).info;
  EXPECT_EQ(info.Format, ZFX_FORMAT_XLSX);
  EXPECT_EQ(info.BitsPerPixel, 24);
  // 8.5 x 11 inches at 96 pixels per inch is 816 x 1056, with 3 bytes per pixel. The unary plus
  // hands over a copy of the value instead of a reference to the field.
  EXPECT_EQ(+info.SizeMem, 816U * 3 * 1056);
  EXPECT_EQ(info.ViewPerspective + info.bIsDocFile + info.uDocUnit, 3U);
  EXPECT_EQ(std::pair(+info.dDocPageWidth, +info.dDocPageHeight), std::pair(8.5, 11.0));

  // In the 32-bit layout these are the offsets of bIsDocFile and dDocPageWidth, so the record ends
  // just before one or the other.
  for (const std::uint32_t size : {2188, 2192}) {
    const InfoAnswer shortened = host.Info(2, [&](auto& request) { request.pFileInfo->uStructSize = size; });
    EXPECT_EQ(Summary(shortened), "2/3 816x1056 at 96");
    // This field lies beyond both sizes and must stay untouched, while the fields in the summary
    // are still filled.
    EXPECT_EQ(+shortened.info.dDocPageHeight, 0);
  }
}

TEST(Info, HoldsThePageNumberWithinTheWorkbook) {
  FakeHost host(
      ColoredSheets().Sheet(R"(<sheetData><row r="100"><c r="A100"><v>1</v></c></row></sheetData>)").Build());
  // Numbers below 1 are held to the first page and numbers above 4 to the last.
  EXPECT_EQ(Summary(host.Info(-4)), "1/4 816x1056 at 96");
  // Row 100 lies below the end of an 11-inch page, and without ZOZ_PAGED the page grows to reach
  // it.
  EXPECT_GT(host.Info(4).info.Height, 1056);
  EXPECT_EQ(Summary(host.Info(9)), Summary(host.Info(4)));
  // The page number is held to 4 here too, but the size is the plain 816x1056 and not the taller
  // one that 9 gets.
  EXPECT_EQ(Summary(host.Info(32000)), "4/4 816x1056 at 96");

  // The option record is also an output: the 0 comes back as 1.
  _LOADFILEOPTION option{.PageNumber = 0};
  host.Info(1, [&](auto& request) { request.pLoadFileOption = &option; });
  EXPECT_EQ(option.PageNumber, 1);
}

TEST(Info, SizesPagesByTheHostsOptions) {
  constexpr std::uint32_t kMargins = ZOZ_PAGED | ZOZ_MARGINS;
  // A page of 0 x 0 takes 8.5 x 11 inches, and of two resolutions the larger counts: 8.5 * 300 =
  // 2550. With no resolution it is 96, so 4 inches give 384. Margins lie inside the page and leave
  // its size alone, but they must leave room: 5 + 4 exceeds 8.5, and 1.5 + 1.5 uses up all of 3.
  // The row with -4 and margins of -3 would leave a positive width, -4 + 6 = 2, and is refused all
  // the same.
  const struct {
    std::uint32_t flags;
    // After the structure size come width and height, the left, top, right and bottom margins, the
    // unit, both resolutions and the size mode.
    _RASTERIZEDOCOPTIONS options;
    std::string_view summary;
  } cases[] = {
      {0, {68, 0, 0, 0, 0, 0, 0, kInch, 150, 300, 0}, "1/3 2550x3300 at 300"},
      {0, {68, 4, 3, 0, 0, 0, 0, kInch, 0, 0, RASTERIZEDOC_SIZEMODE_FIT}, "1/3 384x288 at 96"},
      {0, {68, 400, 300, 0, 0, 0, 0, kPixel, 100, 100, 7}, "1/3 400x300 at 100"},
      {ZOZ_PAGED, {68, 4, 3, 1, 1, 1, 1, kInch, 100, 0, 1}, "1/3 400x300 at 100"},
      {kMargins, {68, 4, 3, 1, 0.5, 0.25, 0, kInch, 100, 0, 1}, "1/3 400x300 at 100"},
      {0, {68, 0, 0, 5, 0, 4, 0, kInch, 0, 0, 0}, "-13"},
      {kMargins, {68, 4, 3, 0, 1.5, 0, 1.5, kInch, 0, 0, 1}, "-13"},
      {0, {68, NAN, 3, 0, 0, 0, 0, kInch, 0, 0, 1}, "-13"},
      {0, {68, 4, 1e300, 0, 0, 0, 0, kInch, 0, 0, 1}, "-13"},
      {0, {68, 4, 3, -INFINITY, 0, 0, 0, kInch, 0, 0, 1}, "-13"},
      {0, {68, -4, 3, -3, 0, -3, 0, kInch, 0, 0, 1}, "-13"},
      {0, {68, 0, 0, 0, 0, 0, 0, kInch, UINT32_MAX, 0, 0}, "-13"},
  };
  FakeHost host(ColoredSheets().Build());
  for (const auto& [flags, options, summary] : cases) {
    host.flags = flags;
    host.pageOptions = options;
    EXPECT_EQ(Summary(host.Info()), summary) << "flags " << flags << ", width " << +options.dPageWidth;
  }
}

TEST(Info, CountsPagesByTheFlags) {
  FakeHost host(ColoredSheets(100).Sheet("<sheetData/>", R"(state="hidden")").Build());
  // With this margin in force only 5 of the 11 inches are left for cells, so sheets spill onto
  // more pages.
  host.pageOptions.dTopMargin = 6;
  const auto countWith = [&](std::uint32_t flags) {
    host.flags = flags;
    return host.Info().info.TotalPages;
  };
  EXPECT_EQ(countWith(0), 3);
  EXPECT_EQ(countWith(ZOZ_HIDDEN_SHEETS), 4);
  // Margins alone do not split sheets; they change the count only together with ZOZ_PAGED, as the
  // last line shows.
  EXPECT_EQ(countWith(ZOZ_MARGINS), 3);
  EXPECT_EQ(countWith(ZOZ_PAGED), 4);
  EXPECT_GT(countWith(ZOZ_PAGED | ZOZ_MARGINS), 5);
}

TEST(Info, RefusesBadRequestsAndFilesAndLeavesTheSlotEmpty) {
  const FakeHost::Edit<_INFODISPATCH> omissions[] = {
      [](auto& request) { request.pszFileName = nullptr; },
      [](auto& request) { request.pFileInfo = nullptr; },
      [](auto& request) { request.pLoadFileOption = nullptr; },
      [](auto& request) { request.pfnUnitConvert = nullptr; },
  };
  FakeHost host(ColoredSheets().Build());
  for (const auto& omit : omissions) EXPECT_EQ(host.Info(1, omit).status, Z_ERROR_INVALID_ARGUMENT);
  EXPECT_EQ(host.Info(1, [](auto& request) { request.pszFileName = u"other"; }).status, Z_ERROR_FILE_OPEN);

  // The bare signature ends too early and counts as a read error. The other three can be read but
  // are refused as a format: plain text, a package that does not begin at the first byte, and a
  // package without a workbook.
  const std::pair<std::string, std::int32_t> files[] = {
      {"PK\3\4", Z_ERROR_FILE_READ},
      {"plain text, long enough", Z_ERROR_FILE_FORMAT},
      {"prefix" + host.file.bytes, Z_ERROR_FILE_FORMAT},
      {MakeZip({{"word/document.xml", "<document/>"}}), Z_ERROR_FILE_FORMAT},
  };
  for (const auto& [bytes, status] : files) {
    host.file.bytes = bytes;
    EXPECT_EQ(host.Info().status, status);
  }
  EXPECT_EQ(host.slot.pData, nullptr);
}

TEST(Slot, KeepsOneRecordThatIsParsedAgainOnlyForOtherOptions) {
  FakeHost host(ColoredSheets().Build());
  // The values left in the slot show what a new record does to it: nDataPage takes over
  // nCurrentPage, and uDataSize goes back to 0.
  host.slot = {.nCurrentPage = 7, .uDataSize = 99};
  ASSERT_EQ(host.Info().status, Z_SUCCESS);
  void* const record = host.slot.pData;
  EXPECT_EQ(std::string_view(static_cast<const char*>(record), 4), "xslx");
  EXPECT_EQ(host.slot.nDataPage, 7);
  EXPECT_EQ(host.slot.uDataSize, 0U);

  // Tells whether an info request had to read the file, by setting the read counter to 0 first.
  const auto parses = [&] {
    host.file.readCount = 0;
    EXPECT_EQ(host.Info(2).status, Z_SUCCESS);
    return host.file.readCount > 0;
  };
  // Succeeds but leaves the record and its parse in place, as the next request reads nothing.
  EXPECT_EQ(fltFreeData(record, 1), Z_SUCCESS);
  EXPECT_FALSE(parses());
  host.flags = ZOZ_GRID_LINES;
  EXPECT_TRUE(parses());
  host.pageOptions.uYResolution = 96;
  EXPECT_TRUE(parses());
  EXPECT_FALSE(parses());
  // New parses go into the same record, so the pointer in the slot stays valid across changed
  // options.
  EXPECT_EQ(host.slot.pData, record);
}

TEST(Slot, IsNotNeededAndKeepsWhatIsAnothers) {
  FakeHost host(ColoredSheets().Build());
  EXPECT_EQ(Summary(host.Info(3, [](auto& request) { request.pFilterData = nullptr; })),
            "3/3 816x1056 at 96");

  // This data lacks the "xslx" tag and lies on the stack, so it must be neither replaced nor
  // freed.
  char list[] = "ZMLT";
  host.slot = {.pData = list, .nDataPage = -2};
  EXPECT_EQ(Summary(host.Info(3)), "3/3 816x1056 at 96");
  EXPECT_EQ(host.Load(3).ColorAt(5, 5), kSheetColors[2]);
  EXPECT_EQ(host.slot.pData, list);
  EXPECT_EQ(host.slot.nDataPage, -2);
}

TEST(Exports, AnswerNullRecordsAndForeignExceptionsWithAStatus) {
  EXPECT_EQ(fltInfo(nullptr), Z_ERROR_INVALID_ARGUMENT);
  EXPECT_EQ(fltLoad(nullptr), Z_ERROR_INVALID_ARGUMENT);
  EXPECT_EQ(fltReadFileMetaDataItems(nullptr), Z_ERROR_INVALID_ARGUMENT);

  FakeHost host(ColoredSheets().Build());
  // The same exception ends differently by request: Info answers 0 and Load ZFX_ERROR_UNEXPECTED.
  host.onPoll = []() -> std::int32_t { throw std::runtime_error("before the work"); };
  EXPECT_EQ(host.Info().status, 0);
  EXPECT_EQ(host.Load().status, ZFX_ERROR_UNEXPECTED);
  // Polls succeed until the file has been read three times, so the exception falls into the middle
  // of the parse.
  host.onPoll = [&] { return host.file.readCount < 3 ? Z_SUCCESS : throw std::runtime_error("inside it"); };
  EXPECT_EQ(host.Info().status, Z_ERROR_FILE_FORMAT);
  host.onPoll = []() -> std::int32_t { throw std::bad_alloc(); };
  EXPECT_EQ(host.Load().status, Z_ERROR_NO_MEMORY);
}

}  // namespace
}  // namespace XlsxMultiplatform::testing
