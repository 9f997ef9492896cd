// The toolkit's own engine: it holds the drawing state, and hands each operation to the painter for its kind.
#include <zembra/drawing.h>

#include <atomic>

#include "drawing/image_painter.h"
#include "drawing/objects.h"
#include "drawing/shape_painter.h"
#include "drawing/text/font_cache.h"
#include "drawing/text/text_painter.h"

namespace zbdrw {
namespace {

using zbkrn::Guarded;

constexpr double kPointsPerInch = 72;
/// A larger font, in world units, is made at this size: one letter of it already hides any page.
constexpr double kLargestEm = 1e6;

// Initialised at compile time, so it is ready before other static objects are constructed, and
// atomic, so that threads can get and set it without a lock.
constinit std::atomic<EngineType> defaultEngine = 2;

// The state is a transform, a clip inside the canvas, two smoothing flags and a meter. A drawing
// call joins it with the pen, brush or font it is handed and paints inside Guarded, whose Result
// it returns. Pens are put through the transform at the time of the call, so one pen can serve
// under several. A new transform reaches later drawing, but not the clip, which is already in
// device space.
class RasterEngine final : public Engine {
 public:
  // Has no bitmap, so whatever is drawn is clipped away; making objects and measuring text need
  // none.
  RasterEngine() = default;
  explicit RasterEngine(const _BITMAPHANDLE& bitmap) : m_canvas(bitmap, m_meter) {}

  void ReleaseObject(Disposable* object) override { delete object; }

  Result CreatePen(Pen** pen, Color color, double width, DashStyle dash) override {
    return Create(pen, [&] { return std::make_unique<RasterPen>(color, width, dash); });
  }

  Result CreateSolidBrush(Brush** brush, Color color) override {
    return Create(brush, [&] { return std::make_unique<RasterBrush>(color); });
  }

  Result CreateHatchBrush(Brush** brush, HatchStyle hatch, Color foreground, Color background) override {
    return Create(brush, [&] { return std::make_unique<RasterBrush>(hatch, foreground, background); });
  }

  Result CreatePath(GraphicsPath** path) override {
    return Create(path, [] { return std::make_unique<RasterPath>(); });
  }

  Result CreateFont(Font** font, std::u16string_view face, double points, std::uint32_t style) override {
    // Points become world units: at 96 dots an inch, for instance, 12 points give 12 * 96 / 72 =
    // 16. The sign is dropped and infinity ends at kLargestEm. NaN is sorted out first, because
    // std::min would let it through.
    const double em =
        std::isnan(points) ? 0 : std::min(std::abs(points) * GetDpi() / kPointsPerInch, kLargestEm);
    return Create(font, [&] {
      auto made = std::make_unique<RasterFont>(Fonts().FontOf(face, em, style));
      // The face name is charged as if it were a text. `made` still owns the font here, so it is
      // freed if this throws.
      ChargeText(RasterFont::Of(*made), face);
      return made;
    });
  }

  /// No flag has a meaning for this engine.
  Result CreateStringFormat(StringFormat** format, Alignment horizontal, Alignment vertical,
                            std::uint32_t /*flags*/) override {
    return Create(format, [&] { return std::make_unique<RasterFormat>(horizontal, vertical); });
  }

  Result DrawLine(const Pen& pen, Z_POINTD from, Z_POINTD to) override {
    return Guarded([&] { Shapes().DrawLine(from, to, RasterPen::Of(pen).StrokeUnder(m_transform)); });
  }

  Result DrawPath(const Pen* pen, const Brush* brush, const GraphicsPath& path) override {
    return Guarded([&] { Shapes().Draw(RasterPath::Of(path), StyleOf(pen, brush)); });
  }

  Result DrawRectangle(const Pen* pen, const Brush* brush, const Z_RECTD& rect) override {
    return Guarded([&] { Shapes().DrawRectangle(rect, StyleOf(pen, brush)); });
  }

