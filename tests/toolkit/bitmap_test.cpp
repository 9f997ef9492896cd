/*
 * Runs the bitmap calls on small images with known pixels and compares the results exactly.
 * TestBitmap allocates the image, and a test changes it through `handle`, then reads it back with
 * `At` or `Pixels`. Those values are 0xRRGGBB for 24-bit images and 0xAARRGGBB for 32-bit ones.
 */
#include <gmock/gmock.h>
#include <zembra/color.h>

#include "toolkit/picture.h"

namespace zbdrw::testing {
namespace {

using ::testing::ElementsAre;
using Pixels = std::vector<std::uint32_t>;

TEST(Bitmap, RefusesSizesThatCannotBe) {
  _BITMAPHANDLE bitmap{};
  EXPECT_EQ(Z_AllocBitmapPixels(&bitmap, 0, 1, 24), Z_ERROR_INVALID_ARGUMENT);
  EXPECT_EQ(Z_AllocBitmapPixels(&bitmap, INT32_MAX, INT32_MAX, 32), Z_ERROR_NO_MEMORY);
  // Each side is reasonable by itself, but 60,000 * 60,000 * 3 bytes is 10.8 thousand million,
  // past what 32 bits can count.
  EXPECT_EQ(Z_AllocBitmapPixels(&bitmap, 60'000, 60'000, 24), Z_ERROR_NO_MEMORY);
  EXPECT_EQ(Z_FillBitmap(&bitmap, 0), Z_ERROR_NO_BITMAP);

  TestBitmap small(2, 2);
  EXPECT_EQ(Z_SizeBitmap(&small.handle, 1, INT32_MAX), Z_ERROR_NO_MEMORY);
  EXPECT_EQ(Z_SizeBitmap(&small.handle, 60'000, 60'000), Z_ERROR_NO_MEMORY);
  // A refused resize must leave the old pixels in place, so the corner is still white.
  EXPECT_EQ(small.At(1, 1), 0xFFFFFF);
}

TEST(Bitmap, IsFilledCopiedAndMirrored) {
  TestBitmap padded(3, 2);
  // Fill takes red in the lowest byte, the reverse of `At`, so 0xFF332211 is read back as
  // 0x112233.
  Z_FillBitmap(&padded.handle, 0xFF332211);
  // Three pixels take 9 bytes, and rows are padded to a multiple of 4.
  EXPECT_EQ(padded.handle.BytesPerLine, 12);
  EXPECT_EQ(padded.At(2, 1), 0x112233);
  EXPECT_EQ(Z_GetBitmapRow(&padded.handle, 2), nullptr);

  const TestBitmap original(3, {1, 2, 3, 4, 5, 6});
  TestBitmap copy(1, 1);
  // The constructor has already allocated a pixel, which is freed before the handle receives the
  // copy; the destructor frees the copy.
  Z_FreeBitmap(&copy.handle);
  Z_CopyBitmap(&copy.handle, &original.handle);
  Z_FlipBitmap(&copy.handle);
  EXPECT_THAT(copy.Pixels(), ElementsAre(4, 5, 6, 1, 2, 3));
  Z_ReverseBitmap(&copy.handle);
  EXPECT_THAT(copy.Pixels(), ElementsAre(6, 5, 4, 3, 2, 1));
}

// Shrinking weighs source pixels by the area covered: from three rows to two, the first is (0x00 *
// 1 + 0x30 * 0.5) / 1.5 = 0x10. Growing interpolates between pixel centres and holds the end
// values.
TEST(Bitmap, AveragesWhenItShrinksAndInterpolatesWhenItGrows) {
  const struct {
    int width;
    Pixels pixels;
    int newWidth, newHeight;
    Pixels expected;
  } cases[] = {
      {4, {0xFF000000, 0xFF000040, 0xFF000080, 0xFF0000C0}, 2, 1, {0xFF000020, 0xFF0000A0}},
      {1, {0xFF000000, 0xFF000030, 0xFF000090}, 1, 2, {0xFF000010, 0xFF000070}},
      {2, {0xFF000000, 0xFF000080}, 4, 1, {0xFF000000, 0xFF000020, 0xFF000060, 0xFF000080}},
      {2, {0xFF0000FF, 0x00FF0000}, 1, 1, {0x800000FF}},  // a hidden colour does not bleed
  };
  for (const auto& [width, pixels, newWidth, newHeight, expected] : cases) {
    TestBitmap bitmap(width, pixels);
    EXPECT_EQ(Z_SizeBitmap(&bitmap.handle, newWidth, newHeight), Z_SUCCESS);
    EXPECT_EQ(bitmap.Pixels(), expected);
  }
}

TEST(ImageColor, ChangesContrastAndBrightnessButNotAlpha) {
  const struct {
    // Both run from -1000 to 1000 and are clamped beyond that. Brightness 200 adds 200 / 1000 *
    // 255 = 51, so 0x20 becomes 0x53 and 0xE0 stops at 0xFF.
    int contrast, brightness;
    std::uint32_t expected;
  } cases[] = {{0, 0, 0x802064E0},    {0, 200, 0x805397FF},   {0, -1000, 0x80000000},
               {1000, 0, 0x800000FF}, {-1000, 0, 0x80808080}, {INT32_MAX, INT32_MAX, 0x80FFFFFF}};
  for (const auto& [contrast, brightness, expected] : cases) {
    TestBitmap bitmap(1, Pixels{0x802064E0});
    Z_ContBrightIntBitmap(&bitmap.handle, contrast, brightness);
    EXPECT_EQ(bitmap.At(0, 0), expected) << contrast << " " << brightness;
  }
}

TEST(ImageColor, MakesGreyAndFindsTheThresholdOfADarkImage) {
  TestBitmap colors(3, {0xFFFF0000, 0x8000FF00, 0xFFFF0000});
  std::uint32_t count = 0;
  Z_GetBitmapColorCount(&colors.handle, &count);
  EXPECT_EQ(count, 2);
  Z_GrayScaleBitmap(&colors.handle);
  EXPECT_THAT(colors.Pixels(), ElementsAre(0xFF4C4C4C, 0x80969696, 0xFF4C4C4C));

  TestBitmap dark(4, {0xFF101010, 0xFF141414, 0xFF505050, 0xFF545454});
  // The brightest value is 0x54, so a fixed threshold at half scale would turn the whole row
  // black.
  Z_AutoBinaryBitmap(&dark.handle);
  EXPECT_THAT(dark.Pixels(), ElementsAre(0xFF000000, 0xFF000000, 0xFFFFFFFF, 0xFFFFFFFF));
}

}  // namespace
}  // namespace zbdrw::testing
