/*
 * Reads the looks, fonts, places and texts that the other chart parsers share. Shapes and fonts
 * follow one scheme: the caller passes a starting value, and what the file names replaces it.
 * DefaultRunProperties begins such a chain for fonts, and each ParseRunProperties adds a level.
 */
#include "chart/parse_look.h"

#include "base/text.h"
#include "chart/settings.h"
#include "style/drawing_color.h"
#include "style/drawing_paint.h"
#include "style/drawing_text.h"
#include "style/hsl.h"

namespace XlsxMultiplatform::chart {
namespace {

/// In a chart the alpha of an RGB colour counts too.
Color WithRgbAlpha(Color color, XmlNode solidFill) {
  const XmlNode rgb = XmlChild(solidFill, "a:srgbClr");
  return rgb ? MakeColor(Red(color), Green(color), Blue(color), ToChannel(ParseAlpha(rgb))) : color;
}

// An empty brush means that the file wants no fill; no value means that it says nothing, and only
// then does the caller's automatic fill apply.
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
  // A line that names neither a colour nor its absence is automatic as a whole, even if it gives a
  // width.
  if (!fill && !XmlChild(line, "a:noFill")) return automatic;
  tagLOGPEN pen = GetLineLogPen(line, context.theme, context.dpi);
  pen.color = WithRgbAlpha(pen.color, fill);
  if (!XmlHas(line, "w") && automatic.width > 0) pen.width = automatic.width;
  return pen;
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
  // Fonts take the scale along with the dpi, whereas ParseLine passes the dpi alone.
  ApplyRunProperties(inherited.font, element, context.theme, context.dpi * context.scale);
  // Text has a single colour, so of a gradient only the brush's foreground counts.
  if (const auto fill = ParseFill(element, context.theme)) inherited.color = fill->foreground;
  return inherited;
}

XmlNode FindTextProperties(XmlNode owner) { return XmlChild(owner, "c:txPr", "a:p", "a:pPr", "a:defRPr"); }

std::optional<_LAYOUT> ParseLayout(XmlNode owner) {
  const XmlNode manual = XmlChild(owner, "c:layout", "c:manualLayout");
  if (!manual) return std::nullopt;
  const auto share = [&](std::string_view name) {
    return std::clamp(NumberSetting(manual, name).value_or(0), -1.0, 1.0);
  };
  Z_RECTD shares{share("c:x"), share("c:y"), share("c:w"), share("c:h")};
  // In this mode the file gives the far edge and not the size: x 0.1 and w 0.7 make a width of
  // 0.6.
  if (Setting(manual, "c:wMode") == "edge") shares.width -= shares.x;
  if (Setting(manual, "c:hMode") == "edge") shares.height -= shares.y;
  return _LAYOUT{shares};
}

std::u16string ParseText(std::string_view content) {
  std::u16string text = UnescapeText(content);
  // Unescaping comes first so that escaped carriage returns go too, and the cut comes last so that
  // they do not use up the limit.
  std::erase(text, u'\r');
  return std::u16string(Head(text, limits::kMaxChartText));
}

std::u16string ParseCachedText(XmlNode tx) {
  // A literal text goes before the cached one of a cell.
  const XmlNode literal = XmlChild(tx, "c:v");
  return ParseText(XmlContent(literal ? literal : XmlChild(tx, "c:strRef", "c:strCache", "c:pt", "c:v")));
}

}  // namespace XlsxMultiplatform::chart
