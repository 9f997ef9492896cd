// The interpreter of VML's path language.
#pragma once

#include "vml/formula.h"
#include "vml/line_end.h"

namespace XlsxMultiplatform::vml {

/// What a shape is drawn with.
struct ShapePaint {
  DrawPen pen;
  DrawBrush brush;
  _VMLLINEEND lineEndStart;
  _VMLLINEEND lineEndEnd;
  std::int32_t lineWidth = kUnitLineWidth;
};

/// A shape type with its formulas worked out for one shape.
struct _VMLSHAPEDEF {
  std::string_view path;
  Z_POINTD coordSize{kFrameSize, kFrameSize};
  Formulas formulas;
  Z_RECTD textBox{};  ///< in the frame; a width or height of 0 is that of the whole shape
};

/// Takes a point off `text`. Each coordinate is an integer or "@n", and 0 when it is left out.
Z_POINTD ReadVmlPathPoint(std::string_view& text, const Formulas& formulas);

/// Draws the path stretched to `box`, with its points on whole pixels.
///
///     m, t     start a figure at a point; t, r and v count from the current point
///     l, r     lines
///     c, v     cubic curves
///     qx, qy   quarters of ellipses that leave along x and y in turn, beginning with the axis named
///     at, ar   arcs against the clock, each as two corners of the ellipse's box, a start and an end
///     wa, wr   the same with the clock
///     ae, al, qb   only move the current point
///     x        closes the figure
///     nf, ns   leave out the fill or the stroke of this sub-path
///     e        draws the sub-path; a path without any "e" is drawn at its end
void DrawVmlPath(Engine& engine, const Z_RECTD& box, const _VMLSHAPEDEF& shape, const ShapePaint& paint);

}  // namespace XlsxMultiplatform::vml
