// The toolkit's drawing library: the engine interface, which a host may implement, and the toolkit's own
// engine.
#pragma once

#include <zembra/kernel.h>

#include <cstdint>
#include <span>
#include <string_view>

namespace zbdrw {

/// Z_SUCCESS or a negative toolkit code. No operation throws.
using Result = std::int32_t;
using EngineType = std::int32_t;

struct Color {
  std::uint8_t alpha, red, green, blue;
  bool operator==(const Color&) const = default;
};

enum class DashStyle { Solid, Dash, Dot, DashDot, DashDotDot, Custom };
/// Falling lines run down to the right, rising ones up to the right.
enum class HatchStyle { Cross, DiagonalCross, Rising, Falling, Horizontal, Vertical };
enum class FillMode { Alternate, Winding };
/// Near is left or top, Far right or bottom.
enum class Alignment { Near = 0, Center = 1, Far = 2, Baseline = 4 };
enum class CombineMode { Replace, Intersect, Union, Xor, Exclude };
enum class AntiAliasMode { Default, None, Smooth };
enum class InterpolationMode { Default, High };

/// The bits of a font's style.
enum FontStyle : std::uint32_t { kBold = 1, kItalic = 2, kUnderline = 4, kStrikeOut = 8 };

/// What an engine makes. It is used with that engine alone, and goes back to it through ReleaseObject.
class Z_API Disposable {
 public:
  Disposable(const Disposable&) = delete;
  Disposable& operator=(const Disposable&) = delete;
  virtual ~Disposable() = default;

 protected:
  Disposable() = default;
};

class Z_API Pen : public Disposable {
 public:
  virtual Color GetColor() const = 0;
  /// Lengths of dashes and gaps in turn, in world units, for DashStyle::Custom.
  virtual Result SetDashPattern(std::span<const double> lengths) = 0;
};

class Z_API Brush : public Disposable {};

class Z_API SolidBrush : public Brush {
 public:
  virtual Color GetColor() const = 0;
};

class Z_API Font : public Disposable {
 public:
  /// The family that the engine chose, which need not be the one asked for. Lives as long as the font.
  virtual std::u16string_view GetFamilyName() const = 0;
};

class Z_API StringFormat : public Disposable {};

/// A copy of a path's figures.
class Z_API PathData : public Disposable {};

/// Hears of the work that an engine is about to do, in steps of some ten nanoseconds. Any answer but
/// Z_SUCCESS ends the operation, perhaps half done, and is its result.
using WorkCallback = Result (*)(std::uint64_t steps, void* userData);

class Engine;

/// Figures made of segments. A segment that starts away from the end of the open figure is joined to it by a
/// line. Paths are filled by the alternate rule.
class Z_API GraphicsPath : public Disposable {
 public:
  /// Leaves the open figure as it is; the next segment starts a new one.
  virtual Result StartFigure() = 0;
  virtual Result CloseFigure() = 0;
  virtual Result AddLine(Z_POINTD from, Z_POINTD to) = 0;
  virtual Result AddLines(std::span<const Z_POINTD> points) = 0;
  virtual Result AddBezier(Z_POINTD from, Z_POINTD control1, Z_POINTD control2, Z_POINTD to) = 0;
  /// An arc of the ellipse inscribed in `box`. The angles are true ones, seen from the centre, in degrees
  /// from the positive x axis; positive is clockwise on the page.
  virtual Result AddArc(const Z_RECTD& box, double start, double sweep) = 0;
  /// A closed figure of its own.
  virtual Result AddPolygon(std::span<const Z_POINTD> points) = 0;
  /// The outline of what Engine::DrawStringAt would draw.
  virtual Result AddString(Engine& engine, std::u16string_view text, const Font& font, Z_POINTD origin,
                           const StringFormat& format) = 0;
  virtual Result GetPathData(PathData** data) const = 0;
  virtual Result AddPathData(const PathData& data) = 0;
};

/// Draws in world coordinates, which the transform maps to the target's pixels. An engine and its objects are
/// used by one thread at a time. A null pen draws no outline and a null brush no fill.
class Z_API Engine {
 public:
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  virtual ~Engine() = default;