  Result DrawRoundRect(const Pen* pen, const Brush* brush, const Z_RECTD& rect, double rx,
                       double ry) override {
    return Guarded([&] { Shapes().Draw(Outline::RoundRectangle(rect, rx, ry), StyleOf(pen, brush)); });
  }

  Result DrawEllipse(const Pen* pen, const Brush* brush, const Z_RECTD& box) override {
    return Guarded([&] { Shapes().Draw(Outline::Ellipse(box), StyleOf(pen, brush)); });
  }

  Result DrawPie(const Pen* pen, const Brush* brush, const Z_RECTD& box, double start,
                 double sweep) override {
    return Guarded([&] { Shapes().Draw(Outline::Pie(box, start, sweep), StyleOf(pen, brush)); });
  }

  Result DrawPolygon(const Pen* pen, const Brush* brush, std::span<const Z_POINTD> points,
                     FillMode mode) override {
    // The only shape whose fill mode the caller chooses; the others get Alternate, the default of
    // StyleOf.
    return Guarded([&] { Shapes().Draw(Outline::Polygon(points), StyleOf(pen, brush, mode)); });
  }

  Result DrawImage(const _BITMAPHANDLE& bitmap, const Z_RECTD& destination, const Z_RECTD& source,
                   double opacity) override {
    if (!zbkrn::HasPixels(&bitmap)) return Z_ERROR_NO_BITMAP;
    // Snap rounds and clamp holds the ends: 0.5 gives 127.5 and so 128, 1.7 gives 255, and NaN,
    // which Snap sends far below zero, gives 0.
    const auto alpha = static_cast<std::uint8_t>(std::clamp<int>(Snap(opacity * kFull), 0, kFull));
    return Guarded([&] { PaintImage(m_canvas, m_transform, {bitmap, source, alpha}, destination); });
  }

  Result DrawStringAt(std::u16string_view text, const Font& font, const Brush& brush, Z_POINTD origin,
                      const StringFormat& format) override {
    return DrawText(RasterFormat::Of(format).At(origin, text, font), brush);
  }

  Result DrawStringInRect(std::u16string_view text, const Font& font, const Brush& brush, const Z_RECTD& rect,
                          const StringFormat& format) override {
    return DrawText(RasterFormat::Of(format).In(rect, text, font), brush);
  }

  Result MeasureString(std::u16string_view text, const Font& font, Z_POINTD* size) override {
    if (!size) return Z_ERROR_INVALID_ARGUMENT;
    return Guarded([&] {
      // Measuring is paid for before it is done. The transform plays no part in it, so the size is
      // in world units.
      ChargeText(RasterFont::Of(font), text);
      *size = MeasureText(RasterFont::Of(font), text);
    });
  }

  Result SetTransform(const Z_MATRIX& matrix) override {
    m_transform = Affine::From(matrix);
    return Z_SUCCESS;
  }

  Result ApplyTransform(const Z_MATRIX& matrix) override {
    // The new matrix works on a point first, the present one after it: with a shift of 10 in
    // force, applying a doubling takes x = 3 to 6 and then to 16, not to 26.
    m_transform = Affine::From(matrix).Then(m_transform);
    return Z_SUCCESS;
  }

  Result GetTransform(Z_MATRIX* matrix) const override {
    if (!matrix) return Z_ERROR_INVALID_ARGUMENT;
    *matrix = m_transform.ToMatrix();
    return Z_SUCCESS;
  }

  Result ResetTransform() override { return SetTransform({}); }

  Result SetClipPath(const GraphicsPath& path, CombineMode mode) override {
    return Guarded([&] {
      // The page is handed over because Canvas::Clip accepts only a region that lies on it.
      m_canvas.Clip(Region::Of(RasterPath::Of(path), m_transform, m_canvas.Page(), m_meter), mode);
    });
  }

  Result SetClipRect(const Z_RECTD& rect, CombineMode mode) override {
    return Guarded([&] { m_canvas.Clip(Region::Of(rect, m_transform, m_canvas.Page(), m_meter), mode); });
  }

