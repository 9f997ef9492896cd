#include "drawing/image_painter.h"

#include "drawing/polyline.h"

namespace zbdrw {
namespace {

using zbkrn::Resample;

/// The longest side, in pixels, of the copy from which a turned image is picked.
constexpr double kMaxTurnedSide = 2048;

bool IsWithinReach(const Z_RECTD& rect) {
  return std::abs(rect.x) + std::abs(rect.y) + std::abs(rect.width) + std::abs(rect.height) < kFarthest;
}

Color ColorAt(const _BITMAPHANDLE& bitmap, int x, int y, std::uint8_t opacity) {
  const std::uint8_t* const pixel = zbkrn::PixelAt(bitmap, x, y);
  return {zbkrn::HasAlpha(bitmap) ? Multiply(pixel[zbkrn::kAlpha], opacity) : opacity, pixel[zbkrn::kRed],
          pixel[zbkrn::kGreen], pixel[zbkrn::kBlue]};
}

/// Draws the pixels of `bitmap` from (x, y) on into the box, one for one.
void Copy(Canvas& canvas, const PixelBox& box, const _BITMAPHANDLE& bitmap, int x, int y,
          std::uint8_t opacity) {
  canvas.Compose(box, [bitmap, dx = x - box.left, dy = y - box.top, opacity](int column, int row) {
    return ColorAt(bitmap, column + dx, row + dy, opacity);
  });
}

/// Whether the area is whole pixels of the bitmap, as many as the box has.
bool FitsExactly(const Z_RECTD& area, const _BITMAPHANDLE& bitmap, const PixelBox& box) {
  const PixelBox pixels =
      box.Moved(Snap(area.x) - box.left, Snap(area.y) - box.top).Within({0, 0, bitmap.Width, bitmap.Height});
  return AreEqual(area.x, pixels.left) && AreEqual(area.y, pixels.top) && pixels.Width() == box.Width() &&
         pixels.Height() == box.Height() && AreEqual(area.width, box.Width()) &&
         AreEqual(area.height, box.Height());
}

/// The image's first corner goes to `from` and its last to `to`; both are set on whole pixels.
void PaintUpright(Canvas& canvas, const Image& image, Z_POINTD from, Z_POINTD to) {
  const Z_POINTD origin = {std::floor(from.x + 0.5), std::floor(from.y + 0.5)};
  const Z_POINTD end = {std::floor(to.x + 0.5), std::floor(to.y + 0.5)};
  const double stepX = image.area.width / (end.x - origin.x);
  const double stepY = image.area.height / (end.y - origin.y);

  ForEachTile(PixelBox::Between(origin, end).Within(canvas.Visible()), [&](const PixelBox& tile) {
    const Z_RECTD area = {image.area.x + (tile.left - origin.x) * stepX,
                          image.area.y + (tile.top - origin.y) * stepY, tile.Width() * stepX,
                          tile.Height() * stepY};
    if (FitsExactly(area, image.bitmap, tile)) {
      Copy(canvas, tile, image.bitmap, Snap(area.x), Snap(area.y), image.opacity);
    } else {
      Copy(canvas, tile, Resample(image.bitmap, area, tile.Width(), tile.Height()).Handle(), 0, 0,
           image.opacity);
    }
  });
}

/// Brings the image to the size at which it is seen, then picks the nearest of those pixels for each of the
/// page.
void PaintTurned(Canvas& canvas, const Image& image, const std::array<Z_POINTD, 4>& corners) {
  const PixelBox visible = BoundsOf(corners).Within(canvas.Visible());
  const Z_POINTD origin = corners[0];
  const Z_POINTD across = {corners[1].x - origin.x, corners[1].y - origin.y};
  const Z_POINTD down = {corners[3].x - origin.x, corners[3].y - origin.y};
  const double determinant = across.x * down.y - across.y * down.x;
  if (visible.IsEmpty() || !std::isnormal(determinant)) return;

  const auto pixelsAlong = [](Z_POINTD side) {
    return Snap(std::clamp(std::hypot(side.x, side.y), 1.0, kMaxTurnedSide));
  };
  const PixelBox size = {0, 0, pixelsAlong(across), pixelsAlong(down)};
  const zbkrn::Bitmap sized = Resample(image.bitmap, image.area, size.right, size.bottom);
  canvas.Compose(visible, [&](int x, int y) {
    const Z_POINTD offset = {x + 0.5 - origin.x, y + 0.5 - origin.y};
    const double column = (offset.x * down.y - offset.y * down.x) / determinant * size.right;
    const double row = (offset.y * across.x - offset.x * across.y) / determinant * size.bottom;
    if (!size.Contains(column, row)) return Color{};
    return ColorAt(sized.Handle(), static_cast<int>(column), static_cast<int>(row), image.opacity);
  });
}

}  // namespace

void PaintImage(Canvas& canvas, const Affine& transform, const Image& image, const Z_RECTD& destination) {
  const std::array<Z_POINTD, 4> corners = transform.MapCorners(destination);
  const auto isFinite = [](Z_POINTD corner) { return std::isfinite(corner.x) && std::isfinite(corner.y); };
  if (!std::ranges::all_of(corners, isFinite) || !IsWithinReach(image.area)) return;
  if (image.area.width == 0 || image.area.height == 0) return;

  if (KeepsAxes(transform)) return PaintUpright(canvas, image, corners[0], corners[2]);
  PaintTurned(canvas, image, corners);
}

}  // namespace zbdrw
