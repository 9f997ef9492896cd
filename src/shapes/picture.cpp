#include "shapes/picture.h"

#include <zembra/color.h>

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
