// How a cell can look, with every colour resolved.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "draw/paint.h"
#include "format/number_format.h"

namespace XlsxMultiplatform {

/// An index into a style table that the file does not give.
inline constexpr std::int32_t kNoIndex = -1;

/// The numbers of these two are those of the binary format.
enum class HorizontalAlignment : std::int8_t {
  NotGiven = -1,
  General,
  Left,
  Center,
  Right,
  Fill,
  Justify,
  CenterContinuous,
  Distributed,
};
enum class VerticalAlignment : std::int8_t { NotGiven = -1, Top, Center, Bottom, Justify, Distributed };

struct MyAlignment {
  HorizontalAlignment horizontal = HorizontalAlignment::NotGiven;
  VerticalAlignment vertical = VerticalAlignment::NotGiven;
  bool wrapText = false;
  std::int32_t indent = 0;

  bool operator==(const MyAlignment&) const = default;
};

struct BorderFormat {
  PenStyle style = PenStyle::None;
  Color color = kBlack;

  bool IsDrawn() const { return style != PenStyle::None; }
  bool operator==(const BorderFormat&) const = default;
};

struct MyBorder {
  BorderFormat left, right, top, bottom, diagonal;
  BorderFormat horizontal, vertical;  ///< the inner lines of a table
  bool diagonalDown = false;
  bool diagonalUp = false;

  bool HasSides() const;
  bool operator==(const MyBorder&) const = default;
};

/// The height is in pixels at the output resolution, before a sheet's print scale.
struct MyLogFont {
  _DOC_LOGFONT lf;
  Color color = kBlack;

  bool operator==(const MyLogFont&) const = default;
};

inline constexpr char16_t kDefaultFontFace[] = u"Calibri";
inline constexpr double kDefaultFontPoints = 11;
inline constexpr std::uint8_t kDefaultCharSet = 1;

/// The font of a workbook that names none.
MyLogFont DefaultFont(double dpi);

struct CellXf {
  bool applyAlignment = true;
  bool applyBorder = true;
  bool applyFill = true;
  std::int32_t borderId = kNoIndex;
  std::int32_t fillId = kNoIndex;
  std::int32_t fontId = kNoIndex;
  std::int32_t numFmtId = kNoIndex;
  MyAlignment alignment;
};

/// A differential format: what a conditional format or a table style changes of a cell's own.
struct Dxf {
  struct DxfFont {
    std::optional<Color> color;
    std::optional<std::u16string> face;
    std::optional<double> size;  ///< pixels
    std::optional<std::int32_t> weight;
    std::optional<bool> italic;
    std::optional<bool> strikeOut;
    std::optional<bool> underline;
    std::optional<std::uint8_t> charSet;

    bool operator==(const DxfFont&) const = default;
  };

  std::optional<MyBorder> border;
  std::optional<_MyBrush> fill;
  std::optional<DxfFont> font;
  std::optional<NumberFormat> numberFormat;
};

/// Gives `target` each property that `font` has; its colour only when `applyColor` is set.
void ApplyFontOverride(const Dxf::DxfFont& font, MyLogFont& target, bool applyColor);

}  // namespace XlsxMultiplatform
