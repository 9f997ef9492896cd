#pragma once

#include <zfxlxu/filter.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "page_list.h"
#include "password.h"
#include "settings.h"

namespace zfx {

struct Property {
  std::string key;
  std::string value;
};

/// Takes the rows of `page` from the top down: blue, green and red bytes.
using RowReader = std::function<void(const _BITMAPHANDLE& page, std::span<const std::uint8_t> row)>;

/// One workbook, reached through the filter's exports and one slot. A request that fails throws its Error.
/// After the first Info, any number of threads may ask for information and pages.
class Document {
 public:
  /// The settings must outlive the document.
  explicit Document(const Settings& settings);
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;
  ~Document();

  std::vector<Property> Properties();
  _FILEINFO Info(std::int32_t page);
  /// The pages that the settings choose.
  PageList ChosenPages();
  /// The size of a page as Draw delivers it.
  PixelSize OutputSize(std::int32_t page) { return FitMaxSize(Info(page)); }
  void Draw(std::int32_t page, const RowReader& readRow);

  /// Ends the running and all later requests, as if the time were up.
  void Stop() { m_isStopped = true; }

 private:
  static std::int32_t Poll(std::uint32_t percent, void* userData);
  PixelSize FitMaxSize(const _FILEINFO& info) const;
  std::string_view AdviceOn(std::int32_t status) const;
  void Check(std::int32_t status) const;

  const Settings& m_settings;
  std::u16string m_name;
  Passwords m_passwords;
  Z_HFILE m_file;
  _FILTERDATASLOT m_slot{};
  _DISPATCHEXTRA m_extra{.pfnStatus = Poll, .pStatusUserData = this};
  std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
  std::atomic<bool> m_isStopped = false;
};

}  // namespace zfx
