/*
 * Draws small images through DrawXlsxImage onto real bitmaps and checks the resulting pixels:
 * mirroring, colour effects, the black and white threshold, and very large images and boxes. The
 * image reaches the renderer through a callback that returns a pointer to the test's own bitmap,
 * so that bitmap has to live through the call. Bitmaps are 24-bit, with blue, green and red in
 * that order, which PixelAt turns back into a Color.
 */
#include "shapes/picture.h"

#include <gtest/gtest.h>

#include "base/status.h"
#include "package/package.h"

namespace XlsxMultiplatform::shapes {
namespace {

constexpr Color kOrange = FromRgb(0xC06020);

Bitmap Filled(Color color) {
  Bitmap bitmap;
  Check(Z_AllocBitmapPixels(bitmap.Handle(), 2, 2, 24));
  Check(Z_FillBitmap(bitmap.Handle(), color));
  return bitmap;
}

Color PixelAt(const Bitmap& bitmap, int x, int y) {
  const std::uint8_t* pixel = Z_GetBitmapRow(bitmap.Handle(), y) + 3 * x;
  return MakeColor(pixel[2], pixel[1], pixel[0]);
}

/// Draws an orange image whose top left pixel is black.
Bitmap Draw(const std::string& effects, const Frame& frame) {
  const Bitmap image = Filled(kOrange);
  // One black pixel in a corner makes it visible which way the image was mirrored.
  std::fill_n(Z_GetBitmapRow(image.Handle(), 0), 3, 0);
  Bitmap page = Filled(FromRgb(0x0000FF));
  const OwnedEngine engine = CreateBitmapEngine(page);
  const XmlDocument picture("<xdr:blipFill><a:blip r:embed='a'>" + effects + "</a:blip></xdr:blipFill>");
  DrawXlsxImage({*engine, *engine, {}, {96, 96}, {}, kWhite, {}, [&](std::string_view) { return &image; }},
                picture.Top(), frame);
  // Effects have to work on a copy, as the callback lends out a bitmap that may be drawn again.
  EXPECT_EQ(PixelAt(image, 1, 1), kOrange) << "the page's own copy of the image was changed";
  return page;
}

TEST(Picture, IsMirroredButNotTurned) {
  // The box does not fall on whole pixels, yet the corner must come out fully black and not
  // blended with its neighbours.
  const Z_RECTD box{0.2, 0.2, 1.6, 2.4};
  EXPECT_EQ(PixelAt(Draw("", {box, 180}), 0, 0), kBlack);
  EXPECT_EQ(PixelAt(Draw("", {box, 0, true}), 1, 0), kBlack);
  EXPECT_EQ(PixelAt(Draw("", {box, 0, true, true}), 1, 1), kBlack);
}

TEST(Picture, TakesItsColourEffects) {
  const auto shown = [](const char* effects) { return PixelAt(Draw(effects, {{0, 0, 2, 2}}), 1, 1); };
  EXPECT_EQ(shown("<a:lum/>"), kOrange);
  // A brightness far out of range must saturate at white instead of overflowing.
  EXPECT_EQ(shown("<a:lum bright='2000000000'/>"), kWhite);
  EXPECT_EQ(shown("<a:biLevel/>"), kWhite);
  // The exact grey is left open; equal channels are enough to show that the colour is gone.
  EXPECT_EQ(Red(shown("<a:grayscl/>")), Blue(shown("<a:grayscl/>")));
}

/// How many pixels of a ramp of greys, from `darkest` up by one a pixel, turn white.
int WhiteInRamp(const char* biLevel, int darkest = 0) {
  // The ramp ends at 255 whatever its start, so each grey in it occurs once and the count of white
  // pixels tells the threshold.
  const int width = 256 - darkest;
  Bitmap ramp;
  Check(Z_AllocBitmapPixels(ramp.Handle(), width, 1, 24));
  for (int x = 0; x < width; ++x) std::fill_n(Z_GetBitmapRow(ramp.Handle(), 0) + 3 * x, 3, darkest + x);
  Bitmap page;
  Check(Z_AllocBitmapPixels(page.Handle(), width, 1, 24));
  const OwnedEngine engine = CreateBitmapEngine(page);
  const XmlDocument picture("<xdr:blipFill><a:blip r:embed='a'>" + std::string(biLevel) +
                            "</a:blip></xdr:blipFill>");
  DrawXlsxImage({*engine, *engine, {}, {96, 96}, {}, kWhite, {}, [&](std::string_view) { return &ramp; }},
                picture.Top(), {{0, 0, static_cast<double>(width), 1}});
  int white = 0;
  for (int x = 0; x < width; ++x) white += PixelAt(page, x, 0) == kWhite ? 1 : 0;
  return white;
}

TEST(Picture, TurnsBlackAndWhiteAtItsThreshold) {
  // Half of the range turns greys from 128 up white, which are 128 of them; a quarter starts at 64
  // and leaves 192.
  EXPECT_EQ(WhiteInRamp("<a:biLevel thresh='50000'/>"), 128);
  EXPECT_EQ(WhiteInRamp("<a:biLevel thresh='25000'/>"), 192);
  EXPECT_EQ(WhiteInRamp("<a:biLevel thresh='75000'/>"), 64);
  EXPECT_EQ(WhiteInRamp("<a:biLevel thresh='50000'/>", 128), 128) << "a light picture stays white";
  // Even the highest threshold keeps pure white, 255, on the white side.
  EXPECT_EQ(WhiteInRamp("<a:biLevel thresh='100000'/>"), 1);
  // The greys run from 128 to 255, so their middle is near 192 and the upper 64 turn white. A
  // fixed half would have made all 128 white.
  EXPECT_EQ(WhiteInRamp("<a:biLevel/>", 128), 64) << "without a threshold, the picture's own";
}

TEST(Picture, IsShrunkInPiecesThatEachFitAShareOfTheWork) {
  constexpr std::int32_t kSide = 4000;
  Bitmap image;
  Check(Z_AllocBitmapPixels(image.Handle(), kSide, kSide, 24));
  Check(Z_FillBitmap(image.Handle(), kOrange));
  // The image's 16,000,000 pixels thus exceed one share, and the shrinking has to be split.
  WorkMeter meter(2 * kSide * kSide);  // a share is half of the image's pixels
  const AbortPoll poll({}, meter);
  Bitmap page = Filled(kWhite);
  const OwnedEngine engine = CreateBitmapEngine(page);
  const XmlDocument picture("<xdr:blipFill><a:blip r:embed='a'><a:grayscl/></a:blip></xdr:blipFill>");
  DrawXlsxImage(
      {*engine, *engine, {}, {96, 96}, {}, kWhite, {}, [&](std::string_view) { return &image; }, poll},
      picture.Top(), {{0, 0, 20, 20}});
  const Color shown = PixelAt(page, 1, 1);
  // The page starts out white, so a grey that is not white shows that the image arrived and that
  // its effect was applied.
  EXPECT_TRUE(Red(shown) == Blue(shown) && shown != kWhite) << std::hex << shown;
}

TEST(Picture, InAHugeBoxCostsWhatIsOnThePage) {
  // Mirrored both ways, the black pixel fills the lower right quarter of the box, from -4.5e7 to
  // 1e7, and so covers the page. Scaling the whole box would mean some 1.2e16 pixels.
  EXPECT_EQ(PixelAt(Draw("", {{-1e8, -1e8, 1.1e8, 1.1e8}, 0, true, true}), 0, 0), kBlack);
}

}  // namespace
}  // namespace XlsxMultiplatform::shapes
