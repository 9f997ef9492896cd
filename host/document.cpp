/*
 * Turns each question about a workbook into one request block for the filter, and each failing
 * status into an exception. The requests share the file name, the passwords and m_slot, in which
 * the filter keeps its data between calls until the destructor frees it. Draw and ChosenPages both
 * begin with Info, which gives the page's size and the page count. During a load the rows come
 * back through RowDelivery, while Poll tells the filter whether to go on.
 */
#include "document.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>

#include "decode/decode.h"
#include "error.h"
#include "text.h"

namespace zfx {
namespace {

/// zfx gives every length in inches.
double KeepInches(double value, std::int32_t /*isHorizontal*/, std::uint32_t /*fromResolution*/,
                  std::uint32_t /*fromUnit*/, std::uint32_t /*toResolution*/, std::int32_t /*toUnit*/) {
  return value;
}

std::u16string WideName(const std::string& file) {
  std::optional<std::u16string> name = ToUtf16(file);
  if (!name) throw RequestError(file, Z_ERROR_FILE_OPEN, ": its name is not UTF-8");
  return std::move(*name);
}

// Only a clean answer that nothing exists there gives "not found". If the check itself fails, as
// in a directory that may not be searched, the file counts as one that cannot be opened.
Z_HFILE Open(const std::string& file, const std::u16string& name) {
  const Z_HFILE handle = Z_RedirectedOpen(name.c_str(), Z_OPEN_READ, Z_PERMISSION_READ);
  if (handle != Z_INVALID_HFILE) return handle;
  std::error_code error;
  if (std::filesystem::exists(file, error) || error) throw RequestError(file, Z_ERROR_FILE_OPEN);
  throw RequestError(file, ZFX_ERROR_FILE_NOT_FOUND);
}

// RequestError has no words for this status and would blame the input, so the error is built here
// with the Usage code.
Error BadPageOptions(std::string_view file) {
  return {ExitCode::Usage,
          fmt::format("{}: the page is too large, or has no room inside its margins (status {})", file,
                      +Z_ERROR_INVALID_ARGUMENT)};
}

/// The items block with the array that it points to.
struct ItemStore : _METADATAITEMS {
  // The filter calls this with the number of items it is about to write. pItems is set again each
  // time because resize may move the array. The downcast holds only because Properties passes an
  // ItemStore as the block.
  static std::int32_t MakeRoom(_METADATAITEMS* block, std::uint32_t count) noexcept try {
    auto& store = static_cast<ItemStore&>(*block);
    store.items.resize(count);
    store.pItems = store.items.data();
    return Z_SUCCESS;
  } catch (const std::bad_alloc&) {
    return Z_ERROR_NO_MEMORY;
  }

  std::vector<_METADATAITEM> items;
};

/// Carries a reader into the row callback, and its exception around the filter's frames.
struct RowDelivery {
  static std::int32_t ReadRow(_FILEINFO* /*info*/, _BITMAPHANDLE* page, std::uint8_t* row,
                              std::uint32_t /*flags*/, std::uint32_t /*rowIndex*/, std::uint32_t /*rowCount*/,
                              void* userData) noexcept {
    auto& delivery = *static_cast<RowDelivery*>(userData);
    try {
      // The span covers the pixels without the padding of a bitmap row: 100 pixels of 24 bits give
      // 300 bytes. The cast comes first so that the product is not computed in 32 bits.
      delivery.readRow(*page, {row, static_cast<std::size_t>(page->Width) * page->BitsPerPixel / 8});
      return Z_SUCCESS;
    } catch (...) {
      delivery.failure = std::current_exception();
      return 0;
    }
  }

