/*
 * Paints part of a bitmap into a destination rectangle under a transform, tile by tile, so that
 * only what the canvas shows is resampled. PaintImage first turns away input that cannot be
 * placed, then takes one of two ways. An image that keeps to the axes is set on whole pixels and,
 * where a tile matches the bitmap one for one, copied without resampling. Any other image is
 * brought to about its visible size for each tile and then looked up through the inverse
 * transform. Resampling charges the canvas's meter, which can end the painting by throwing.
 */
#include "drawing/image_painter.h"

#include <optional>

#include "drawing/polyline.h"

namespace zbdrw {
namespace {

zbkrn::Bitmap Resample(const _BITMAPHANDLE& bitmap, const Z_RECTD& area, int width, int height,
                       Meter& meter) {
  // A side is negative when the image is mirrored, hence the absolute values. One is added because
  // an area 3 long that starts at 0.5 touches 4 pixels.
  const double sampled = (std::abs(area.width) + 1) * (std::abs(area.height) + 1);
  // Charged before the work, so that a callback that stops the drawing also spares the resampling.
  meter.Charge(cost::kTile + cost::kSampledPixel * sampled + cost::kResampledPixel * width * height);
  return zbkrn::Resample(bitmap, area, width, height);
}

bool IsWithinReach(const Z_RECTD& rect) {
  // One comparison covers all four numbers, since an infinite or NaN one makes it false.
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
  // The offsets lead from the canvas to the bitmap: with box.left 100 and x 3, column 102 reads
  // bitmap column 5.
  canvas.Compose(box, [bitmap, dx = x - box.left, dy = y - box.top, opacity](int column, int row) {
    return ColorAt(bitmap, column + dx, row + dy, opacity);
  });
}

/// Whether the area is whole pixels of the bitmap, as many as the box has.
bool FitsExactly(const Z_RECTD& area, const _BITMAPHANDLE& bitmap, const PixelBox& box) {
  const PixelBox pixels =
      box.Moved(Snap(area.x) - box.left, Snap(area.y) - box.top).Within({0, 0, bitmap.Width, bitmap.Height});
  // Clipping to the bitmap shows as a smaller box: an area at 10 that is 20 wide keeps only 15
  // columns of a bitmap 25 wide, and fails. A mirrored area fails by its negative size.
  return AreEqual(area.x, pixels.left) && AreEqual(area.y, pixels.top) && pixels.Width() == box.Width() &&
         pixels.Height() == box.Height() && AreEqual(area.width, box.Width()) &&
         AreEqual(area.height, box.Height());
}

/// The image's first corner goes to `from` and its last to `to`; both are set on whole pixels.
void PaintUpright(Canvas& canvas, const Image& image, Z_POINTD from, Z_POINTD to) {
  // Halves move the same way on both sides of zero: -0.5 to 0.5 becomes 0 to 1, one pixel, where
  // std::round would give -1 to 1.
  const Z_POINTD origin = {std::floor(from.x + 0.5), std::floor(from.y + 0.5)};
  const Z_POINTD end = {std::floor(to.x + 0.5), std::floor(to.y + 0.5)};
  // Measured between the snapped ends, so that the area fills the box exactly. Mirrored from 100
  // to 0, an area 50 wide gives -0.5, and a tile from 0 to 100 reads from 50 back to 0.
  const double stepX = image.area.width / (end.x - origin.x);
  const double stepY = image.area.height / (end.y - origin.y);

  ForEachTile(PixelBox::Between(origin, end).Within(canvas.Visible()), [&](const PixelBox& tile) {
    const Z_RECTD area = {image.area.x + (tile.left - origin.x) * stepX,
                          image.area.y + (tile.top - origin.y) * stepY, tile.Width() * stepX,
                          tile.Height() * stepY};
    if (FitsExactly(area, image.bitmap, tile)) {
      Copy(canvas, tile, image.bitmap, Snap(area.x), Snap(area.y), image.opacity);
    } else {
      // The resampled bitmap is a temporary that lives until Copy has returned. It holds this tile
      // alone, so reading starts at (0, 0).
      Copy(canvas, tile,
           Resample(image.bitmap, area, tile.Width(), tile.Height(), canvas.GetMeter()).Handle(), 0, 0,
           image.opacity);
    }
  });
}

/// From the device to the image as the square from (0, 0) to (1, 1); none when the image has no area.
std::optional<Affine> ToUnitSquare(const std::array<Z_POINTD, 4>& corners) {
  const Z_POINTD origin = corners[0];
  const Z_POINTD across = {corners[1].x - origin.x, corners[1].y - origin.y};
  const Z_POINTD down = {corners[3].x - origin.x, corners[3].y - origin.y};
  const double area = across.x * down.y - across.y * down.x;
  // Zero, subnormal, infinite and NaN areas all end here, before the divisions by it.
  if (!std::isnormal(area)) return std::nullopt;
  // The inverse of the matrix made of `across` and `down`: corners[1] lands on (1, 0) and
  // corners[3] on (0, 1).
  return Affine::Translation(-origin.x, -origin.y)
      .Then({down.y / area, -across.y / area, -down.x / area, across.x / area});
}

/// Brings what the tile shows of the image to the size at which it is seen, then picks the nearest pixels of
/// that.
void PaintTurned(Canvas& canvas, const Image& image, const std::array<Z_POINTD, 4>& corners,
                 const PixelBox& tile) {
  const std::optional<Affine> toUnit = ToUnitSquare(corners);
  if (!toUnit) return;
  const Z_RECTD seen = toUnit->MapBounds(tile.ToRect());
  const Z_POINTD first = {std::max(seen.x, 0.0), std::max(seen.y, 0.0)};
  const Z_POINTD share = {std::min(seen.x + seen.width, 1.0) - first.x,
                          std::min(seen.y + seen.height, 1.0) - first.y};
  // Written as a negation so that NaN returns as well.
  if (!(share.x > 0 && share.y > 0)) return;

  const auto pixels = [&tile](double length) {
    // At least one pixel to pick from, and a ceiling that keeps a strongly enlarged image from
    // asking for a huge bitmap. A quarter of a side 800 long asks for 200, but a tile of 100 by 50
    // allows 150.
    return std::clamp(Snap(length), 1, tile.Width() + tile.Height());
  };
  const PixelBox size = {0, 0, pixels(share.x * Distance(corners[0], corners[1])),
                         pixels(share.y * Distance(corners[0], corners[3]))};
  const Z_RECTD& whole = image.area;
  const Z_RECTD area = {whole.x + first.x * whole.width, whole.y + first.y * whole.height,
                        share.x * whole.width, share.y * whole.height};
  const zbkrn::Bitmap sized = Resample(image.bitmap, area, size.right, size.bottom, canvas.GetMeter());
  // The shift must come before the scaling, as `first` is measured in the unit square and not in
  // pixels of `sized`.
  const Affine toSized = toUnit->Then(Affine::Translation(-first.x, -first.y))
                             .Then(Affine::Scaling(size.right / share.x, size.bottom / share.y));
  canvas.Compose(tile, [&](int x, int y) {
    const Z_POINTD point = toSized.Map({x + 0.5, y + 0.5});
    // The tile can reach past the edges of the turned image; such pixels stay transparent, and the
    // lookup below is kept within `sized`.
    if (!size.Contains(point.x, point.y)) return Color{};
    return ColorAt(sized.Handle(), static_cast<int>(point.x), static_cast<int>(point.y), image.opacity);
  });
}

}  // namespace

void PaintImage(Canvas& canvas, const Affine& transform, const Image& image, const Z_RECTD& destination) {
  const std::array<Z_POINTD, 4> corners = transform.MapCorners(destination);
  const auto isFinite = [](Z_POINTD corner) { return std::isfinite(corner.x) && std::isfinite(corner.y); };
  if (!std::ranges::all_of(corners, isFinite) || !IsWithinReach(image.area)) return;
  if (image.area.width == 0 || image.area.height == 0) return;

  // Two opposite corners are enough here, and their order carries any mirroring.
  if (KeepsAxes(transform)) return PaintUpright(canvas, image, corners[0], corners[2]);
  ForEachTile(BoundsOf(corners).Within(canvas.Visible()),
              [&](const PixelBox& tile) { PaintTurned(canvas, image, corners, tile); });
}

}  // namespace zbdrw
