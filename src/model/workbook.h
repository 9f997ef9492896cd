#pragma once

#include <memory>
#include <vector>

#include "format/date_time.h"
#include "model/options.h"
#include "model/worksheet.h"
#include "style/styles.h"
#include "style/theme.h"

namespace XlsxMultiplatform {

/// The toolkit's identifiers of the two file formats.
enum class FileFormat : std::int32_t { Xlsx = 351, Xlsb = 403 };

struct SheetPage {
  const MyWorksheet& sheet;
  _PAGEINFO page;
};

/// A workbook as loaded for one set of options. It is constant from then on, so any thread may draw any page.
struct Xlsx {
  XlsxOptions Options;
  FileFormat format = FileFormat::Xlsx;
  DateSystem dateSystem = DateSystem::From1900;

  std::shared_ptr<const PackageEntryList> entries;
  XmlPart workbookPart;  ///< without a document in a binary workbook
  Theme theme;
  XlsxStyles styles;
  SharedStringTable sharedStrings;

  std::vector<MyWorksheet> mySheets;  ///< never empty
  std::int32_t totalPageCount = 0;
  std::uint64_t keptBytes = 0;  ///< what its load counted of the memory that a request may take

  /// Pages count from 1; a number beyond either end gives the page at that end.
  SheetPage GetPage(std::int32_t pageNumber) const;
};

}  // namespace XlsxMultiplatform
