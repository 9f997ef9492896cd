/*
 * Draws one page of a workbook for a host's load request, straight into the host's engine when it
 * gives one, otherwise into a bitmap whose rows go to the host's callback. The request is checked
 * while LoadRequest is built; serving it then takes the workbook from the cache record or parses
 * the file, and both ways meet in Draw. Rows are handed over only after the whole page is
 * rendered, so a failure while rendering delivers none.
 */
#include "filter/page_request.h"

#include "base/limits.h"
#include "draw/bitmap.h"
#include "draw/engine.h"
#include "filter/filter_data.h"
#include "filter/options.h"
#include "filter/request.h"
#include "render/page_renderer.h"

namespace XlsxMultiplatform {
namespace {

// A null `decode` fails only when a picture is decoded, so a page without pictures can do without
// the callback.
ImageDecoder MakeImageDecoder(LoadFromMemoryCallback decode) {
  return [decode](std::span<const std::uint8_t> file, ColorOrder order) {
    constexpr std::int32_t kOwnDepth = 0;
    Bitmap image;
    const Status status{Required(decode)(file.data(), image.Handle(), sizeof(_BITMAPHANDLE), kOwnDepth,
                                         static_cast<std::int32_t>(order), file.size(), nullptr, nullptr)};
    // From a decoder, "no memory" is also its word on an image that claims too many pixels.
    if (status != Status::Success) throw Failure(status);
    if (!image.HasPixels()) throw Failure(Status::NoBitmap);
    return image;
  };
}

/// The bitmap that the page is drawn into: of the host's size, or of its maximum when that is smaller both
/// ways. It is counted before the pictures, which get what it leaves of the room; a bitmap larger than the
/// room is the host's choice and leaves them none.
Bitmap AllocateOutput(const _LOADDISPATCH& request, bool isPaged, XlsxPackage& package) {
  const _BITMAPHANDLE& host = *request.pBitmap;
  const auto reduces = [](std::int64_t maximum, std::int64_t size) { return maximum > 0 && maximum < size; };
  // A maximum of 0 sets no limit, and one way alone does not reduce: for a host size of 800 by
  // 600, maxima of 400 and 300 give 400 by 300, but 400 and 0 leave 800 by 600.
  const bool isReduced = reduces(request.uMaxWidth, host.Width) && reduces(request.uMaxHeight, host.Height);
  const std::int32_t width = isReduced ? static_cast<std::int32_t>(request.uMaxWidth) : host.Width;
  const std::int32_t height = isReduced ? static_cast<std::int32_t>(request.uMaxHeight) : host.Height;
  if (!isPaged && std::int64_t{width} * height >= limits::kMaxUnpagedBitmapPixels) {
    throw Failure(Status::NoMemory);
  }
  Bitmap output;
  Check(Z_AllocBitmapPixels(output.Handle(), width, height, kPageBitsPerPixel));
  // Counted from the allocated line length rather than from width times depth, so that any padding
  // of a line is included.
  const std::uint64_t bytes = std::uint64_t{output.Handle()->BytesPerLine} * output.Height();
  package.Keep(std::min(bytes, package.RoomLeft()));
  output.Handle()->XResolution = host.XResolution;
  output.Handle()->YResolution = host.YResolution;
  return output;
}

/// What a page may keep after its workbook's load.
std::uint64_t PageRoom(const File& file, const Xlsx& workbook) {
  const std::uint64_t room = limits::ForFile(limits::kRequestBytesPerFileByte, file.Size());
  // Capped before subtracting because the numbers are unsigned: a workbook that kept more than the
  // room leaves 0, not a huge number.
  return room - std::min(room, workbook.keptBytes);
}

/// Empty when the page went to an engine of the host's.
std::optional<Bitmap> GetXlsxImage(const _LOADDISPATCH& request, const PageRequest& page) {
  if (request.pDrawEngine) {
    RenderExcelWorksheet(page, *request.pDrawEngine);
    return std::nullopt;
  }
  Bitmap output = AllocateOutput(request, page.workbook.Options.IsPaged(), page.package);
  const Z_RECTD area = output.Area();
  // The scale makes up for a reduced bitmap: 400 pixels for a host width of 800 give 0.5.
  RenderExcelWorksheet(page, output,
                       {area.width / request.pBitmap->Width, area.height / request.pBitmap->Height});
  return output;
}

void DeliverRows(const _LOADDISPATCH& request, Bitmap& output, const AbortPoll& poll) {
  // The added 1 keeps the divisor below from being 0 when a row is wider than kPixelsBetweenPolls;
  // each row is then followed by a poll.
  const auto rowsBetweenPolls = static_cast<std::int32_t>(limits::kPixelsBetweenPolls / output.Width() + 1);
  const std::int32_t height = output.Height();
  for (std::int32_t row = 0; row < height; ++row) {
    const std::uint32_t flags =
        ZFX_ROW_WHOLE_PASS | (row == 0 ? ZFX_ROW_FIRST : 0) | (row == height - 1 ? ZFX_ROW_LAST : 0);
    Check(request.pfnReadRow(request.pFileInfo, output.Handle(), Z_GetBitmapRow(output.Handle(), row), flags,
                             row, 1, request.pReadRowUserData));
    if ((row + 1) % rowsBetweenPolls == 0) poll.CheckTimeout();
  }
}

class LoadRequest {
 public:
  // The initialisers run before the checks in the body, so a page number below 1 is already
  // corrected in the host's records when the bitmap is refused.
  explicit LoadRequest(_LOADDISPATCH& request)
      : m_request(request),
        m_pageNumber(TakePageNumber(Required(request.pLoadFileOption), request.pFileInfo)),
        m_page(NormalizeRasterizeOptions(request.RasterizeDocOptions, request.pfnUnitConvert)),
        m_poll(MakeAbortPoll(request.pDispatchExtra)) {
    const _BITMAPHANDLE& bitmap = Required(request.pBitmap);
    const bool hasOutput = request.pDrawEngine || request.pfnReadRow;
    if (!hasOutput || bitmap.Width <= 0 || bitmap.Height <= 0) throw Failure(Status::InvalidArgument);
  }

