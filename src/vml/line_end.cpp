/*
 * Draws the oval or arrow head at the end of a line, sized by the line's width. DrawVmlLineEnd
 * turns the width into whole units and draws an oval itself; for both arrow types ArrowCorners
 * supplies three points, which become a filled polygon or two open lines that meet at the tip.
 */
#include "vml/line_end.h"

#include <array>

namespace XlsxMultiplatform::vml {
namespace {

using Size = _VMLLINEEND::Size;
using Type = _VMLLINEEND::Type;

struct HeadMeasures {
  double medium;  ///< pixels for each kUnitLineWidth
  double largeFactor;

  double Pixels(Size size, std::int32_t units) const {
    constexpr double kSmallDivisor = 1.5;
    const double base = medium * units;
    return size == Size::Small ? base / kSmallDivisor : size == Size::Large ? base * largeFactor : base;
  }
};

constexpr HeadMeasures kFilledHead{11, 1.8};
constexpr HeadMeasures kOpenHead{18, 1.3};

/// Radians between the line and each side of an arrow of medium width, by the length class.
constexpr double kHalfOpenings[] = {0.2727075, 0.436332, 0.6981312};

/// The tip between the two back corners.
std::array<Z_POINTD, 3> ArrowCorners(Z_POINTD from, Z_POINTD tip, const _VMLLINEEND& end,
                                     std::int32_t units) {
  const HeadMeasures& head = end.type == Type::OpenArrow ? kOpenHead : kFilledHead;
  const double side = std::trunc(head.Pixels(end.widthClass, units));
  // The angle shrinks as the side grows, so the width class changes the length of the sides but
  // hardly their spread. A large filled head of one unit has sides of 19 and 11 / 19 of the listed
  // opening. With at least one unit the side is 7 or more, so the divisor is not 0.
  const double halfOpening =
      head.Pixels(Size::Medium, units) / side * kHalfOpenings[static_cast<std::size_t>(end.lengthClass)];
  const double backwards = std::atan2(from.y - tip.y, from.x - tip.x);
  const auto corner = [&](double angle) {
    return Z_POINTD{tip.x + side * std::cos(angle), tip.y + side * std::sin(angle)};
  };
  return {corner(backwards + halfOpening), tip, corner(backwards - halfOpening)};
}

}  // namespace

void DrawVmlLineEnd(Engine& engine, Z_POINTD from, Z_POINTD tip, const DrawPen& pen, const _VMLLINEEND& end,
                    std::int32_t lineWidth) {
  // Whole division: a width of 299 counts as one unit, and below 150 no head is drawn.
  const std::int32_t units = lineWidth / kUnitLineWidth;
  if (end.type == Type::None || !pen || units <= 0) return;
  const DrawBrush brush = MakeEngineObject(engine, &Engine::CreateSolidBrush, pen->GetColor());
  if (end.type == Type::Oval) {
    // The oval is centred on the tip and does not turn with the line: the length class measures
    // along x, the width class along y.
    const Z_RECTD box = Inflated({tip.x, tip.y, 0, 0}, kFilledHead.Pixels(end.lengthClass, units) / 2,
                                 kFilledHead.Pixels(end.widthClass, units) / 2);
    return AddDrawEllipse(engine, pen, brush, box);
  }
  const std::array<Z_POINTD, 3> corners = ArrowCorners(from, tip, end, units);
  if (end.type == Type::BlockArrow) return AddDrawPolygon(engine, pen, brush, corners);
  AddDrawLine(engine, pen, tip, corners.front());
  AddDrawLine(engine, pen, tip, corners.back());
}

}  // namespace XlsxMultiplatform::vml