  virtual void ReleaseObject(Disposable* object) = 0;
  /// A width of 0 is a hairline: one pixel under any transform.
  virtual Result CreatePen(Pen** pen, Color color, double width, DashStyle dash) = 0;
  virtual Result CreateSolidBrush(Brush** brush, Color color) = 0;
  virtual Result CreateHatchBrush(Brush** brush, HatchStyle hatch, Color foreground, Color background) = 0;
  virtual Result CreatePath(GraphicsPath** path) = 0;
  /// `points` is the em size, of either sign; `style` holds FontStyle bits.
  virtual Result CreateFont(Font** font, std::u16string_view face, double points, std::uint32_t style) = 0;
  virtual Result CreateStringFormat(StringFormat** format, Alignment horizontal, Alignment vertical,
                                    std::uint32_t flags) = 0;

  virtual Result DrawLine(const Pen& pen, Z_POINTD from, Z_POINTD to) = 0;
  virtual Result DrawPath(const Pen* pen, const Brush* brush, const GraphicsPath& path) = 0;
  virtual Result DrawRectangle(const Pen* pen, const Brush* brush, const Z_RECTD& rect) = 0;
  virtual Result DrawRoundRect(const Pen* pen, const Brush* brush, const Z_RECTD& rect, double rx,
                               double ry) = 0;
  virtual Result DrawEllipse(const Pen* pen, const Brush* brush, const Z_RECTD& box) = 0;
  /// The angles are those of GraphicsPath::AddArc.
  virtual Result DrawPie(const Pen* pen, const Brush* brush, const Z_RECTD& box, double start,
                         double sweep) = 0;
  virtual Result DrawPolygon(const Pen* pen, const Brush* brush, std::span<const Z_POINTD> points,
                             FillMode mode) = 0;
  /// Resamples `source` of the bitmap into `destination`, at the cost of the pixels that can be seen.
  virtual Result DrawImage(const _BITMAPHANDLE& bitmap, const Z_RECTD& destination, const Z_RECTD& source,
                           double opacity) = 0;
  /// Draws the box that MeasureString gives so that its aligned corner, edge or centre is at `origin`.
  virtual Result DrawStringAt(std::u16string_view text, const Font& font, const Brush& brush, Z_POINTD origin,
                              const StringFormat& format) = 0;
  /// Wraps the text at the rectangle's width and aligns it there.
  virtual Result DrawStringInRect(std::u16string_view text, const Font& font, const Brush& brush,
                                  const Z_RECTD& rect, const StringFormat& format) = 0;
  /// The advance width, blanks at the end included, and the height of the lines. A line feed starts a line.
  virtual Result MeasureString(std::u16string_view text, const Font& font, Z_POINTD* size) = 0;

  virtual Result SetTransform(const Z_MATRIX& matrix) = 0;
  /// Adds a step that is taken before the present transform.
  virtual Result ApplyTransform(const Z_MATRIX& matrix) = 0;
  virtual Result GetTransform(Z_MATRIX* matrix) const = 0;
  virtual Result ResetTransform() = 0;

  /// A clip stays where the transform of the moment put it.
  virtual Result SetClipPath(const GraphicsPath& path, CombineMode mode) = 0;
  virtual Result SetClipRect(const Z_RECTD& rect, CombineMode mode) = 0;
  virtual Result ResetClip() = 0;

  /// The resolution at which points become world units.
  virtual double GetDpi() const = 0;
  /// For shapes.
  virtual Result SetAntiAliasMode(AntiAliasMode mode) = 0;
  /// For text.
  virtual Result SetAntiAliasMode2(AntiAliasMode mode) = 0;
  virtual Result SetInterpolationMode(InterpolationMode mode) = 0;

  /// Null for none. An engine need not report its work; it then cannot be stopped within an operation.
  virtual void SetWorkCallback(WorkCallback /*callback*/, void* /*userData*/) {}

 protected:
  Engine() = default;
};

}  // namespace zbdrw

extern "C" {

/// 2 unless a host has set another kind. Every kind makes the same engine here.
Z_API zbdrw::EngineType Z_Drw_GetDefaultEngine();
Z_API void Z_Drw_SetDefaultEngine(zbdrw::EngineType type);
/// An engine without a target, for measuring.
Z_API zbdrw::Result Z_Drw_Create(zbdrw::Engine** engine, zbdrw::EngineType type);
/// An engine that paints into a 24-bit bitmap. The pixels are complete once the engine is destroyed.
Z_API zbdrw::Result Z_Drw_FromBitmap(zbdrw::Engine** engine, zbdrw::EngineType type, _BITMAPHANDLE* bitmap);
Z_API void Z_Drw_Destroy(zbdrw::Engine* engine);
}
