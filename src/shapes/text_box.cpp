#include "shapes/text_box.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "base/limits.h"
#include "base/name_table.h"
#include "shapes/text_reader.h"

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
  // Its lines may then run out of it, by half its width to either side.
  if (!text.isComplete && XmlAttribute(properties, "wrap") == "none") {
    text = BreakLines(context.utilEngine, paragraphs, {std::numeric_limits<double>::infinity(), height});
    visible.box = Inflated(frame.box, frame.box.width / 2, 0);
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

}  // namespace XlsxMultiplatform::shapes
