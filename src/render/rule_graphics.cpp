/*
 * Draws the data bar and the icons that rules give to cells with a number. The bar comes from the
 * first rule found for the cell, while icons are gathered from all the sets that hold it and drawn
 * at the start of its laid-out text. Images are decoded on first use and kept in the painter, so
 * one painter should serve a whole page.
 */
#include "render/rule_graphics.h"

#include "render/icon_images.h"

namespace XlsxMultiplatform {

void DrawCellDataBar(const PageContext& page, const PlacedCell& placed) {
  constexpr double kGapBelow = 4;
  const MyXlsxObject& cell = placed.cell;
  const DataBar* bar =
      cell.IsNumeric() ? page.sheet.dataBars.FindFirstContaining(cell.Key(), page.poll) : nullptr;
  if (!bar || !bar->color) return;
  Z_RECTD rect = placed.rect;
  rect.width = bar->GetLength(cell.value, rect.width);
  rect.height -= kGapBelow;
  if (HasArea(rect)) {
    AddDrawRectangle(page.engine, {}, SetDrawBrush(page.engine, SolidFill(*bar->color)), rect);
  }
}

bool IconPainter::DrawCellIconSet(const MyXlsxObject& cell, const CellText& text) {
  // True here means that no icon hides the text: wrapped text gets no icons but still has to be
  // drawn.
  if (m_page.sheet.iconSets.IsEmpty() || !cell.IsNumeric() || text.isWrapped) return true;
  bool showsText = true;
  std::vector<Icon> icons;  // each once, the topmost last
  m_page.sheet.iconSets.ForEachIntersecting(MyCellBounds::Of(cell.Key()), m_page.poll,
                                            [&](const IconSet& set) {
                                              showsText = showsText && set.showValue;
                                              if (const std::optional<Icon> icon = set.FindIcon(cell.value)) {
                                                // An icon that comes up again moves to the end: sets
                                                // that give A, B, A leave B, A, and A is drawn over
                                                // B.
                                                std::erase(icons, *icon);
                                                icons.push_back(*icon);
                                              }
                                            });

  const Z_POINTD at = text.ApplyTextBoxAlignment(text.box.Lines().front());
  const double height = std::abs(text.font->lf.dHeight);
  for (const Icon icon : icons) {
    const Bitmap& image = LoadRequiredIcon(icon);
    // The width keeps the image's proportions: an image of 32 by 16 at a height of 12 becomes 24
    // wide.
    AddDrawImage(m_page.engine, image, {at.x, at.y, height * image.Width() / image.Height(), height});
  }
  return showsText;
}

const Bitmap& IconPainter::LoadRequiredIcon(Icon icon) {
  const auto [entry, isNew] = m_images.try_emplace(icon);
  if (isNew) entry->second = m_page.decodeImage(GetIconFile(icon), ColorOrder::Bgr);
  return entry->second;
}

}  // namespace XlsxMultiplatform
