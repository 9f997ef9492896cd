// The styles of tables and pivot tables: formats for the parts of a table.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "style/formats.h"
#include "style/theme.h"

namespace XlsxMultiplatform {

/// The numbers are those of the binary format. The parts of a pivot table that have no name here
/// are not shown.
enum class TablePart : std::int8_t {
  Unknown = -1,
  WholeTable,
  HeaderRow,
  TotalRow,
  FirstColumn,
  LastColumn,
  FirstRowStripe,
  SecondRowStripe,
  FirstColumnStripe,
  SecondColumnStripe,
  FirstHeaderCell,
  LastHeaderCell,
  FirstTotalCell,
  LastTotalCell,
  FirstSubtotalRow = 16,
  FirstRowSubheading = 23,
};

inline constexpr int kTablePartCount = 28;

/// The part of that number.
TablePart ToTablePart(std::int64_t code);

struct TableStyleElement {
  TablePart part = TablePart::Unknown;
  Dxf format;
};

/// The rows, or columns, of each of the two stripes; at least 1.
struct StripeSizes {
  std::uint32_t first = 1;
  std::uint32_t second = 1;
};

struct TableStyle {
  std::vector<TableStyleElement> elements;  ///< a later one lies over an earlier one
  StripeSizes rowStripes;
  StripeSizes columnStripes;
  /// The parts that the style sets apart, and that the bands of its other parts leave out.
  bool hasHeaderRow = false;
  bool hasTotalRow = false;
  bool hasFirstColumn = false;
  bool hasLastColumn = false;
  bool headerHasFill = false;

  /// `size` counts for a stripe; `format` is null for an element without one.
  void AddElement(TablePart part, std::int64_t size, const Dxf* format);
  /// The same for an element of a file, whose format is one of the workbook's.
  void AddElement(TablePart part, std::int64_t size, std::int64_t dxfId, std::span<const Dxf> dxfs);
};

/// The styles that a workbook's tables can name. Names are compared exactly.
struct TableStyles {
  std::map<std::u16string, TableStyle> byName;
  std::u16string defaultTableStyle;
  std::u16string defaultPivotStyle;

  /// Does nothing for an empty name, or one that has a style already.
  void Add(const std::u16string& name, TableStyle style);

  /// The style of that name, or else the default one for that kind of table. Null when neither exists, and
  /// for an empty name, which is how a table says "no style".
  const TableStyle* GetTableStyle(const std::u16string& name, bool isPivot) const;
};

/// Adds the built-in styles in the colours of the theme. The workbook's own come first, and so win.
void RegisterBuiltinTableStyles(TableStyles& styles, const Theme& theme);

}  // namespace XlsxMultiplatform
