/*
 * Turns a text body into paragraphs of runs whose fonts, colours and outlines are settled. One
 * base run is made from the style's font reference and the shape's fill; each run starts as a copy
 * of it, and its own properties are laid over that. A single allowance of text is passed by
 * reference through the paragraphs, and reading ends when it is used up.
 */
#include "shapes/text_reader.h"

#include "base/limits.h"
#include "base/text.h"
#include "style/drawing_color.h"
#include "style/drawing_paint.h"
#include "style/drawing_text.h"

namespace XlsxMultiplatform::shapes {
namespace {

/// Whether black letters could hardly be read on it.
bool IsDark(const _MyBrush& fill) {
  // Opaque pure red has a luma of about 76 and counts as dark; pure green, with about 150, does
  // not.
  constexpr double kDarkLuma = 90;
  constexpr std::uint8_t kHalfOpaque = 0x80;
  const Color color = fill.foreground;
  return fill.kind == BrushKind::Solid && Alpha(color) >= kHalfOpaque &&
         0.299 * Red(color) + 0.587 * Green(color) + 0.114 * Blue(color) < kDarkLuma;
}

/// What a run without properties looks like: black, unless that would lose it on the shape's fill.
ShapeRun GetBaseRun(const DrawingContext& context, XmlNode fontReference, const _MyBrush& background) {
  ShapeRun run{.font = context.normalFont};
  const std::string_view collection = XmlAttribute(fontReference, "idx");
  if (collection == "major") SetTypeface(run.font, "+mj-lt", context.theme);
  if (collection == "minor") SetTypeface(run.font, "+mn-lt", context.theme);
  if (IsDark(background)) run.color = ParseDrawingXlsxColor(fontReference, context.theme).value_or(kBlack);
  return run;
}

ShapeRun MakeRun(const DrawingContext& context, ShapeRun run, XmlNode properties, std::string_view text) {
  run.text = UnescapeText(text);
  // This follows the unescaping, so that a carriage return which that step yields goes too.
  std::erase(run.text, u'\r');
  ApplyRunProperties(run.font, properties, context.theme, context.dpi.y);
  const XmlNode solid = XmlChild(properties, "a:solidFill");
  const _MyBrush fill = solid ? ParseSolidFill(solid, context.theme)
                              : ParseGradientFill(XmlChild(properties, "a:gradFill"), context.theme);
  // Any other kind of fill leaves the run the colour of the base run.
  if (fill.kind == BrushKind::Solid) run.color = fill.foreground;
  run.outline = GetLineLogPen(XmlChild(properties, "a:ln"), context.theme, context.dpi.x);
  return run;
}

/// As much of a run's text as `room` has left. An empty one takes some too.
std::string_view TakeRoom(std::string_view text, std::size_t& room) {
  text = text.substr(0, room);
  // The extra one makes empty runs count: with a room of 10, a text of 4 leaves 5. The minimum
  // keeps the unsigned room from wrapping below zero.
  room -= std::min(text.size() + 1, room);
  return text;
}

ShapeParagraph ReadParagraph(const DrawingContext& context, XmlNode element, const ShapeRun& base,
                             std::size_t& room) {
  ShapeParagraph paragraph{.isCentered = XmlAttribute(XmlChild(element, "a:pPr"), "algn") == "ctr"};
  for (const XmlNode child : element.children()) {
    if (const std::optional<std::string_view> text = FindRunText(child); text && room > 0) {
      paragraph.runs.push_back(MakeRun(context, base, XmlChild(child, "a:rPr"), TakeRoom(*text, room)));
    }
  }
  // The empty run gives the paragraph its line height, and the one it takes from the room bounds a
  // body of nothing but empty paragraphs.
  if (paragraph.runs.empty()) {
    paragraph.runs.push_back(MakeRun(context, base, XmlChild(element, "a:endParaRPr"), TakeRoom("", room)));
  }
  return paragraph;
}

}  // namespace

std::vector<ShapeParagraph> ReadParagraphs(const DrawingContext& context, XmlNode body, XmlNode fontReference,
                                           const _MyBrush& background) {
  const ShapeRun base = GetBaseRun(context, fontReference, background);
  std::vector<ShapeParagraph> paragraphs;
  std::size_t room = limits::kMaxShapeTextBytes;
  for (XmlNode element = XmlChild(body, "a:p"); element && room > 0;
       element = XmlNextSibling(element, "a:p")) {
    paragraphs.push_back(ReadParagraph(context, element, base, room));
  }
  return paragraphs;
}

}  // namespace XlsxMultiplatform::shapes
