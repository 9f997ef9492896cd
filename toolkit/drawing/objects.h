// The objects that the engine makes. It is handed back only its own, so each `Of` is a plain cast.
#pragma once

#include <zembra/drawing.h>

#include <memory>

#include "drawing/paint.h"
#include "drawing/stroke.h"
#include "drawing/text/text_layout.h"
#include "kernel/guarded.h"

namespace zbdrw {

// The style is fixed when the pen is made. SetDashPattern stores lengths without changing it, and
// StrokeUnder reads them only for DashStyle::Custom.
class RasterPen final : public Pen {
 public:
  // A negative width counts as its absolute value, so -3 is the same as 3.
  RasterPen(Color color, double width, DashStyle dash)
      : m_color(color), m_width(std::abs(width)), m_dash(dash) {}
  static const RasterPen& Of(const Pen& pen) { return static_cast<const RasterPen&>(pen); }

  Color GetColor() const override { return m_color; }
  Result SetDashPattern(std::span<const double> lengths) override;

  /// The pen stays round: a transform that stretches unevenly scales it by the mean.
  Stroke StrokeUnder(const Affine& transform) const;

 private:
  Color m_color;
  double m_width;
  DashStyle m_dash;
  // Empty or of even length, as SetDashPattern doubles an odd list: {1, 2, 3} is kept as {1, 2, 3,
  // 1, 2, 3}.
  std::vector<double> m_pattern;
};

/// Solid or hatched; the colour of a hatched one is that of its lines.
class RasterBrush final : public SolidBrush {
 public:
  // Background and pattern keep Paint's defaults, which make the brush solid.
  explicit RasterBrush(Color color) : m_paint{color} {}
  RasterBrush(HatchStyle hatch, Color foreground, Color background);
  static const Paint& PaintOf(const Brush& brush) { return static_cast<const RasterBrush&>(brush).m_paint; }

  Color GetColor() const override { return m_paint.foreground; }

 private:
  Paint m_paint;
};

class RasterFont final : public Font {
 public:
  // The pointer must not be null, because Of and GetFamilyName dereference it untested.
  explicit RasterFont(std::shared_ptr<ScaledFont> font) : m_font(std::move(font)) {}
  // Gives a mutable ScaledFont even from a const Font, since constness does not pass through the
  // shared_ptr. A change is seen by every holder of that ScaledFont.
  static ScaledFont& Of(const Font& font) { return *static_cast<const RasterFont&>(font).m_font; }

  std::u16string_view GetFamilyName() const override { return m_font->Family(); }

 private:
  std::shared_ptr<ScaledFont> m_font;
};

class RasterFormat final : public StringFormat {
 public:
  RasterFormat(Alignment horizontal, Alignment vertical) : m_horizontal(horizontal), m_vertical(vertical) {}
  static const RasterFormat& Of(const StringFormat& format) {
    return static_cast<const RasterFormat&>(format);
  }

  // The box has no size, so the alignments act about the origin itself.
  TextBlock At(Z_POINTD origin, std::u16string_view text, const Font& font) const {
    return {text, RasterFont::Of(font), {origin.x, origin.y, 0, 0}, m_horizontal, m_vertical};
  }

  TextBlock In(const Z_RECTD& rect, std::u16string_view text, const Font& font) const {
    return {text, RasterFont::Of(font), rect, m_horizontal, m_vertical};
  }

 private:
  Alignment m_horizontal;
  Alignment m_vertical;
};

class RasterPath final : public GraphicsPath {
 public:
  static const Outline& Of(const GraphicsPath& path) {
    return static_cast<const RasterPath&>(path).m_outline;
  }

  // Only ends the open figure, without closing it; the next line or arc then begins a new one.
  Result StartFigure() override;
  Result CloseFigure() override;
  // When a figure is open and ends elsewhere than at `from`, a joining line is added first.
  Result AddLine(Z_POINTD from, Z_POINTD to) override;
  Result AddLines(std::span<const Z_POINTD> points) override;
  Result AddBezier(Z_POINTD from, Z_POINTD control1, Z_POINTD control2, Z_POINTD to) override;
  Result AddArc(const Z_RECTD& box, double start, double sweep) override;
  Result AddPolygon(std::span<const Z_POINTD> points) override;
  Result AddString(Engine& engine, std::u16string_view text, const Font& font, Z_POINTD origin,
                   const StringFormat& format) override;
  // Hands out a copy, so later changes to the path do not reach it.
  Result GetPathData(PathData** data) const override;
  // If the last figure in the data was left open, it stays open here and the next line goes on
  // from its end.
  Result AddPathData(const PathData& data) override;

 private:
  Outline m_outline;
};

/// Stores what `make` gives, or null when it throws.
template <typename Interface, typename Make>
Result Create(Interface** object, const Make& make) {
  // Tested before `make` runs, so that nothing is made that could not be handed over.
  if (!object) return Z_ERROR_INVALID_ARGUMENT;
  *object = nullptr;
  // Ownership passes to the caller through release().
  return zbkrn::Guarded([&] { *object = make().release(); });
}

}  // namespace zbdrw
