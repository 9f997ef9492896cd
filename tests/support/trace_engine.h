// A drawing engine that paints nothing and writes down what it is asked to draw, so that layout is tested as
// text.
#pragma once

#include <zembra/drawing.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace XlsxMultiplatform::testing {

/// Each drawing, clip and transform operation becomes one line. Numbers are world coordinates rounded to two
/// decimals; colours are #RRGGBB, or #AARRGGBB when not opaque; what is null or the default is left out.
///
///     line 0,20 64,20 pen(#000000 1 dash)
///     rect 0,0 64x20 pen(#FF0000 2) brush(#FFFF00)
///     roundrect 0,0 64x20 radii 4,4 brush(#000000 cross on #FFFFFF)
///     ellipse 0,0 10x10 brush(#0000FF)
///     pie 0,0 10x10 from 270 by 90 brush(#0000FF)
///     polygon 0,0 5,0 5,5 winding brush(#0000FF)
///     path [M 0,0 L 5,0 C 6,0 7,1 7,2 A 0,0 10x10 from 0 by 90 Z] pen(#000000 1 custom 6 3)
///     image 32x32 0,0 32x32 to 10,10 64x64
///     text "Total" at 2,1 font(Calibri 11 bold) brush(#000000)
///     text "Total" in 0,0 64x20 align(center far) font(Calibri 11) brush(#000000)
///     clip 0,0 64x20          clip intersect [M 0,0 L 5,0 L 5,5 Z]          unclip
///     transform 2 0 0 2 10 0          (the whole transform after the change)
///
/// Text needs no fonts: at 96 dpi each UTF-16 unit is half an em wide and each line 1.2 em high, both rounded
/// to whole pixels. That is 7 by 18 at 11 points.
class TraceEngine : public zbdrw::Engine {
 public:
  using Result = zbdrw::Result;

  const std::vector<std::string>& Lines() const { return m_lines; }
  /// The lines that begin with `prefix`, such as "text".
  std::vector<std::string> Lines(std::string_view prefix) const;
  /// All lines, each ended by a line feed.
  std::string Text() const;
  void Clear() { m_lines.clear(); }
  /// How many pens, brushes, fonts, formats and paths have been made and not released.
  std::size_t LiveObjects() const { return m_objects.size(); }

  /// Throws std::logic_error for an object that is not alive on this engine.
  void ReleaseObject(zbdrw::Disposable* object) override;
  Result CreatePen(zbdrw::Pen** pen, zbdrw::Color color, double width, zbdrw::DashStyle dash) override;
  Result CreateSolidBrush(zbdrw::Brush** brush, zbdrw::Color color) override;
  Result CreateHatchBrush(zbdrw::Brush** brush, zbdrw::HatchStyle hatch, zbdrw::Color foreground,
                          zbdrw::Color background) override;
  Result CreatePath(zbdrw::GraphicsPath** path) override;
  Result CreateFont(zbdrw::Font** font, std::u16string_view face, double points,
                    std::uint32_t style) override;
  Result CreateStringFormat(zbdrw::StringFormat** format, zbdrw::Alignment horizontal,
                            zbdrw::Alignment vertical, std::uint32_t flags) override;

  Result DrawLine(const zbdrw::Pen& pen, Z_POINTD from, Z_POINTD to) override;
  Result DrawPath(const zbdrw::Pen* pen, const zbdrw::Brush* brush, const zbdrw::GraphicsPath& path) override;
  Result DrawRectangle(const zbdrw::Pen* pen, const zbdrw::Brush* brush, const Z_RECTD& rect) override;
  Result DrawRoundRect(const zbdrw::Pen* pen, const zbdrw::Brush* brush, const Z_RECTD& rect, double rx,
                       double ry) override;
  Result DrawEllipse(const zbdrw::Pen* pen, const zbdrw::Brush* brush, const Z_RECTD& box) override;
  Result DrawPie(const zbdrw::Pen* pen, const zbdrw::Brush* brush, const Z_RECTD& box, double start,
                 double sweep) override;
  Result DrawPolygon(const zbdrw::Pen* pen, const zbdrw::Brush* brush, std::span<const Z_POINTD> points,
                     zbdrw::FillMode mode) override;
  Result DrawImage(const _BITMAPHANDLE& bitmap, const Z_RECTD& destination, const Z_RECTD& source,
                   double opacity) override;
  Result DrawStringAt(std::u16string_view text, const zbdrw::Font& font, const zbdrw::Brush& brush,
                      Z_POINTD origin, const zbdrw::StringFormat& format) override;
  Result DrawStringInRect(std::u16string_view text, const zbdrw::Font& font, const zbdrw::Brush& brush,
                          const Z_RECTD& rect, const zbdrw::StringFormat& format) override;
  Result MeasureString(std::u16string_view text, const zbdrw::Font& font, Z_POINTD* size) override;

  Result SetTransform(const Z_MATRIX& matrix) override;
  Result ApplyTransform(const Z_MATRIX& matrix) override;
  Result GetTransform(Z_MATRIX* matrix) const override;
  Result ResetTransform() override;

  Result SetClipPath(const zbdrw::GraphicsPath& path, zbdrw::CombineMode mode) override;
  Result SetClipRect(const Z_RECTD& rect, zbdrw::CombineMode mode) override;
  Result ResetClip() override;

  double GetDpi() const override { return 96; }
  // The quality settings move nothing on the page and leave no line.
  Result SetAntiAliasMode(zbdrw::AntiAliasMode /*mode*/) override { return Z_SUCCESS; }
  Result SetAntiAliasMode2(zbdrw::AntiAliasMode /*mode*/) override { return Z_SUCCESS; }
  Result SetInterpolationMode(zbdrw::InterpolationMode /*mode*/) override { return Z_SUCCESS; }

 private:
  class Path;

  template <typename Object, typename Interface, typename... Arguments>
  Result Make(Interface** object, Arguments&&... arguments);
  Result Record(std::initializer_list<std::string> words);

  std::vector<std::string> m_lines;
  std::unordered_map<const zbdrw::Disposable*, std::unique_ptr<zbdrw::Disposable>> m_objects;
  Z_MATRIX m_transform{};
};

}  // namespace XlsxMultiplatform::testing
