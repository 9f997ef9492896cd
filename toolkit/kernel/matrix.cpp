#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

#include "kernel/affine.h"

namespace zbkrn {
namespace {

/// A Z_MATRIX holds the bits in which it differs from the identity. That loses no precision, and makes the
/// zero-filled record the identity.
Z_MATRIX ToggleIdentity(Z_MATRIX matrix) {
  constexpr auto kIdentity = std::bit_cast<Z_MATRIX>(Affine{});
  for (std::size_t i = 0; i < std::size(matrix.opaque); ++i) matrix.opaque[i] ^= kIdentity.opaque[i];
  return matrix;
}

Affine About(const Affine& step, double cx, double cy) {
  return Affine::Translation(-cx, -cy).Then(step).Then(Affine::Translation(cx, cy));
}

void Append(Z_MATRIX* matrix, const Affine& step) { *matrix = Affine::From(*matrix).Then(step).ToMatrix(); }

void Prepend(Z_MATRIX* matrix, const Affine& step) { *matrix = step.Then(Affine::From(*matrix)).ToMatrix(); }

}  // namespace

Affine Affine::From(const Z_MATRIX& matrix) { return std::bit_cast<Affine>(ToggleIdentity(matrix)); }

Affine Affine::Rotation(double degrees) {
  const double radians = std::fmod(degrees, 360) * std::numbers::pi / 180;
  const bool isRightAngle = std::fmod(degrees, 90) == 0;
  const double cosine = isRightAngle ? std::round(std::cos(radians)) : std::cos(radians);
  const double sine = isRightAngle ? std::round(std::sin(radians)) : std::sin(radians);
  return {cosine, sine, -sine, cosine};
}

Z_MATRIX Affine::ToMatrix() const { return ToggleIdentity(std::bit_cast<Z_MATRIX>(*this)); }

Affine Affine::Then(const Affine& next) const {
  const Z_POINTD offset = next.Map({dx, dy});
  return {m11 * next.m11 + m12 * next.m21,
          m11 * next.m12 + m12 * next.m22,
          m21 * next.m11 + m22 * next.m21,
          m21 * next.m12 + m22 * next.m22,
          offset.x,
          offset.y};
}

std::array<Z_POINTD, 4> Affine::MapCorners(const Z_RECTD& rect) const {
  std::array<Z_POINTD, 4> corners = CornersOf(rect);
  for (Z_POINTD& corner : corners) corner = Map(corner);
  return corners;
}

Z_RECTD Affine::MapBounds(const Z_RECTD& rect) const {
  const std::array<Z_POINTD, 4> corners = MapCorners(rect);
  const auto [left, right] = std::ranges::minmax(corners, {}, &Z_POINTD::x);
  const auto [top, bottom] = std::ranges::minmax(corners, {}, &Z_POINTD::y);
  return {left.x, top.y, right.x - left.x, bottom.y - top.y};
}

}  // namespace zbkrn

using namespace zbkrn;

void Z_Matrix_Set(Z_MATRIX* matrix, double m11, double m12, double m21, double m22, double dx, double dy) {
  *matrix = Affine{m11, m12, m21, m22, dx, dy}.ToMatrix();
}

double Z_Matrix_GetM11(const Z_MATRIX* matrix) { return Affine::From(*matrix).m11; }
double Z_Matrix_GetM12(const Z_MATRIX* matrix) { return Affine::From(*matrix).m12; }
double Z_Matrix_GetM21(const Z_MATRIX* matrix) { return Affine::From(*matrix).m21; }
double Z_Matrix_GetM22(const Z_MATRIX* matrix) { return Affine::From(*matrix).m22; }
double Z_Matrix_GetOffsetX(const Z_MATRIX* matrix) { return Affine::From(*matrix).dx; }
double Z_Matrix_GetOffsetY(const Z_MATRIX* matrix) { return Affine::From(*matrix).dy; }

int32_t Z_Matrix_IsIdentity(const Z_MATRIX* matrix) { return Affine::From(*matrix) == Affine{}; }

void Z_Matrix_Translate(Z_MATRIX* matrix, double dx, double dy) {
  Append(matrix, Affine::Translation(dx, dy));
}

void Z_Matrix_Scale(Z_MATRIX* matrix, double sx, double sy) { Append(matrix, Affine::Scaling(sx, sy)); }

void Z_Matrix_ScaleAt(Z_MATRIX* matrix, double sx, double sy, double cx, double cy) {
  Append(matrix, About(Affine::Scaling(sx, sy), cx, cy));
}

void Z_Matrix_RotateAt(Z_MATRIX* matrix, double degrees, double cx, double cy) {
  Append(matrix, About(Affine::Rotation(degrees), cx, cy));
}

void Z_Matrix_Prepend(Z_MATRIX* matrix, const Z_MATRIX* first) { Prepend(matrix, Affine::From(*first)); }

void Z_Matrix_TranslatePrepend(Z_MATRIX* matrix, double dx, double dy) {
  Prepend(matrix, Affine::Translation(dx, dy));
}

void Z_Matrix_ScalePrepend(Z_MATRIX* matrix, double sx, double sy) {
  Prepend(matrix, Affine::Scaling(sx, sy));
}

void Z_Matrix_TransformPoint(const Z_MATRIX* matrix, Z_POINTD* point) {
  *point = Affine::From(*matrix).Map(*point);
}

void Z_Matrix_TransformRect(const Z_MATRIX* matrix, Z_RECTD* rect) {
  *rect = Affine::From(*matrix).MapBounds(*rect);
}
