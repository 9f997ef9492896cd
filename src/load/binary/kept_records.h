#pragma once

#include "biff/records.h"
#include "package/package.h"

namespace XlsxMultiplatform {

/// Counts records that are all to be read against the package's memory, as the nodes of a tree are, and gives
/// them back. Their number also bounds the walks over them.
inline biff::XlsbRecordList KeepRecords(XlsxPackage& package, biff::XlsbRecordList records) {
  constexpr std::size_t kEntrySize = 100;
  for (const biff::XlsbRecord& record : records) package.Keep(kEntrySize + 2 * record.payload.size());
  return records;
}

}  // namespace XlsxMultiplatform
