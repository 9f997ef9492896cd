// What a cell's own format, its conditional format and its table's style come to together.
#pragma once

#include "format/number_format.h"
#include "model/worksheet.h"

namespace XlsxMultiplatform {

const _MyBrush& GetCellFill(const XlsxStyles& styles, const MyXlsxObject& cell);
const MyBorder& GetCellBorder(const XlsxStyles& styles, const MyXlsxObject& cell);
const NumberFormat& GetCellFormatString(const XlsxStyles& styles, const MyWorksheet& sheet,
                                        const MyXlsxObject& cell);

/// `font`, the cell's own or that of one of its runs, under the conditional format or else the table's style.
/// Nothing when neither has a font.
std::optional<MyLogFont> GetOverriddenFont(const XlsxStyles& styles, const MyWorksheet& sheet,
                                           const MyXlsxObject& cell, const MyLogFont& font);

}  // namespace XlsxMultiplatform
