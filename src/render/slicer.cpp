/*
 * Lays out and draws the buttons of one slicer. The slicer is looked up by name in the source, its
 * row height is turned from EMU into pixels, and a grid is worked out from the frame. The buttons
 * that touch the page are then drawn one by one, each in the format that the source gives for its
 * item's state.
 */
#include "render/slicer.h"

#include "base/text.h"
#include "draw/text.h"

namespace XlsxMultiplatform {
namespace {

// Shares of the frame's height, of its width and of a button's shorter side.
constexpr double kGapShare = 0.0256;
constexpr double kHeaderShare = 0.19;
constexpr double kScrollBarShare = 0.12;
constexpr double kCornerShare = 0.08;

// A caption's measures in EMU: 15, 10 and 4 pixels of a screen.
constexpr double kCaptionSize = 142'875;
constexpr Z_POINTD kCaptionInset{95'250, 38'100};

/// Where the buttons lie.
class ButtonGrid {
 public:
  // Needs at least one column, since it divides by the count. Take a frame of 300 by 200, two
  // columns and rows of 20: the gap is 5.12 and the header 38. Seven items make 4 rows, which need
  // 153.84 and fit, so a button is (300 - 25.6) / 2 = 137.2 wide. Fourteen items make 7 rows,
  // which need 229.2, so 12% of the width goes to the scroll bar and a button is 119.2 wide.
  ButtonGrid(const Z_RECTD& frame, const Slicer& slicer, double rowHeight)
      : m_columns(slicer.columnCount), m_gap(kGapShare * frame.height) {
    const double header = kHeaderShare * frame.height;
    const double rows = std::ceil(static_cast<double>(slicer.items.size()) / slicer.columnCount);
    const bool scrolls = frame.height < header + rows * rowHeight + (rows + 3) * m_gap;
    // The gaps across are two at each side and one between neighbouring columns, which makes
    // columnCount + 3.
    const double room =
        frame.width * (scrolls ? 1 - kScrollBarShare : 1) - (slicer.columnCount + 3.0) * m_gap;
    m_first = {frame.x + 2 * m_gap, frame.y + header, room / slicer.columnCount, rowHeight};
  }

  Z_RECTD operator[](std::size_t index) const {
    const std::size_t row = index / m_columns;
    return Moved(m_first, static_cast<double>(index % m_columns) * (m_first.width + m_gap),
                 static_cast<double>(row) * (m_first.height + m_gap));
  }

 private:
  std::size_t m_columns;
  double m_gap;
  Z_RECTD m_first{};
};

void DrawRoundRect(Engine& engine, const Z_RECTD& box, const _MyBrush& brush) {
  // Rounding down comes before doubling, so the radius is an even whole number: a shorter side of
  // 50 gives 8, and one of 20 gives 2.
  const double radius = 2 * std::floor(kCornerShare * std::min(box.width, box.height));
  const Z_RECTD whole =
      RectFromEdges(std::floor(box.x), std::floor(box.y), std::floor(Right(box)), std::floor(Bottom(box)));
  AddDrawRoundRect(engine, {}, SetDrawBrush(engine, brush), whole, radius, radius);
}

MyLogFont GetCaptionFont(const PageContext& page, const Dxf& format) {
  const Xlsx& workbook = page.workbook;
  const Dxf::DxfFont given = format.font.value_or(Dxf::DxfFont{});
  // A face that the format names wins, then the theme's minor font, and the workbook's first font
  // if the theme names none.
  const std::u16string& themeFace = workbook.theme.minorFont;
  const double size = given.size.value_or(EmuToPixels(kCaptionSize, workbook.Options.uYResolution));
  return {{.dHeight = size * page.sheet.dPrintScale,
           .lfWeight = kBoldWeight,
           .lfFaceName =
               given.face.value_or(themeFace.empty() ? workbook.styles.GetFont(0).lf.lfFaceName : themeFace)},
          given.color.value_or(kBlack)};
}

/// Dots take the place of the last character that fits. A caption of which nothing fits stays whole.
std::u16string Shortened(const std::u16string& caption, const DrawFont& font, double width) {
  const std::size_t fitting = font.CountFitting(caption, width);
  // With 5 characters fitting, "December" becomes "Dece...".
  if (fitting == 0 || fitting == caption.size()) return caption;
  return std::u16string(Head(caption, fitting - 1)) + u"...";
}

void DrawButton(const PageContext& page, const Z_RECTD& box, const std::u16string& caption,
                const Dxf& format) {
  DrawRoundRect(page.engine, box, format.fill.value_or(_MyBrush{}));
  const MyLogFont font = GetCaptionFont(page, format);
  const Z_POINTD inset = EmuToPixels(kCaptionInset, page.Resolution());
  AddDrawText(page.engine, Shortened(caption, DrawFont(page.utilEngine, font.lf), box.width - 2 * inset.x),
              font.lf, Z_POINTD{box.x + inset.x, box.y + inset.y}, font.color);
}

}  // namespace

void DrawSlicerObject(const PageContext& page, SlicerSource& source, XmlNode reference, const Z_RECTD& box) {
  const Slicer slicer = source.Find(UnescapeText(XmlAttribute(reference, "name")));
  const double rowHeight = EmuToPixels(slicer.rowHeight, page.Resolution().y);
  if (slicer.columnCount < 1) return;
  const ButtonGrid buttons(box, slicer, rowHeight);
  // A slicer that was not found has one column and a row height of 0, so it passes the check above
  // and ends here.
  if (!HasArea(buttons[0])) return;
  // Tops never move up as the index grows, so the first button below the page ends the loop. Those
  // above or beside the page are passed over, yet still charged.
  for (std::size_t index = 0; index < slicer.items.size() && buttons[index].y <= Bottom(page.pageRect);
       ++index) {
    const _SLICERITEM& item = slicer.items[index];
    if (page.IsObjectInsidePage(buttons[index])) {
      DrawButton(page, buttons[index], item.caption, source.GetFormat(item));
    }
    page.poll.Charge(1);
  }
}

}  // namespace XlsxMultiplatform
