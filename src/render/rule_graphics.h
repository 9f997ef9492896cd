// Data bars and icon sets. Only a cell with a number has either.
#pragma once

#include <map>

#include "render/page_cells.h"

namespace XlsxMultiplatform {

/// The bar of the first rule that holds the cell, across the whole of a merged range.
void DrawCellDataBar(const PageContext& page, const PlacedCell& placed);

/// Draws the icons of one page, and has the host decode each image once.
class IconPainter {
 public:
  explicit IconPainter(const PageContext& page) : m_page(page) {}

  /// Draws the icons of all sets that hold the cell where its text starts, as high as its font. False when
  /// one of them hides the text.
  bool DrawCellIconSet(const MyXlsxObject& cell, const CellText& text);

 private:
  const Bitmap& LoadRequiredIcon(Icon icon);

  const PageContext& m_page;
  std::map<Icon, Bitmap> m_images;
};

}  // namespace XlsxMultiplatform
