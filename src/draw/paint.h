// How things are painted, as plain records: colours, pens, brushes and fonts.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "base/numbers.h"

namespace XlsxMultiplatform {

/// 0xAABBGGRR: red in the low byte.
using Color = std::uint32_t;

/// Also stands for an automatic or unresolved colour.
inline constexpr Color kBlack = 0xFF000000;
/// Also stands for "no background".
inline constexpr Color kWhite = 0xFFFFFFFF;
inline constexpr Color kTransparent = 0;

constexpr Color MakeColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                          std::uint8_t alpha = 0xFF) {
  return Color{red} | Color{green} << 8 | Color{blue} << 16 | Color{alpha} << 24;
}

/// The opaque colour that is written 0xRRGGBB.
constexpr Color FromRgb(std::uint32_t rgb) {
  return MakeColor(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF);
}

constexpr std::uint8_t Red(Color color) { return color & 0xFF; }
constexpr std::uint8_t Green(Color color) { return color >> 8 & 0xFF; }
constexpr std::uint8_t Blue(Color color) { return color >> 16 & 0xFF; }
constexpr std::uint8_t Alpha(Color color) { return static_cast<std::uint8_t>(color >> 24); }

enum class PenStyle : std::uint8_t { Solid, Dash, Dot, DashDot, DashDotDot, None };

struct tagLOGPEN {
  PenStyle style = PenStyle::None;
  double width = 0;  ///< pixels; 0 is a hairline
  Color color = kBlack;

  bool operator==(const tagLOGPEN&) const = default;
};

enum class BrushKind : std::uint8_t { Solid, None, Hatched };
enum class Hatch : std::uint8_t { Horizontal, Vertical, Up, Down, Cross, DiagonalCross };

struct _MyBrush {
  BrushKind kind = BrushKind::None;
  Color foreground = 0;
  Color background = 0;  ///< behind the lines of a cell's hatch
  Hatch hatch = Hatch::Horizontal;

  bool operator==(const _MyBrush&) const = default;
};

constexpr tagLOGPEN SolidPen(Color color, double width = 1) { return {PenStyle::Solid, width, color}; }
constexpr _MyBrush SolidFill(Color color) { return {BrushKind::Solid, color}; }

inline constexpr std::int32_t kNormalWeight = 400;
inline constexpr std::int32_t kBoldWeight = 700;

struct _DOC_LOGFONT {
  double dHeight = 0;  ///< the em size in pixels; its sign does not count
  std::int32_t lfWeight = kNormalWeight;
  bool lfItalic = false;
  bool lfUnderline = false;
  bool lfStrikeOut = false;
  std::uint8_t lfCharSet = 0;
  std::u16string lfFaceName;

  /// The em size in whole pixels, by which lines of text are stacked.
  std::int32_t PixelHeight() const { return Round(std::abs(dHeight)); }
  bool operator==(const _DOC_LOGFONT&) const = default;
};

}  // namespace XlsxMultiplatform
