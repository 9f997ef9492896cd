#include "shapes/picture.h"

#include <zembra/color.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/numbers.h"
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
  std::optional<std::int32_t>
      firstWhite;  ///< the grey level at which black turns white; none: the image's own

  bool operator==(const ImageEffects&) const = default;
};

/// From thousandths of a percent.
std::int32_t ReadLevel(XmlNode luminance, const char* attribute) {
  constexpr std::int32_t kFull = 100'000;
  constexpr std::int32_t kStep = 100;
  return (std::clamp(XmlInt(luminance, attribute), -kFull, kFull) + kFull) / kStep - kFull / kStep;
}

/// A luminance from thousandths of a percent, as the grey level from which a picture is white.
std::optional<std::int32_t> ReadFirstWhite(XmlNode biLevel) {
  constexpr double kFull = 100'000;
  constexpr double kWhite = 255;
  if (!XmlHas(biLevel, "thresh")) return std::nullopt;
  return Truncate(std::ceil(std::clamp(XmlDouble(biLevel, "thresh") / kFull, 0.0, 1.0) * kWhite));
}

ImageEffects ReadImageEffects(XmlNode blip, const Frame& frame) {
  const XmlNode luminance = XmlChild(blip, "a:lum");
  const XmlNode biLevel = XmlChild(blip, "a:biLevel");
  return {frame.flipH,
          frame.flipV,
          ReadLevel(luminance, "contrast"),
          ReadLevel(luminance, "bright"),
          !XmlChild(blip, "a:grayscl").empty(),
          !biLevel.empty(),
          ReadFirstWhite(biLevel)};
}

void SetImageEffects(const ImageEffects& effects, _BITMAPHANDLE* bitmap) {
  if (effects.flipV) Check(Z_FlipBitmap(bitmap));
  if (effects.flipH) Check(Z_ReverseBitmap(bitmap));
  if (effects.contrast != 0 || effects.brightness != 0) {
    Check(Z_ContBrightIntBitmap(bitmap, effects.contrast, effects.brightness));
  }
  if (effects.isGray) Check(Z_GrayScaleBitmap(bitmap));
  if (effects.firstWhite) {
    Check(Z_BinaryBitmap(bitmap, *effects.firstWhite));
  } else if (effects.isBlackAndWhite) {
    Check(Z_AutoBinaryBitmap(bitmap));
  }
}

constexpr std::uint64_t kStepsPerPixel = 1;

}  // namespace

void DrawXlsxImage(const DrawingContext& context, XmlNode picture, const Frame& frame) {
  const Z_RECTD box = Rounded(frame.UprightBox());
  if (!HasArea(box)) return;
  const XmlNode blip = XmlChild(picture, "xdr:blipFill", "a:blip");
  const Bitmap* image = context.loadPicture(XmlAttribute(blip, "r:embed"));
  if (!image) return;

  const ImageEffects effects = ReadImageEffects(blip, frame);
  if (effects == ImageEffects{}) return AddDrawImage(context.engine, *image, box);
  // Enlarging is left to the engine, which pays only for what is seen.
  Bitmap changed = ShrunkCopy(*image, Round(box.width), Round(box.height), context.poll);
  context.poll.Charge(kStepsPerPixel * changed.Width() * changed.Height());
  SetImageEffects(effects, changed.Handle());
  AddDrawImage(context.engine, changed, box);
}

}  // namespace XlsxMultiplatform::shapes
