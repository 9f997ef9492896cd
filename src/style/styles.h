// The tables of a workbook's styles part.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "style/formats.h"
#include "style/table_style.h"

namespace XlsxMultiplatform {

/// The font whose digits are the unit of column widths.
struct NormalFont {
  double points = 0;
  _DOC_LOGFONT lf;  ///< without a height
};

/// Lookups never fail: an index out of range gives entry 0, and an empty table a plain entry.
struct XlsxStyles {
  std::vector<CellXf> cellXfs;
  std::vector<MyLogFont> fonts;
  std::vector<_MyBrush> fills;
  std::vector<MyBorder> borders;
  std::vector<Dxf> dxfs;
  std::vector<Color> indexedColors;                    ///< empty when the workbook keeps the default palette
  std::map<std::int32_t, NumberFormat> numberFormats;  ///< by id
  std::optional<NormalFont> normalFont;
  TableStyles tableStyles;

  const CellXf& GetCellXF(std::int32_t index) const;
  const MyLogFont& GetFont(std::int32_t index) const;
  const _MyBrush& GetFill(std::int32_t index) const;
  const MyBorder& GetBorder(std::int32_t index) const;
  const Dxf& GetDxf(std::int32_t index) const;
  /// "General" for an id without a code.
  const NumberFormat& GetNumberFormat(std::int32_t id) const;

  /// Whether an empty cell of that format draws nothing. A solid fill in the sheet's own colour shows only
  /// over a background picture.
  bool IsInvisibleStyle(std::int32_t index, bool hasBackgroundPicture, Color background) const;
};

}  // namespace XlsxMultiplatform
