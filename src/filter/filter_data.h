// The cache record of a document, and the host's slot that keeps it between requests.
#pragma once

#include <zfxlxu/records.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "base/locks.h"
#include "filter/document.h"
#include "model/workbook.h"

namespace XlsxMultiplatform {

/// What a slot points to: every filter's data begins with four bytes that tell whose it is.
struct FilterDataTag {
  static constexpr std::array kOwn = {'x', 's', 'l', 'x'};
  std::array<char, 4> tag = kOwn;
};

/// A workbook, and what the host asked for when it was parsed.
struct CachedParse {
  std::uint32_t flags = 0;
  _RASTERIZEDOCOPTIONS pageOptions{};  ///< as the host gave them
  Xlsx workbook;
};

struct MYDATA : FilterDataTag {
  explicit MYDATA(PackageSource packageSource) : source(std::move(packageSource)) {}

  const PackageSource source;
  CReaderWriterLock lock;
  std::optional<CachedParse> parse;  ///< guarded by `lock`; empty after a parse that failed
};

/// The module's record in a slot. Null without a slot, and when the slot is empty or holds other data.
MYDATA* GetFilterData(_FILTERDATASLOT* slot);

/// Whether there is a slot, and it holds nothing.
bool IsEmptySlot(_FILTERDATASLOT* slot);

/// Hands the record to the host. When another thread has filled the slot first, the record is released.
void SetFilterData(_FILTERDATASLOT& slot, std::unique_ptr<MYDATA> record);

/// Releases what a slot held, when that is a record of this module.
void FreeXlsxFilterData(void* data);

}  // namespace XlsxMultiplatform
