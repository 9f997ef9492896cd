/*
 * Works out the four corners of a rectangle and draws up to six lines between them, one for each
 * side or diagonal that has a line. Both diagonals share one format, and two flags choose which of
 * them appear. The bottom and right sides follow the diagonals.
 */
#include "render/borders.h"

namespace XlsxMultiplatform {

void DrawBorderLine(Engine& engine, const BorderFormat& side, Z_POINTD from, Z_POINTD to) {
  if (side.IsDrawn()) AddDrawLine(engine, SetDrawPen(engine, {side.style, 1, side.color}), from, to);
}

void DrawBorder(Engine& engine, const MyBorder& border, const Z_RECTD& rect) {
  const Z_POINTD topLeft{rect.x, rect.y};
  const Z_POINTD bottomRight{Right(rect), Bottom(rect)};
  const Z_POINTD topRight{bottomRight.x, topLeft.y};
  const Z_POINTD bottomLeft{topLeft.x, bottomRight.y};
  DrawBorderLine(engine, border.left, topLeft, bottomLeft);
  DrawBorderLine(engine, border.top, topLeft, topRight);
  if (border.diagonalDown) DrawBorderLine(engine, border.diagonal, topLeft, bottomRight);
  if (border.diagonalUp) DrawBorderLine(engine, border.diagonal, bottomLeft, topRight);
  DrawBorderLine(engine, border.bottom, bottomLeft, bottomRight);
  DrawBorderLine(engine, border.right, topRight, bottomRight);
}

}  // namespace XlsxMultiplatform
