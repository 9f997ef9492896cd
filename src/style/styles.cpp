#include "style/styles.h"

#include <algorithm>

#include "draw/geometry.h"

namespace XlsxMultiplatform {
namespace {

template <typename Entry>
const Entry& EntryOrFirst(const std::vector<Entry>& table, std::int32_t index) {
  static const Entry kPlain{};
  if (table.empty()) return kPlain;
  return static_cast<std::size_t>(index) < table.size() ? table[index] : table.front();
}

}  // namespace

bool MyBorder::HasSides() const {
  return std::ranges::any_of(std::initializer_list{left, right, top, bottom, diagonal, horizontal, vertical},
                             &BorderFormat::IsDrawn);
}

MyLogFont DefaultFont(double dpi) {
  return {{.dHeight = PointsToPixels(kDefaultFontPoints, dpi),
           .lfCharSet = kDefaultCharSet,
           .lfFaceName = kDefaultFontFace}};
}

void ApplyFontOverride(const Dxf::DxfFont& font, MyLogFont& target, bool applyColor) {
  if (applyColor) target.color = font.color.value_or(target.color);
  _DOC_LOGFONT& lf = target.lf;
  if (font.face) lf.lfFaceName = *font.face;
  lf.dHeight = font.size.value_or(lf.dHeight);
  lf.lfWeight = font.weight.value_or(lf.lfWeight);
  lf.lfItalic = font.italic.value_or(lf.lfItalic);
  lf.lfStrikeOut = font.strikeOut.value_or(lf.lfStrikeOut);
  lf.lfUnderline = font.underline.value_or(lf.lfUnderline);
  lf.lfCharSet = font.charSet.value_or(lf.lfCharSet);
}

const CellXf& XlsxStyles::GetCellXF(std::int32_t index) const { return EntryOrFirst(cellXfs, index); }
const MyLogFont& XlsxStyles::GetFont(std::int32_t index) const { return EntryOrFirst(fonts, index); }
const _MyBrush& XlsxStyles::GetFill(std::int32_t index) const { return EntryOrFirst(fills, index); }
const MyBorder& XlsxStyles::GetBorder(std::int32_t index) const { return EntryOrFirst(borders, index); }
const Dxf& XlsxStyles::GetDxf(std::int32_t index) const { return EntryOrFirst(dxfs, index); }

bool XlsxStyles::IsInvisibleStyle(std::int32_t index, bool hasBackgroundPicture, Color background) const {
  const CellXf& format = GetCellXF(index);
  if (format.applyBorder && format.borderId >= 0 && GetBorder(format.borderId).HasSides()) return false;
  if (!format.applyFill || format.fillId < 0) return true;
  const _MyBrush& fill = GetFill(format.fillId);
  return fill.kind == BrushKind::None ||
         (fill.kind == BrushKind::Solid && fill.foreground == background && !hasBackgroundPicture);
}

}  // namespace XlsxMultiplatform
