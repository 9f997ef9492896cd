#include "vml/caption.h"

#include "base/limits.h"
#include "base/text.h"
#include "draw/text.h"
#include "vml/syntax.h"

namespace XlsxMultiplatform::vml {
namespace {

constexpr double kTwipsPerPoint = 20;
constexpr double kDefaultTwips = 160;

/// Of the font's size: from the top of a line to the middle of its letters, and to the next line.
constexpr double kHalfLine = 0.65;
constexpr double kLineHeight = 1.2;

/// Gathers the text of all runs, with a line feed for each break and between paragraphs.
class CaptionReader : public pugi::xml_tree_walker {
 public:
  bool for_each(XmlNode& node) override {
    if (XmlIsNamed(node, "br") || XmlIsNamed(node, "div")) m_text += '\n';
    Append(node.value());
    return m_text.size() < limits::kMaxCaptionBytes;
  }

  std::u16string Text() const { return ToUtf16(Trim(m_text)); }

 private:
  /// Writers fold long markup by putting a line feed and two blanks before a blank, and indent after a break.
  void Append(std::string_view markup) {
    constexpr std::string_view kFold = "\n  ";
    while (!markup.empty() && m_text.size() < limits::kMaxCaptionBytes) {
      const bool isFold = markup.starts_with(kFold);
      const bool isIndent = m_text.ends_with('\n') && IsWhiteSpace(markup.front());
      if (!isFold && !isIndent) m_text += markup.front();
      markup.remove_prefix(isFold ? kFold.size() : 1);
    }
  }

  std::string m_text;
};

_DOC_LOGFONT ReadFont(const DrawingContext& context, XmlNode font) {
  const std::u16string face = XmlText(font, "face").substr(0, limits::kMaxFaceName);
  const double points =
      std::clamp(XmlDouble(font, "size", kDefaultTwips) / kTwipsPerPoint, 0.0, limits::kMaxFontPoints);
  return {.dHeight = PointsToPixels(points, context.resolution.y) * context.printScale,
          .lfFaceName = face.empty() ? u"Calibri" : face};
}

/// Text without a colour, or with the automatic one, is black.
Color ReadTextColor(XmlNode font) {
  const std::string_view color = XmlAttribute(font, "color");
  return color.empty() || color == "auto" ? kBlack : ParseVmlColor(color);
}

}  // namespace

void DrawVmlTextbox(const DrawingContext& context, XmlNode textbox, const Z_RECTD& room,
                    zbdrw::Alignment horizontal) {
  CaptionReader reader;
  textbox.traverse(reader);
  const std::u16string text = reader.Text();
  if (text.empty()) return;

  const XmlNode firstRun = XmlChild(textbox, "div", "font");
  const _DOC_LOGFONT logFont = ReadFont(context, firstRun);
  const DrawFont font(context.engine, logFont);
  const Color color = ReadTextColor(firstRun);
  const Z_POINTD extent = font.Measure(text);
  if (extent.x > room.width && extent.y + logFont.dHeight <= room.height) {
    return font.Draw(text, room, color, {horizontal, zbdrw::Alignment::Center});
  }
  const auto breaks = static_cast<double>(std::ranges::count(text, u'\n'));
  const double rise = (kHalfLine + breaks * kLineHeight / 2) * logFont.dHeight;
  const double x = horizontal == zbdrw::Alignment::Center ? Center(room).x : room.x;
  font.Draw(text, Z_POINTD{x, Center(room).y - rise}, color, {horizontal});
}

}  // namespace XlsxMultiplatform::vml
