/*
 * Looks up entries in the tables of XlsxStyles by index or id and judges from them whether an
 * empty cell shows. The result is a reference into a table or to a static plain entry, so it must
 * not be kept across a change to that table.
 */
#include "style/styles.h"

namespace XlsxMultiplatform {
namespace {

template <typename Entry>
const Entry& EntryOrFirst(const std::vector<Entry>& table, std::int32_t index) {
  static const Entry kPlain{};
  if (table.empty()) return kPlain;
  // The cast turns a negative index such as -1 into a huge number, so one comparison catches both
  // ends of the range.
  return static_cast<std::size_t>(index) < table.size() ? table[index] : table.front();
}

}  // namespace

const CellXf& XlsxStyles::GetCellXF(std::int32_t index) const { return EntryOrFirst(cellXfs, index); }
const MyLogFont& XlsxStyles::GetFont(std::int32_t index) const { return EntryOrFirst(fonts, index); }
const _MyBrush& XlsxStyles::GetFill(std::int32_t index) const { return EntryOrFirst(fills, index); }
const MyBorder& XlsxStyles::GetBorder(std::int32_t index) const { return EntryOrFirst(borders, index); }
const Dxf& XlsxStyles::GetDxf(std::int32_t index) const { return EntryOrFirst(dxfs, index); }

const NumberFormat& XlsxStyles::GetNumberFormat(std::int32_t id) const {
  static const NumberFormat kGeneral;
  const auto found = numberFormats.find(id);
  return found == numberFormats.end() ? kGeneral : found->second;
}

bool XlsxStyles::IsInvisibleStyle(std::int32_t index, bool hasBackgroundPicture, Color background) const {
  const CellXf& format = GetCellXF(index);
  // The sign is checked first because GetBorder would answer a negative id with entry 0, whose
  // sides the format never asked for.
  if (format.applyBorder && format.borderId >= 0 && GetBorder(format.borderId).HasSides()) return false;
  if (!format.applyFill || format.fillId < 0) return true;
  const _MyBrush& fill = GetFill(format.fillId);
  return fill.kind == BrushKind::None ||
         (fill.kind == BrushKind::Solid && fill.foreground == background && !hasBackgroundPicture);
}

}  // namespace XlsxMultiplatform