  Result ResetClip() override {
    m_canvas.Clip(Region(m_canvas.Page()), CombineMode::Replace);
    return Z_SUCCESS;
  }

  /// The same for every engine, so that a font measured on one fits when it is drawn on another.
  double GetDpi() const override { return zbkrn::kDefaultDpi; }

  Result SetAntiAliasMode(AntiAliasMode mode) override {
    m_smoothShapes = mode != AntiAliasMode::None;
    return Z_SUCCESS;
  }

  Result SetAntiAliasMode2(AntiAliasMode mode) override {
    m_smoothText = mode != AntiAliasMode::None;
    return Z_SUCCESS;
  }

  /// Images are always resampled at the high quality.
  Result SetInterpolationMode(InterpolationMode /*mode*/) override { return Z_SUCCESS; }

  // Assigned in place: the canvas holds a reference to this very meter, so its charges go to the
  // new callback from here on.
  void SetWorkCallback(WorkCallback callback, void* userData) override { m_meter = {callback, userData}; }

 private:
  /// What a text costs beyond its length is known only afterwards, and is paid with the font's next one.
  void ChargeText(ScaledFont& font, std::u16string_view text) {
    m_meter.Charge(cost::kCall + cost::kCharacter * static_cast<double>(text.size()) + font.TakeCost());
  }

  FontCache& Fonts() {
    // Borrowed at the first need, so an engine that draws only shapes and images never asks for a
    // cache.
    if (!m_fonts) m_fonts = FontCache::Borrow();
    return *m_fonts;
  }

  ShapePainter Shapes() { return {m_canvas, m_transform, m_smoothShapes}; }

  ShapeStyle StyleOf(const Pen* pen, const Brush* brush, FillMode mode = FillMode::Alternate) const {
    // Without a brush or a pen, that half of the style stays as it is made here.
    ShapeStyle style = {.fillMode = mode};
    if (brush) style.fill = RasterBrush::PaintOf(*brush);
    if (pen) style.stroke = RasterPen::Of(*pen).StrokeUnder(m_transform);
    return style;
  }

  Result DrawText(const TextBlock& block, const Brush& brush) {
    return Guarded([&] {
      ChargeText(block.font, block.text);
      const TextPainter painter(m_canvas, m_transform, Fonts().Glyphs(), block.font,
                                RasterBrush::PaintOf(brush), m_smoothText);
      ForEachLine(block, [&painter](const TextLine& line) { painter.Draw(line); });
    });
  }

  // Declared before the canvas, which keeps a reference to it, and therefore destroyed after it.
  Meter m_meter;
  Canvas m_canvas{{}, m_meter};
  Affine m_transform;
  bool m_smoothShapes = true;
  bool m_smoothText = true;
  FontCache::Loan m_fonts;
};

}  // namespace
}  // namespace zbdrw

using namespace zbdrw;

EngineType Z_Drw_GetDefaultEngine() { return defaultEngine; }

// Only stored, to be read back: the two functions below that make engines ignore the type.
void Z_Drw_SetDefaultEngine(EngineType type) { defaultEngine = type; }

Result Z_Drw_Create(Engine** engine, EngineType /*type*/) {
  return Create(engine, [] { return std::make_unique<RasterEngine>(); });
}

Result Z_Drw_FromBitmap(Engine** engine, EngineType /*type*/, _BITMAPHANDLE* bitmap) {
  if (!zbkrn::HasPixels(bitmap)) return Z_ERROR_NO_BITMAP;
  // Comes second, because it looks through the pointer. The canvas steps three bytes a pixel,
  // which leaves no room for an alpha channel.
  if (zbkrn::HasAlpha(*bitmap)) return Z_ERROR_INVALID_ARGUMENT;
  return Create(engine, [&] { return std::make_unique<RasterEngine>(*bitmap); });
}

void Z_Drw_Destroy(Engine* engine) { delete engine; }
