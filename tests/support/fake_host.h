// A host for tests, which reaches the shared library through its exports as a viewer does.
#pragma once

#include <zfxlxu/filter.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/memory_file.h"

namespace XlsxMultiplatform::testing {

struct InfoAnswer {
  std::int32_t status = 0;
  _FILEINFO info{.uStructSize = sizeof(_FILEINFO)};
  std::int32_t errorDetail = 0;
  std::int32_t otherFormat = 0;
};

struct PageAnswer {
  std::int32_t status = 0;
  _BITMAPHANDLE bitmap{};  ///< as it came with the rows; its pixels are gone
  std::vector<std::uint32_t> rowFlags;
  std::vector<std::uint8_t> pixels;  ///< blue, green and red, without padding

  /// 0xRRGGBB.
  std::uint32_t ColorAt(int x, int y) const;
};

struct PropertiesAnswer {
  std::int32_t status = 0;
  std::vector<std::pair<std::string, std::string>> items;  ///< keys and values as UTF-8
};

struct Exports {
  decltype(&fltInfo) info;
  decltype(&fltLoad) load;
  decltype(&fltReadFileMetaDataItems) readMetaData;
  decltype(&fltFreeData) freeData;
};

/// Those of the module that the program links.
inline Exports LinkedExports() { return {fltInfo, fltLoad, fltReadFileMetaDataItems, fltFreeData}; }

/// One document, opened from memory, with its slot. Requests may be made from several threads.
class FakeHost {
 public:
  /// Changes a well-formed request just before it is made.
  template <typename Request>
  using Edit = std::function<void(Request&)>;

  explicit FakeHost(std::string document, const Exports& exports = LinkedExports())
      : file(std::move(document)), m_exports(exports) {}
  ~FakeHost();

  InfoAnswer Info(std::int32_t page = 1, const Edit<_INFODISPATCH>& edit = {});
  PageAnswer Load(std::int32_t page = 1, const Edit<_LOADDISPATCH>& edit = {});
  PropertiesAnswer Properties(const Edit<_METADATADISPATCH>& edit = {});

  MemoryFile file;
  _FILTERDATASLOT slot{};
  std::uint32_t flags = 0;
  /// The top left part of a page that Load asks for; a small one keeps tests quick.
  std::int32_t pageWidth = 200;
  std::int32_t pageHeight = 100;
  /// A unit other than inches is pixels.
  _RASTERIZEDOCOPTIONS pageOptions{.uStructSize = sizeof(_RASTERIZEDOCOPTIONS),
                                   .uUnit = RASTERIZEDOC_UNIT_INCH};
  _PASSWORDOPTIONS passwords{};
  std::function<std::int32_t()> onPoll = [] { return Z_SUCCESS; };
  std::function<std::int32_t(std::uint32_t row)> onRow = [](std::uint32_t) { return Z_SUCCESS; };

 private:
  static std::int32_t Poll(std::uint32_t percent, void* host);

  Exports m_exports;
  _DISPATCHEXTRA m_extra{.pfnStatus = Poll, .pStatusUserData = this};
};

}  // namespace XlsxMultiplatform::testing
