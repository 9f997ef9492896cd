/*
 * Turns a page number of the workbook into a sheet and its page.
 */
#include "model/workbook.h"

#include <algorithm>

namespace XlsxMultiplatform {

SheetPage Xlsx::GetPage(std::int32_t pageNumber) const {
  pageNumber = std::clamp(pageNumber, 1, totalPageCount);
  // With sheets from pages 1, 5 and 9, page 7 is index 2 of the second.
  const MyWorksheet& sheet =
      *(std::ranges::upper_bound(mySheets, pageNumber, {}, &MyWorksheet::nFirstPage) - 1);
  return {sheet, sheet.pages[pageNumber - sheet.nFirstPage]};
}

}  // namespace XlsxMultiplatform
