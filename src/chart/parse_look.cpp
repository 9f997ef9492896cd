#include "chart/parse_look.h"

#include "base/text.h"
#include "chart/settings.h"
#include "chart/text_block.h"
#include "style/drawing_color.h"
#include "style/drawing_paint.h"
#include "style/hsl.h"

namespace XlsxMultiplatform::chart {
namespace {

/// In a chart the alpha of an RGB colour counts too.
Color WithRgbAlpha(Color color, XmlNode solidFill) {
  const XmlNode rgb = XmlChild(solidFill, "a:srgbClr");
  return rgb ? MakeColor(Red(color), Green(color), Blue(color), ToChannel(ParseAlpha(rgb))) : color;
}

std::optional<_MyBrush> ParseFill(XmlNode parent, const Theme& theme) {
  if (XmlChild(parent, "a:noFill")) return _MyBrush{};
  if (const XmlNode fill = XmlChild(parent, "a:solidFill")) {
    return SolidFill(WithRgbAlpha(ParseSolidFill(fill, theme).foreground, fill));
  }
  if (const XmlNode fill = XmlChild(parent, "a:gradFill")) return ParseGradientFill(fill, theme);
  return std::nullopt;
}

tagLOGPEN ParseLine(XmlNode line, const tagLOGPEN& automatic, const GeneralProperties& context) {
  const XmlNode fill = XmlChild(line, "a:solidFill");
  if (!fill && !XmlChild(line, "a:noFill")) return automatic;
  tagLOGPEN pen = GetLineLogPen(line, context.theme, context.dpi);
  pen.color = WithRgbAlpha(pen.color, fill);
  if (!XmlHas(line, "w") && automatic.width > 0) pen.width = automatic.width;
  return pen;
}

std::u16string ParseTypeface(XmlNode latin, const Theme& theme) {
  const std::u16string name = XmlText(latin, "typeface");
  const std::u16string& face = name == u"+mj-lt"   ? theme.majorFont
                               : name == u"+mn-lt" ? theme.minorFont
                                                   : name;
  return face.substr(0, limits::kMaxFaceName);
}

/// An attribute that is on unless it holds the word `off`.
bool ParseDecoration(XmlNode element, const char* attribute, std::string_view off, bool inherited) {
  return XmlHas(element, attribute) ? XmlAttribute(element, attribute) != off : inherited;
}

}  // namespace

_SHAPEPR ParseShapeProperties(XmlNode owner, const _SHAPEPR& automatic, const GeneralProperties& context) {
  const XmlNode properties = XmlChild(owner, "c:spPr");
  return {ParseLine(XmlChild(properties, "a:ln"), automatic.pen, context),
          ParseFill(properties, context.theme).value_or(automatic.brush)};
}

_RunProps DefaultRunProperties(double points, const GeneralProperties& context) {
  return {{.dHeight = context.FontHeight(points), .lfFaceName = u"Calibri"}};
}

_RunProps ParseRunProperties(XmlNode element, _RunProps inherited, const GeneralProperties& context) {
  _DOC_LOGFONT& font = inherited.font;
  if (const auto points = ParseFontSize(element)) font.dHeight = context.FontHeight(*points);
  font.lfWeight = XmlBool(element, "b", font.lfWeight == kBoldWeight) ? kBoldWeight : kNormalWeight;
  font.lfItalic = XmlBool(element, "i", font.lfItalic);
  font.lfUnderline = ParseDecoration(element, "u", "none", font.lfUnderline);
  font.lfStrikeOut = ParseDecoration(element, "strike", "noStrike", font.lfStrikeOut);
  if (auto face = ParseTypeface(XmlChild(element, "a:latin"), context.theme); !face.empty()) {
    font.lfFaceName = std::move(face);
  }
  if (const auto fill = ParseFill(element, context.theme)) inherited.color = fill->foreground;
  return inherited;
}

XmlNode FindTextProperties(XmlNode owner) { return XmlChild(owner, "c:txPr", "a:p", "a:pPr", "a:defRPr"); }

std::optional<double> ParseFontSize(XmlNode element) {
  const double points = XmlInt(element, "sz") / 100.0;
  if (points <= 0) return std::nullopt;
  return std::min(points, limits::kMaxChartFontSize);
}

std::optional<_LAYOUT> ParseLayout(XmlNode owner) {
  const XmlNode manual = XmlChild(owner, "c:layout", "c:manualLayout");
  if (!manual) return std::nullopt;
  const auto share = [&](std::string_view name) {
    return std::clamp(NumberSetting(manual, name).value_or(0), -1.0, 1.0);
  };
  Z_RECTD shares{share("c:x"), share("c:y"), share("c:w"), share("c:h")};
  if (Setting(manual, "c:wMode") == "edge") shares.width -= shares.x;
  if (Setting(manual, "c:hMode") == "edge") shares.height -= shares.y;
  return _LAYOUT{shares};
}

std::u16string ParseText(XmlNode element) {
  std::u16string text = UnescapeText(XmlContent(element));
  std::erase(text, u'\r');
  return std::u16string(Head(text, limits::kMaxChartText));
}

std::u16string ParseCachedText(XmlNode tx) {
  const XmlNode literal = XmlChild(tx, "c:v");
  return ParseText(literal ? literal : XmlChild(tx, "c:strRef", "c:strCache", "c:pt", "c:v"));
}

}  // namespace XlsxMultiplatform::chart
