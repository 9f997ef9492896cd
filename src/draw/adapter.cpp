#include "draw/adapter.h"

#include <vector>

#include "base/status.h"

namespace XlsxMultiplatform {
namespace {

using zbdrw::DashStyle;
using zbdrw::HatchStyle;

/// By PenStyle.
constexpr DashStyle kDashStyles[] = {DashStyle::Solid, DashStyle::Dash, DashStyle::Dot, DashStyle::DashDot,
                                     DashStyle::DashDotDot};

/// By Hatch. Cells and drawn objects give the two diagonals opposite directions.
using HatchStyles = HatchStyle[6];
constexpr HatchStyles kCellHatches = {HatchStyle::Horizontal, HatchStyle::Vertical,
                                      HatchStyle::Rising,     HatchStyle::Falling,
                                      HatchStyle::Cross,      HatchStyle::DiagonalCross};
constexpr HatchStyles kObjectHatches = {HatchStyle::Horizontal, HatchStyle::Vertical,
                                        HatchStyle::Falling,    HatchStyle::Rising,
                                        HatchStyle::Cross,      HatchStyle::DiagonalCross};

zbdrw::Color ToEngineColor(Color color) { return {Alpha(color), Red(color), Green(color), Blue(color)}; }

DrawBrush CreateDrawBrush(Engine& engine, const _MyBrush& brush, const HatchStyles& hatches,
                          Color background) {
  if (brush.kind == BrushKind::None) return nullptr;
  const zbdrw::Color foreground = ToEngineColor(brush.foreground);
  if (brush.kind == BrushKind::Solid) return MakeEngineObject(engine, &Engine::CreateSolidBrush, foreground);
  return MakeEngineObject(engine, &Engine::CreateHatchBrush, hatches[static_cast<std::size_t>(brush.hatch)],
                          foreground, ToEngineColor(background));
}

void SetDashPattern(zbdrw::Pen& pen, std::span<const double> dashes, double width) {
  std::vector<double> lengths(dashes.begin(), dashes.end());
  if (std::abs(width - 1) > 0.01) {
    for (double& length : lengths) length *= width;
  }
  Check(pen.SetDashPattern(lengths));
}

}  // namespace

void InitEngine(Engine& engine) {
  engine.SetAntiAliasMode(zbdrw::AntiAliasMode::Smooth);
  engine.SetAntiAliasMode2(zbdrw::AntiAliasMode::Smooth);
}

DrawPen SetDrawPen(Engine& engine, const tagLOGPEN& pen, std::span<const double> dashes) {
  if (pen.style == PenStyle::None) return nullptr;
  const bool isCustom = pen.style == PenStyle::Dash && !dashes.empty();
  const DashStyle dash = isCustom ? DashStyle::Custom : kDashStyles[static_cast<std::size_t>(pen.style)];
  DrawPen made = MakeEngineObject(engine, &Engine::CreatePen, ToEngineColor(pen.color), pen.width, dash);
  if (made && isCustom) SetDashPattern(*made, dashes, pen.width);
  return made;
}

DrawBrush SetDrawBrush(Engine& engine, const _MyBrush& brush) {
  return CreateDrawBrush(engine, brush, kObjectHatches, brush.foreground);
}

DrawBrush SetDrawHatchBrush(Engine& engine, const _MyBrush& brush) {
  return CreateDrawBrush(engine, brush, kCellHatches, brush.background);
}

void AddDrawLine(Engine& engine, const DrawPen& pen, Z_POINTD from, Z_POINTD to) {
  if (pen) Check(engine.DrawLine(*pen, from, to));
}

void AddDrawRectangle(Engine& engine, const DrawPen& pen, const DrawBrush& brush, const Z_RECTD& rect) {
  if (pen || brush) Check(engine.DrawRectangle(pen.get(), brush.get(), rect));
}

void AddDrawRoundRect(Engine& engine, const DrawPen& pen, const DrawBrush& brush, const Z_RECTD& rect,
                      double rx, double ry) {
  if (pen || brush) Check(engine.DrawRoundRect(pen.get(), brush.get(), rect, rx, ry));
}

void AddDrawEllipse(Engine& engine, const DrawPen& pen, const DrawBrush& brush, const Z_RECTD& box) {
  if (pen || brush) Check(engine.DrawEllipse(pen.get(), brush.get(), box));
}

void AddDrawPolygon(Engine& engine, const DrawPen& pen, const DrawBrush& brush,
                    std::span<const Z_POINTD> points, zbdrw::FillMode mode) {
  if (pen || brush) Check(engine.DrawPolygon(pen.get(), brush.get(), points, mode));
}

void AddDrawImage(Engine& engine, const Bitmap& bitmap, const Z_RECTD& destination) {
  constexpr double kOpaque = 1;
  Check(engine.DrawImage(*bitmap.Handle(), destination, bitmap.Area(), kOpaque));
}

DrawPath CreateDrawPath(Engine& engine) {
  DrawPath path = MakeEngineObject(engine, &Engine::CreatePath);
  if (!path) throw Failure(Status::NoMemory);
  return path;
}

void StrokeAndFillDrawPath(Engine& engine, const DrawPath& path, const DrawPen& pen, const DrawBrush& brush) {
  if (pen || brush) Check(engine.DrawPath(pen.get(), brush.get(), *path));
}

void PathWriter::MoveTo(Z_POINTD point) {
  Check(m_path.StartFigure());
  m_start = m_current = point;
}

void PathWriter::LineTo(Z_POINTD point) {
  Check(m_path.AddLine(m_current, point));
  m_current = point;
}

void PathWriter::BezierTo(Z_POINTD control1, Z_POINTD control2, Z_POINTD point) {
  Check(m_path.AddBezier(m_current, control1, control2, point));
  m_current = point;
}

void PathWriter::Close() {
  Check(m_path.CloseFigure());
  m_current = m_start;
}

}  // namespace XlsxMultiplatform
