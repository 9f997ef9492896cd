#pragma once

#include "draw/adapter.h"

namespace XlsxMultiplatform::vml {

/// The line width at which the heads have their usual size.
inline constexpr std::int32_t kUnitLineWidth = 150;

/// The head at one end of a line.
struct _VMLLINEEND {
  enum class Type : std::uint8_t { None, BlockArrow, Oval, OpenArrow };
  enum class Size : std::uint8_t { Small, Medium, Large };

  Type type = Type::None;
  Size widthClass = Size::Medium;
  Size lengthClass = Size::Medium;
};

/// Draws the head of a line that comes from `from` and ends at `tip`, in the pen's colour.
void DrawVmlLineEnd(Engine& engine, Z_POINTD from, Z_POINTD tip, const DrawPen& pen, const _VMLLINEEND& end,
                    std::int32_t lineWidth);

}  // namespace XlsxMultiplatform::vml
