/*
 * Finds where rows and columns begin and end, and strokes those edges over the visible part of the
 * ruled area. GetGridEdges steps from edge to edge with EdgeAfter, and GetRuledEdges sets its
 * limits for the page. Edges are offsets in the grid, so the margins are added only when the path
 * is written.
 */
#include "render/grid_lines.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace XlsxMultiplatform {
namespace {

/// The first edge beyond `offset`; infinite when there is none.
double EdgeAfter(const GridAxis& axis, double offset) {
  if (offset < 0) return 0;
  if (const std::uint32_t line = axis.LineAt(offset); line <= axis.Count()) return axis.Span(1, line);
  const double size = axis.DefaultSize();
  if (size <= 0) return std::numeric_limits<double>::infinity();
  const double end = axis.Span(1, axis.Count());
  // Past the last line the edges go on at the default size. With the end at 100 and a size of 20,
  // an offset of 130 gives 140, and so does 120, as the result must lie beyond the offset.
  return end + (std::floor((offset - end) / size) + 1) * size;
}

/// The edges on the page, up to the first that lies at `extent` or beyond.
std::vector<double> GetRuledEdges(const GridAxis& axis, double from, double to, double extent, double scale) {
  constexpr double kHalfLine = 0.5;
  // Half a line is taken off `from` because a line centred just before the page still paints on
  // it. Searching from just below `extent` finds an edge that lies exactly on it: with edges at
  // 80, 100 and 120 and an extent of 100, the last is 100.
  return GetGridEdges(axis, from - kHalfLine, std::min(to, EdgeAfter(axis, std::nextafter(extent, 0.0))),
                      scale);
}

/// The pixels of the bitmap for each of the sheet: a thumbnail has far fewer than its page.
Z_POINTD DeviceScale(Engine& engine) {
  Z_MATRIX matrix{};
  Check(engine.GetTransform(&matrix));
  // The lengths of the transformed unit vectors, which also hold if the matrix turns.
  return {std::hypot(Z_Matrix_GetM11(&matrix), Z_Matrix_GetM12(&matrix)),
          std::hypot(Z_Matrix_GetM21(&matrix), Z_Matrix_GetM22(&matrix))};
}

}  // namespace

std::vector<double> GetGridEdges(const GridAxis& axis, double from, double to, double scale) {
  // Half a device pixel in sheet pixels. At a scale of 0.1 the step is 5, so rows 2 high give
  // edges at 0, 6, 12 and so on.
  const double step = 0.5 / scale;
  std::vector<double> edges;
  for (double edge = EdgeAfter(axis, from); edge <= to;
       edge = std::max(EdgeAfter(axis, edge + step), edge + step)) {
    edges.push_back(edge);
  }
  return edges;
}

void DrawSheetGridLines(const PageContext& page) {
  const XlsxOptions& options = page.workbook.Options;
  const XlsxGrid& grid = page.sheet.grid;
  const double width = std::max(page.sheet.rcSheetSize.width, kLetterInches.x * options.uXResolution);
  const double height = std::max(page.sheet.rcSheetSize.height, kLetterInches.y * options.uYResolution);
  const Z_RECTD shown = page.ToGrid(page.pageRect);
  const Z_RECTD ruled = Intersection(page.pageRect, page.ToSheet({0, 0, width, height}));
  const Z_POINTD scale = DeviceScale(page.engine);

  const DrawPath path = CreateDrawPath(page.engine);
  PathWriter writer(*path);
  for (const double edge : GetRuledEdges(grid.rows, shown.y, Bottom(shown), height, scale.y)) {
    writer.MoveTo({ruled.x, page.margins.y + edge});
    writer.LineTo({Right(ruled), page.margins.y + edge});
  }
  for (const double edge : GetRuledEdges(grid.columns, shown.x, Right(shown), width, scale.x)) {
    writer.MoveTo({page.margins.x + edge, ruled.y});
    writer.LineTo({page.margins.x + edge, Bottom(ruled)});
  }
  StrokeAndFillDrawPath(page.engine, path, SetDrawPen(page.engine, SolidPen(options.gridColor)), {});
}

}  // namespace XlsxMultiplatform
