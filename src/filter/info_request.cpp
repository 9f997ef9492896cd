/*
 * Answers what a document's format, page count and page size are, and parses the workbook only
 * when the slot's record cannot tell. An empty slot gets a new record, a matching record answers
 * under a read lock, and a stale one is parsed again under the write lock. With no slot, or one
 * holding other data, the workbook is loaded for this call alone. Each path ends in FillFileInfo.
 */
#include "filter/info_request.h"

#include <algorithm>
#include <cstddef>

#include "base/numbers.h"
#include "filter/filter_data.h"
#include "filter/options.h"
#include "filter/request.h"

namespace XlsxMultiplatform {
namespace {

using Access = ReaderWriterLockHolder::Access;

/// The page number with which hosts ask for the page count. Unless the workbook really has such a page, they
/// get the size of the first.
constexpr std::int32_t kCountPages = 32000;

// In the HostPage layout every page has the host's size, so the page number plays no part.
// Otherwise the margins are added to the page's own size before rounding, so that their fractions
// are not lost one by one.
PageSize SizeOfPage(const Xlsx& workbook, std::int32_t pageNumber) {
  const XlsxOptions& options = workbook.Options;
  if (options.uFlags == PageLayout::HostPage) {
    return {Truncate(options.dPageWidth), Truncate(options.dPageHeight)};
  }
  const _PAGEINFO page = workbook.GetPage(pageNumber).page;
  return {Round(options.dLeftMargin + options.dRightMargin + page.width),
          Round(options.dTopMargin + options.dBottomMargin + page.height)};
}

// Lines are padded to whole 32-bit words: 33 bits take 8 bytes.
std::uint64_t BytesPerLine(std::uint64_t width) { return (kPageBitsPerPixel * width + 31) / 32 * 4; }

class InfoRequest {
 public:
  // Members are initialised in the order of their declaration, and m_pageNumber needs m_info bound
  // before it. Bad input throws here, before the slot is touched.
  explicit InfoRequest(_INFODISPATCH& request)
      : m_request(request),
        m_info(Required(request.pFileInfo)),
        m_pageNumber(TakePageNumber(Required(request.pLoadFileOption), &m_info)),
        m_page(NormalizeRasterizeOptions(request.RasterizeDocOptions, request.pfnUnitConvert)),
        m_poll(MakeAbortPoll(request.pDispatchExtra)) {}

  void Serve() {
    m_poll.CheckTimeout();
    if (IsEmptySlot(m_request.pFilterData)) {
      ServeFromNewRecord();
    } else if (MYDATA* const record = GetFilterData(m_request.pFilterData)) {
      if (!ServeFromCache(*record)) ServeAfterReset(*record);
    } else {
      ServeWithoutRecord();
    }
  }

 private:
  void ServeFromNewRecord() {
    const DocumentAccess access{m_request.pszFileName, m_request.pPasswordOptions, m_request.pFilterData,
                                &m_request, m_poll};
    auto record = std::make_unique<MYDATA>(PackageSource(File::Borrow(m_request.hFile), access));
    // No lock is needed, as no other thread can see the record yet. If this throws, the slot stays
    // empty.
    Refill(*record);
    // The answer is written before the record is handed over: afterwards it belongs to the slot,
    // or is gone if another thread was first.
    FillFileInfo(record->parse->workbook);
    SetFilterData(*m_request.pFilterData, std::move(record));
  }

  bool ServeFromCache(MYDATA& record) {
    const ReaderWriterLockHolder reading(record.lock, Access::Read);
    if (!IsCurrent(record)) return false;
    // Waiting for the lock may have used up the time.
    m_poll.CheckTimeout();
    FillFileInfo(record.parse->workbook);
    return true;
  }

  void ServeAfterReset(MYDATA& record) {
    // Asked from a callback of a request that still reads the record, so its parse has to stay.
    if (record.lock.IsReadByThisThread()) {
      // The write lock would wait for this thread's own read to end, so the workbook is loaded
      // apart from the record and dropped after the answer.
      return FillFileInfo(Load(record.source.Open(m_request.pszFileName)));
    }
    const ReaderWriterLockHolder writing(record.lock, Access::Write);
    // Another thread may have parsed for the same options between the read lock and this one, so
    // the record is checked again.
    if (!IsCurrent(record)) Refill(record);
    FillFileInfo(record.parse->workbook);
  }

  /// A decrypted package belongs to a record, so without one a protected document stays closed.
  void ServeWithoutRecord() {
    if (DetectEncryptedDocument(File::Borrow(m_request.hFile))) throw Failure(Status::InvalidFile);
    FillFileInfo(Load(OpenDocument(m_request.pszFileName, Status::CannotOpen)));
  }

  // The host's raw options are compared, not the normalised ones, so the same page given in
  // another unit counts as a change.
  bool IsCurrent(const MYDATA& record) const {
    return record.parse && record.parse->flags == m_request.uZozFlags &&
           CompareRasterizeOptions(record.parse->pageOptions, m_request.RasterizeDocOptions);
  }

  /// The old parse goes first, so that the two never share the memory.
  void Refill(MYDATA& record) const {
    // If the load throws, the parse stays empty, IsCurrent is false, and the next request tries
    // again.
    record.parse.reset();
    record.parse = CachedParse{m_request.uZozFlags, m_request.RasterizeDocOptions,
                               Load(record.source.Open(m_request.pszFileName))};
  }

  Xlsx Load(const File& package) const {
    return LoadWorkbook(package, MakeRenderOptions(m_page, m_request.uZozFlags), m_poll);
  }

  void FillFileInfo(const Xlsx& workbook) {
    // For 32000 in a workbook of 12 pages, the size is that of page 1 while PageNumber is reported
    // as 12.
    const bool onlyCounts = m_pageNumber == kCountPages && workbook.totalPageCount < kCountPages;
    const PageSize size = SizeOfPage(workbook, onlyCounts ? 1 : m_pageNumber);
    m_info.Format = static_cast<std::int32_t>(workbook.format);
    m_info.Width = size.width;
    m_info.Height = size.height;
    m_info.BitsPerPixel = kPageBitsPerPixel;
    m_info.SizeMem = BytesPerLine(size.width) * size.height;
    m_info.ViewPerspective = 1;
    m_info.PageNumber = std::min(m_pageNumber, workbook.totalPageCount);
    m_info.TotalPages = workbook.totalPageCount;
    m_info.XResolution = static_cast<std::int32_t>(m_page.uXResolution);
    m_info.YResolution = static_cast<std::int32_t>(m_page.uYResolution);
    // The caller states how long its structure is. A shorter one ends before these fields, and
    // writing them would overrun its memory.
    if (m_info.uStructSize < offsetof(_FILEINFO, uDocUnit) + sizeof m_info.uDocUnit) return;
    m_info.bIsDocFile = 1;
    m_info.dDocPageWidth = m_page.dPageWidth;
    m_info.dDocPageHeight = m_page.dPageHeight;
    m_info.uDocUnit = RASTERIZEDOC_UNIT_INCH;
  }

  _INFODISPATCH& m_request;
  _FILEINFO& m_info;
  std::int32_t m_pageNumber;
  _RASTERIZEDOCOPTIONS m_page;  ///< normalised
  AbortPoll m_poll;
};

}  // namespace

void XlsxInfoNative(_INFODISPATCH& request) { InfoRequest(request).Serve(); }

}  // namespace XlsxMultiplatform
