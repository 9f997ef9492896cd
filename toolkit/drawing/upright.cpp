#include "drawing/upright.h"

#include "drawing/polyline.h"

namespace zbdrw {
namespace {

/// The pixels [start, end) along one axis.
struct Span {
  int start, end;
};

Span SpanBetween(double a, double b) {
  const int start = Snap(std::min(a, b));
  return {start, std::max(Snap(std::max(a, b)), AreEqual(a, b) ? start : start + 1)};
}

/// What a line at `coordinate` covers across its direction. One on the far edge of the page, or of the clip
/// that stands for its margins, is kept inside.
Span Across(double coordinate, int thickness, int pageEnd) {
  const int centre = Snap(coordinate);
  const int start = centre - thickness / 2 - (centre == pageEnd && thickness == 1 ? 1 : 0);
  return {start, start + thickness};
}

/// Where a segment ends along its direction: cut off at the coordinate, or past it like a line that crosses
/// there.
struct End {
  double coordinate;
  bool isCovered;
};

Span Along(End a, End b, int thickness, int pageEnd) {
  if (b.coordinate < a.coordinate) std::swap(a, b);
  return {a.isCovered ? Across(a.coordinate, thickness, pageEnd).start : Snap(a.coordinate),
          b.isCovered ? Across(b.coordinate, thickness, pageEnd).end : Snap(b.coordinate)};
}

/// The pattern is fixed to the page, so that the borders of neighbouring cells read as one line.
template <typename Visit>
void ForEachDash(Span span, std::span<const double> dashes, const Visit& visit) {
  std::int64_t period = 0;
  for (const double length : dashes) period += Snap(length);
  std::int64_t position = span.start - span.start % period;
  for (std::size_t i = 0; position < span.end; i = (i + 2) % dashes.size()) {
    const std::int64_t end = position + Snap(dashes[i]);
    visit(Span{static_cast<int>(position), static_cast<int>(std::min<std::int64_t>(end, span.end))});
    position = end + Snap(dashes[i + 1]);
  }
}

void FillLine(Canvas& canvas, const PixelBox& line, bool isHorizontal, const Stroke& stroke) {
  const Paint paint = {stroke.color};
  if (stroke.dashes.empty()) return canvas.Fill(line, paint);
  const PixelBox box = line.Within(canvas.Visible());
  if (box.IsEmpty()) return;
  ForEachDash(isHorizontal ? Span{box.left, box.right} : Span{box.top, box.bottom}, stroke.dashes,
              [&](Span dash) {
                const PixelBox piece = isHorizontal ? PixelBox{dash.start, box.top, dash.end, box.bottom}
                                                    : PixelBox{box.left, dash.start, box.right, dash.end};
                canvas.Fill(piece.Within(box), paint);
              });
}

}  // namespace

void FillUpright(Canvas& canvas, Z_POINTD corner, Z_POINTD opposite, const Paint& paint) {
  const Span x = SpanBetween(corner.x, opposite.x);
  const Span y = SpanBetween(corner.y, opposite.y);
  canvas.Fill(PixelBox{x.start, y.start, x.end, y.end}, paint);
}

void StrokeUpright(Canvas& canvas, std::span<const Z_POINTD> points, bool isClosed, const Stroke& stroke) {
  const int thickness = stroke.Thickness();
  const PixelBox page = canvas.Visible();
  const bool coversEnds = isClosed || stroke.coversEnds;
  std::size_t visited = 0;
  ForEachSegment(points, isClosed, [&](Z_POINTD from, Z_POINTD to) {
    ++visited;
    const bool coversFrom = coversEnds || visited > 1;
    const bool coversTo = coversEnds || visited < points.size() - 1;
    if (AreEqual(from, to)) return;
    const bool isHorizontal = AreEqual(from.y, to.y);
    const Span x = isHorizontal ? Along({from.x, coversFrom}, {to.x, coversTo}, thickness, page.right)
                                : Across(from.x, thickness, page.right);
    const Span y = isHorizontal ? Across(from.y, thickness, page.bottom)
                                : Along({from.y, coversFrom}, {to.y, coversTo}, thickness, page.bottom);
    FillLine(canvas, {x.start, y.start, x.end, y.end}, isHorizontal, stroke);
  });
}

}  // namespace zbdrw
