// The drawing adapter: the module's pens, brushes and shapes on a toolkit engine.
// Having nothing to draw is no failure; a draw that the engine refuses throws the engine's status.
#pragma once

#include <span>

#include "draw/bitmap.h"
#include "draw/engine.h"
#include "draw/geometry.h"
#include "draw/paint.h"

namespace XlsxMultiplatform {

/// A null pen draws no outline and a null brush no fill: pass `{}` for either.
using DrawPen = EngineObject<zbdrw::Pen>;
using DrawBrush = EngineObject<zbdrw::Brush>;
using DrawPath = EngineObject<zbdrw::GraphicsPath>;

/// Smooths shapes and text; called once before a page is drawn.
void InitEngine(Engine& engine);

/// `dashes`, in pen widths, is the pattern of a PenStyle::Dash pen in the place of the engine's own.
DrawPen SetDrawPen(Engine& engine, const tagLOGPEN& pen, std::span<const double> dashes = {});
/// The brush of a drawn object: a hatch has the foreground colour alone.
DrawBrush SetDrawBrush(Engine& engine, const _MyBrush& brush);
/// The brush of a cell: a hatch lies on the background colour.
DrawBrush SetDrawHatchBrush(Engine& engine, const _MyBrush& brush);

void AddDrawLine(Engine& engine, const DrawPen& pen, Z_POINTD from, Z_POINTD to);
void AddDrawRectangle(Engine& engine, const DrawPen& pen, const DrawBrush& brush, const Z_RECTD& rect);
void AddDrawRoundRect(Engine& engine, const DrawPen& pen, const DrawBrush& brush, const Z_RECTD& rect,
                      double rx, double ry);
void AddDrawEllipse(Engine& engine, const DrawPen& pen, const DrawBrush& brush, const Z_RECTD& box);
void AddDrawPolygon(Engine& engine, const DrawPen& pen, const DrawBrush& brush,
                    std::span<const Z_POINTD> points, zbdrw::FillMode mode = zbdrw::FillMode::Alternate);
/// Draws the whole bitmap into `destination`.
void AddDrawImage(Engine& engine, const Bitmap& bitmap, const Z_RECTD& destination);

/// Never null.
DrawPath CreateDrawPath(Engine& engine);
void StrokeAndFillDrawPath(Engine& engine, const DrawPath& path, const DrawPen& pen, const DrawBrush& brush);

/// Adds segments to a path from a current point, as the outline languages of the file formats describe them.
class PathWriter {
 public:
  explicit PathWriter(zbdrw::GraphicsPath& path) : m_path(path) {}

  Z_POINTD Current() const { return m_current; }
  /// Starts a new figure.
  void MoveTo(Z_POINTD point);
  void LineTo(Z_POINTD point);
  void BezierTo(Z_POINTD control1, Z_POINTD control2, Z_POINTD point);
  /// Closes the figure and goes back to its start.
  void Close();

 private:
  zbdrw::GraphicsPath& m_path;
  Z_POINTD m_start{};
  Z_POINTD m_current{};
};

}  // namespace XlsxMultiplatform
