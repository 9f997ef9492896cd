/*
 * Builds table styles one element at a time and finds them again by name. AddElement keeps an
 * element's format and also notes what the part means for the layout, namely the rows and columns
 * set apart and the stripe sizes.
 */
#include "style/table_style.h"

#include <algorithm>

#include "base/limits.h"

namespace XlsxMultiplatform {

TablePart ToTablePart(std::int64_t code) {
  // A code in range that has no enumerator, such as 13, keeps its number; only those outside 0 to
  // 27 become Unknown.
  return code >= 0 && code < kTablePartCount ? static_cast<TablePart>(code) : TablePart::Unknown;
}

void TableStyle::AddElement(TablePart part, std::int64_t size, const Dxf* format) {
  // A stripe of 0 or fewer lines becomes 1, so the bands always advance.
  const auto lines = static_cast<std::uint32_t>(std::clamp<std::int64_t>(size, 1, limits::kMaxRow));
  switch (part) {
    case TablePart::HeaderRow:
      hasHeaderRow = true;
      headerHasFill = format && format->fill;
      break;
    case TablePart::TotalRow: hasTotalRow = true; break;
    case TablePart::FirstColumn: hasFirstColumn = true; break;
    case TablePart::LastColumn: hasLastColumn = true; break;
    case TablePart::FirstRowStripe: rowStripes.first = lines; break;
    case TablePart::SecondRowStripe: rowStripes.second = lines; break;
    case TablePart::FirstColumnStripe: columnStripes.first = lines; break;
    case TablePart::SecondColumnStripe: columnStripes.second = lines; break;
    default: break;
  }
  // The flags and stripe sizes above are set even for an element without a format, or one beyond
  // the limit; only its format is left out.
  if (format && elements.size() < limits::kMaxTableStyleElements) elements.push_back({part, *format});
}

void TableStyle::AddElement(TablePart part, std::int64_t size, std::int64_t dxfId,
                            std::span<const Dxf> dxfs) {
  // An id outside the table gives a null format. The pointer is needed only during the call, since
  // the format is copied.
  AddElement(part, size, dxfId >= 0 && dxfId < std::ssize(dxfs) ? &dxfs[dxfId] : nullptr);
}

void TableStyles::Add(const std::u16string& name, TableStyle style) {
  if (!name.empty()) byName.emplace(name, std::move(style));
}

const TableStyle* TableStyles::GetTableStyle(const std::u16string& name, bool isPivot) const {
  if (name.empty()) return nullptr;
  auto found = byName.find(name);
  // An unknown name falls back to the default; an empty default finds nothing, as Add keeps empty
  // names out.
  if (found == byName.end()) found = byName.find(isPivot ? defaultPivotStyle : defaultTableStyle);
  return found == byName.end() ? nullptr : &found->second;
}

}  // namespace XlsxMultiplatform