  void Serve() const {
    m_poll.CheckTimeout();
    MYDATA* const record = GetFilterData(m_request.pFilterData);
    if (!record || !ServeFromCache(*record)) ServeFromFile();
    m_poll.CheckTimeout();
  }

 private:
  bool ServeFromCache(MYDATA& record) const {
    // Held until drawing ends, because Draw works on a workbook that belongs to the record.
    const ReaderWriterLockHolder reading(record.lock, ReaderWriterLockHolder::Access::Read);
    if (!record.parse || !CompareRasterizeOptions(record.parse->pageOptions, m_request.RasterizeDocOptions)) {
      return false;
    }
    Draw(record.parse->workbook, record.source.Open(m_request.pszFileName));
    return true;
  }

  void ServeFromFile() const {
    const PackageSource source(
        OpenDocument(m_request.pszFileName, Status::FileNotFound),
        {m_request.pszFileName, m_request.pPasswordOptions, m_request.pFilterData, nullptr, m_poll});
    const File file = source.Open(m_request.pszFileName);
    Draw(LoadWorkbook(file, MakeRenderOptions(m_page, m_request.uZozFlags), m_poll), file);
  }

  void Draw(const Xlsx& workbook, const File& file) const {
    std::optional<Bitmap> output = FailingAs(Status::InvalidFile, [&] {
      // Each local is destroyed before those it was built from, the package before the poll and
      // the poll before the meter; keep this order.
      WorkMeter meter = MakeWorkMeter(file);
      const AbortPoll poll(m_poll, meter);
      XlsxPackage package(file, poll, workbook.entries, PageRoom(file, workbook));
      const OwnedEngine utilEngine = CreateMeasuringEngine();
      return GetXlsxImage(m_request, {workbook, m_pageNumber, package, *utilEngine,
                                      MakeImageDecoder(m_request.pfnLoadFromMemory), poll});
    });
    // Runs outside FailingAs and with the plain poll, as the metered one ended with the lambda.
    // There is no output when the host's engine drew the page.
    if (output) DeliverRows(m_request, *output, m_poll);
  }

  const _LOADDISPATCH& m_request;
  std::int32_t m_pageNumber;
  _RASTERIZEDOCOPTIONS m_page;  ///< normalised
  AbortPoll m_poll;
};

}  // namespace

void XlsxLoadNative(_LOADDISPATCH& request) { LoadRequest(request).Serve(); }

}  // namespace XlsxMultiplatform
