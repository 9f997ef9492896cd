#pragma once

#include <map>
#include <optional>
#include <span>

#include "load/load_context.h"
#include "load/sheet_content.h"

namespace XlsxMultiplatform {

/// The print areas of a workbook's sheets. All that a print area does is trim a used range that runs far past
/// it.
class PrintAreas {
 public:
  explicit PrintAreas(std::span<const DefinedName> names);

  /// The last cell of the sheet's print area, when that is one range of cells on the sheet itself.
  std::optional<CellKey> GetPrintAreaRef(const MyWorksheet& sheet) const;

 private:
  std::map<std::size_t, std::u16string> m_textBySheet;
};

/// Moves the cells that matter from `content` into the sheet, and finds its used range from them, its merged
/// ranges, its objects and its tables. The sheet's grid says which lines are hidden.
void SetSheetRange(const LoadContext& context, std::optional<CellKey> printAreaEnd, SheetContent& content,
                   MyWorksheet& sheet);

}  // namespace XlsxMultiplatform
