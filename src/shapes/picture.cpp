#include "shapes/picture.h"

#include <zembra/color.h>

#include <cstring>

#include "base/limits.h"
#include "base/status.h"

namespace XlsxMultiplatform::shapes {
namespace {

/// What has to be done to an image's pixels.
struct ImageEffects {
  bool flipH = false;
  bool flipV = false;
  std::int32_t contrast = 0;  ///< these two in tenths of a percent
  std::int32_t brightness = 0;
  bool isGray = false;
  bool isBlackAndWhite = false;

  bool operator==(const ImageEffects&) const = default;
};

/// From thousandths of a percent.
std::int32_t ReadLevel(XmlNode luminance, const char* attribute) {
  constexpr std::int32_t kFull = 100'000;
  constexpr std::int32_t kStep = 100;
  return (std::clamp(XmlInt(luminance, attribute), -kFull, kFull) + kFull) / kStep - kFull / kStep;
}

ImageEffects ReadImageEffects(XmlNode blip, const Frame& frame) {
  const XmlNode luminance = XmlChild(blip, "a:lum");
  return {frame.flipH,
          frame.flipV,
          ReadLevel(luminance, "contrast"),
          ReadLevel(luminance, "bright"),
          !XmlChild(blip, "a:grayscl").empty(),
          !XmlChild(blip, "a:biLevel").empty()};
}

void SetImageEffects(const ImageEffects& effects, _BITMAPHANDLE* bitmap) {
  if (effects.flipV) Check(Z_FlipBitmap(bitmap));
  if (effects.flipH) Check(Z_ReverseBitmap(bitmap));
  if (effects.contrast != 0 || effects.brightness != 0) {
    Check(Z_ContBrightIntBitmap(bitmap, effects.contrast, effects.brightness));
  }
  if (effects.isGray) Check(Z_GrayScaleBitmap(bitmap));
  if (effects.isBlackAndWhite) Check(Z_AutoBinaryBitmap(bitmap));
}

constexpr std::uint64_t kStepsPerPixel = 1;

/// The rows from `first` up to `last`.
Bitmap RowsOf(const Bitmap& image, std::int32_t first, std::int32_t last) {
  Bitmap rows;
  Check(Z_AllocBitmapPixels(rows.Handle(), image.Width(), last - first, image.Handle()->BitsPerPixel));
  const std::size_t rowBytes = image.Handle()->BytesPerLine;
  std::memcpy(Z_GetBitmapRow(rows.Handle(), 0), Z_GetBitmapRow(image.Handle(), first),
              rowBytes * (last - first));
  return rows;
}

/// A copy that is no larger than the box. Enlarging is left to the engine, which pays only for what is seen.
/// A large image is shrunk a band of rows at a time, and each band is paid for before it is made.
Bitmap ShrunkCopy(const Bitmap& image, const Z_RECTD& box, const AbortPoll& poll) {
  const std::int32_t width = std::min(image.Width(), Round(box.width));
  const std::int32_t height = std::min(image.Height(), Round(box.height));
  Bitmap copy;
  if (width == image.Width() && height == image.Height()) {
    poll.Charge(kStepsPerPixel * image.Width() * image.Height());
    Check(Z_CopyBitmap(copy.Handle(), image.Handle()));
    return copy;
  }
  Check(Z_AllocBitmapPixels(copy.Handle(), width, height, image.Handle()->BitsPerPixel));
  const auto sourceRow = [&](std::int64_t row) {
    return static_cast<std::int32_t>(row * image.Height() / height);
  };
  const std::int64_t bandRows =
      std::max<std::int64_t>(limits::kPixelsBetweenPolls / image.Width() * height / image.Height(), 1);
  for (std::int32_t top = 0; top < height; top += static_cast<std::int32_t>(bandRows)) {
    const std::int32_t bottom = static_cast<std::int32_t>(std::min<std::int64_t>(top + bandRows, height));
    const std::int32_t first = sourceRow(top);
    const std::int32_t last = bottom == height ? image.Height() : sourceRow(bottom);
    poll.Charge(kStepsPerPixel * image.Width() * (last - first));
    Bitmap band = RowsOf(image, first, last);
    Check(Z_SizeBitmap(band.Handle(), width, bottom - top));
    std::memcpy(Z_GetBitmapRow(copy.Handle(), top), Z_GetBitmapRow(band.Handle(), 0),
                std::size_t{copy.Handle()->BytesPerLine} * (bottom - top));
  }
  copy.Handle()->XResolution = image.Handle()->XResolution;
  copy.Handle()->YResolution = image.Handle()->YResolution;
  return copy;
}

}  // namespace

void DrawXlsxImage(const DrawingContext& context, XmlNode picture, const Frame& frame) {
  const Z_RECTD box = Rounded(frame.UprightBox());
  if (!HasArea(box)) return;
  const XmlNode blip = XmlChild(picture, "xdr:blipFill", "a:blip");
  const Bitmap* image = context.loadPicture(XmlAttribute(blip, "r:embed"));
  if (!image) return;

  const ImageEffects effects = ReadImageEffects(blip, frame);
  if (effects == ImageEffects{}) return AddDrawImage(context.engine, *image, box);
  Bitmap changed = ShrunkCopy(*image, box, context.poll);
  context.poll.Charge(kStepsPerPixel * changed.Width() * changed.Height());
  SetImageEffects(effects, changed.Handle());
  AddDrawImage(context.engine, changed, box);
}

}  // namespace XlsxMultiplatform::shapes
