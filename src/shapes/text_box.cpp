#include "shapes/text_box.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "base/limits.h"
#include "base/name_table.h"
#include "shapes/text_reader.h"
#include "style/drawing_text.h"

namespace XlsxMultiplatform::shapes {
namespace {

constexpr double kQuarterTurn = 90;

constexpr Named<double> kTextDirections[] = {{"vert", kQuarterTurn}, {"vert270", -kQuarterTurn}};

/// The frame in whose plain box the lines are level.
Frame GetTextFrame(const Frame& shape, XmlNode bodyProperties) {
  const double turn = std::remainder(shape.rotation, 4 * kQuarterTurn);
  const std::optional<double> direction = FindNamed(kTextDirections, XmlAttribute(bodyProperties, "vert"));
  return {direction ? OnItsSide(shape.box) : shape.box,
          (std::abs(turn) == kQuarterTurn ? turn : 0) + direction.value_or(0)};
}

/// The text keeps off the left, top and bottom of its box; its lines may run to the right edge.
Z_RECTD GetTextArea(const Z_RECTD& box, XmlNode bodyProperties, Z_POINTD dpi) {
  constexpr double kSideInches = 0.1;
  constexpr double kEndInches = 0.05;
  const auto inset = [&](const char* name, double resolution, double inches) -> double {
    if (!XmlHas(bodyProperties, name)) return inches * resolution;
    return Round(EmuToPixels(XmlInt(bodyProperties, name), resolution));
  };
  return RectFromEdges(std::floor(box.x + inset("lIns", dpi.x, kSideInches)),
                       std::floor(box.y + inset("tIns", dpi.y, kEndInches)), Right(box),
                       Bottom(box) - inset("bIns", dpi.y, kEndInches));
}

/// What the lines may fill: the text's box, or, where the box asks not to be wrapped, half its width more to
/// either side, for a text that its author's fonts would have fitted.
Frame GetVisibleFrame(const Frame& text, XmlNode bodyProperties) {
  if (XmlAttribute(bodyProperties, "wrap") != "none") return text;
  return {Inflated(text.box, text.box.width / 2, 0), text.rotation, text.flipH, text.flipV};
}

/// Whether a paragraph holds a run or a field with text; a line break alone shows nothing.
bool HasText(XmlNode body) {
  for (const XmlNode paragraph : XmlChildren(body, "a:p")) {
    for (const XmlNode child : paragraph.children()) {
      const std::optional<std::string_view> text = FindRunText(child);
      if (text && !text->empty() && *text != "\n") return true;
    }
  }
  return false;
}

void DrawPiece(Engine& engine, const ShapeTextPiece& piece, Z_POINTD origin) {
  const ShapeRun& run = *piece.run;
  const DrawFont font(engine, run.font);
  if (run.outline.style == PenStyle::None || piece.text.size() > limits::kMaxOutlinedText) {
    return font.Draw(piece.text, origin, run.color);
  }
  StrokeAndFillDrawPath(engine, font.GetDrawStringPath(piece.text, origin), SetDrawPen(engine, run.outline),
                        SetDrawBrush(engine, SolidFill(run.color)));
}

}  // namespace

void DrawTextBox(const DrawingContext& context, const _MYSHAPE& shape, XmlNode body, XmlNode fontReference) {
  if (!HasArea(shape.frame.box)) return;
  const XmlNode properties = XmlChild(body, "a:bodyPr");
  const Frame frame = GetTextFrame(shape.frame, properties);
  const Z_RECTD area = GetTextArea(frame.box, properties, context.dpi);
  const std::vector<ShapeParagraph> paragraphs = ReadParagraphs(context, body, fontReference, shape.brush);
  const bool isMiddle = XmlAttribute(properties, "anchor") == "ctr";
  const double height = Bottom(frame.box) - (isMiddle ? frame.box.y : area.y);
  _SHAPETEXTBOX text = BreakLines(context.utilEngine, paragraphs, {area.width, height});
  Frame visible = frame;
  // A box that asks not to be wrapped was sized for its author's fonts, and has no room for one more line.
  if (!text.isComplete && XmlAttribute(properties, "wrap") == "none") {
    text = BreakLines(context.utilEngine, paragraphs, {std::numeric_limits<double>::infinity(), height});
    visible = GetVisibleFrame(frame, properties);
  }
  if (std::ranges::all_of(text.lines, [](const ShapeTextLine& line) { return line.pieces.empty(); })) return;

  const ClipScope clip(context.engine, context.outerClip, visible.UprightBox());
  std::optional<TransformScope> turn;
  if (frame.rotation != 0) turn.emplace(context.engine, frame.Matrix());
  const double top = isMiddle ? Center(area).y - text.height / 2 : area.y;
  for (const ShapeTextLine& line : text.lines) {
    const double left = line.isCentered ? std::floor(Center(frame.box).x - line.width / 2) : area.x;
    for (const ShapeTextPiece& piece : line.pieces) {
      DrawPiece(context.engine, piece, {left + piece.x, top + line.y});
    }
  }
}

std::optional<Z_RECTD> FindTextBoxInk(const Frame& shape, XmlNode body) {
  if (!HasArea(shape.box) || !HasText(body)) return std::nullopt;
  const XmlNode properties = XmlChild(body, "a:bodyPr");
  return GetVisibleFrame(GetTextFrame(shape, properties), properties).UprightBox();
}

}  // namespace XlsxMultiplatform::shapes