  const RowReader& readRow;
  std::exception_ptr failure;
};

}  // namespace

// Members are initialized in the order of their declaration: Open needs m_name, and the handle
// comes last so that a bad name or password file throws before there is anything to close.
Document::Document(const Settings& settings)
    : m_settings(settings),
      m_name(WideName(settings.file)),
      m_passwords(settings.passwordFile),
      m_file(Open(settings.file, m_name)) {}

Document::~Document() {
  fltFreeData(m_slot.pData, 0);
  Z_FreeCallbackString(m_slot.pszPassword);
  Z_RedirectedClose(m_file);
}

std::vector<Property> Document::Properties() {
  ItemStore store{};
  _METADATADISPATCH request{.pszFileName = m_name.c_str(),
                            .pItems = &store,
                            .pfnItems = ItemStore::MakeRoom,
                            .pFilterData = &m_slot,
                            .pPasswordOptions = m_passwords.Options()};
  Check(fltReadFileMetaDataItems(&request));
  std::vector<Property> properties;
  // The items live in the local store, so their text is converted into strings of its own before
  // the store goes.
  for (const _METADATAITEM& item : store.items) {
    properties.push_back({ToUtf8(item.szKey), ToUtf8(item.szValue)});
  }
  return properties;
}

_FILEINFO Document::Info(std::int32_t page) {
  _FILEINFO info{.uStructSize = sizeof info};
  _LOADFILEOPTION option{.PageNumber = page};
  _INFODISPATCH request{.pszFileName = m_name.c_str(),
                        .hFile = m_file,
                        .pFileInfo = &info,
                        .pFilterData = &m_slot,
                        .pLoadFileOption = &option,
                        .uZozFlags = m_settings.flags,
                        .RasterizeDocOptions = m_settings.pageOptions,
                        .pfnUnitConvert = KeepInches,
                        .pDispatchExtra = &m_extra,
                        .pPasswordOptions = m_passwords.Options()};
  const std::int32_t status = fltInfo(&request);
  // The request is complete, so only the user's page options can be at fault.
  if (status == Z_ERROR_INVALID_ARGUMENT) throw BadPageOptions(m_settings.file);
  // ZFX_ERROR_DECRYPTION only says that decryption failed. The detail takes its place, so that
  // Check can find the words and exit code for the precise cause.
  Check(status == ZFX_ERROR_DECRYPTION ? request.nErrorDetail : status);
  return info;
}

PageList Document::ChosenPages() {
  // Asking for page 1 serves to learn the page count. With no ranges in the settings, a count of 5
  // gives the single range 1 to 5; a range that ends at 9 would be a usage error.
  const std::int32_t count = Info(1).TotalPages;
  PageList pages(m_settings.pages.empty() ? std::vector{PageRange{1, count}} : m_settings.pages);
  if (pages.Last() > count) {
    throw Error(ExitCode::Usage,
                fmt::format("{}: there is no page {}; the last is {}", m_settings.file, pages.Last(), count));
  }
  return pages;
}

void Document::Draw(std::int32_t page, const RowReader& readRow) {
  _FILEINFO info = Info(page);
  _BITMAPHANDLE bitmap{.uStructSize = sizeof bitmap,
                       .Width = info.Width,
                       .Height = info.Height,
                       .XResolution = info.XResolution,
                       .YResolution = info.YResolution};
  _LOADFILEOPTION option{.PageNumber = page};
  RowDelivery delivery{readRow};
  const PixelSize size = FitMaxSize(info);
  _LOADDISPATCH request{.pszFileName = m_name.c_str(),
                        .pBitmap = &bitmap,
                        .pfnReadRow = RowDelivery::ReadRow,
                        .pReadRowUserData = &delivery,
                        .pFileInfo = &info,
                        .pFilterData = &m_slot,
                        .pLoadFileOption = &option,
                        .pfnLoadFromMemory = LoadFromMemory,
                        .uZozFlags = m_settings.flags,
                        .RasterizeDocOptions = m_settings.pageOptions,
                        .pfnUnitConvert = KeepInches,
                        .uMaxWidth = static_cast<std::uint32_t>(size.width),
                        .uMaxHeight = static_cast<std::uint32_t>(size.height),
                        .pDispatchExtra = &m_extra,
                        .pPasswordOptions = m_passwords.Options()};
  const std::int32_t status = fltLoad(&request);
  // A reader's exception goes first: the status only tells that the load was broken off, and Check
  // would hide the real cause behind it.
  if (delivery.failure) std::rethrow_exception(delivery.failure);
  Check(status);
}

// The time runs from the construction of the document, not from the start of a request, so all
// polled requests draw on one allowance. Without a timeout only Stop ends them, with the same
// status.
std::int32_t Document::Poll(std::uint32_t /*percent*/, void* userData) {
  const auto& document = *static_cast<const Document*>(userData);
  const std::optional<double>& timeout = document.m_settings.timeout;
  const bool isLate = timeout && std::chrono::steady_clock::now() - document.m_start >
                                     std::chrono::duration<double>(*timeout);
  return isLate || document.m_isStopped ? kStatusTimedOut : Z_SUCCESS;
}

// The tighter side sets the scale, and the page is never enlarged. A page of 1700 x 2200 with a
// maximum of 800 x 800 has the ratios 0.47 and 0.36, and comes out as 618 x 800.
PixelSize Document::FitMaxSize(const _FILEINFO& info) const {
  const PixelSize full{info.Width, info.Height};
  const PixelSize max = m_settings.maxSize.value_or(full);
  const double scale =
      std::min(static_cast<double>(max.width) / full.width, static_cast<double>(max.height) / full.height);
  // The filter shrinks a page only when both of its sides get shorter.
  if (scale >= 1 || std::min(full.width, full.height) <= 1) return full;
  // Rounding could leave a short side as it was: 1000 x 10 at scale 0.999 gives 999 x 10, which
  // the clamp makes 999 x 9. The return above keeps out sides of 1, for which the clamp's upper
  // bound would fall below its lower one.
  const auto shrink = [scale](std::int32_t side) {
    return std::clamp(static_cast<std::int32_t>(std::lround(side * scale)), 1, side - 1);
  };
  return {shrink(full.width), shrink(full.height)};
}

// The advice is joined directly to the words of RequestError, so each text brings its own
// punctuation. The texts are literals, which the returned view may outlast the call with.
std::string_view Document::AdviceOn(std::int32_t status) const {
  const bool hasWholeSheets = m_settings.command != Command::Properties && !(m_settings.flags & ZOZ_PAGED);
  if (status == Z_ERROR_NO_MEMORY && hasWholeSheets) {
    return "; if a sheet is too large for one page, try --paged";
  }
  if (status == Z_ERROR_FILE_FORMAT && m_passwords.HasAny()) return ", or its cipher is not AES";
  return "";
}

void Document::Check(std::int32_t status) const {
  if (status != Z_SUCCESS) throw RequestError(m_settings.file, status, AdviceOn(status));
}

}  // namespace zfx
