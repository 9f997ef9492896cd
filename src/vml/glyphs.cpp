/*
 * Paints the check box images from text drawings in which a character stands for a square of 4 by
 * 4 pixels in one grey. MakeCheckboxGlyph picks the sheet by style and the column by state, takes
 * the image size from the column's first row and fills the bitmap row by row through GreyLevel.
 */
#include "vml/glyphs.h"

#include <algorithm>

#include "base/status.h"

namespace XlsxMultiplatform::vml {
namespace {

constexpr std::size_t kStates = 3;
constexpr std::int32_t kCellSize = 4;  ///< pixels

/// Square drawings side by side, in the order of CheckState. Each character is one cell.
using GlyphSheet = std::string_view[13][kStates];

// clang-format off
constexpr GlyphSheet kFlatGlyphs = {
    {"#############", "#############", "#############"},
    {"#           #", "#           #", "## # # # # ##"},
    {"#           #", "#           #", "# # # # # # #"},
    {"#           #", "#        #  #", "## # # # # ##"},
    {"#           #", "#       ##  #", "# # # # # # #"},
    {"#           #", "#  #   ###  #", "## # # # # ##"},
    {"#           #", "#  ## ###   #", "# # # # # # #"},
    {"#           #", "#  #####    #", "## # # # # ##"},
    {"#           #", "#   ###     #", "# # # # # # #"},
    {"#           #", "#    #      #", "## # # # # ##"},
    {"#           #", "#           #", "# # # # # # #"},
    {"#           #", "#           #", "## # # # # ##"},
    {"#############", "#############", "#############"},
};

// The first two states are 12 cells wide and high, Mixed is 13. Their empty last row is not
// reached, because the height too comes from the length of the first row.
constexpr GlyphSheet kSunkenGlyphs = {
    {"------------", "------------", "------------."},
    {"-++++++++++.", "-++++++++++.", "-++++++++++. "},
    {"-+         .", "-+         .", "-+         . "},
    {"-+         .", "-+       # .", "-+ # # # # . "},
    {"-+         .", "-+      ## .", "-+  # # #  . "},
    {"-+         .", "-+ #   ### .", "-+ # # # # . "},
    {"-+         .", "-+ ## ###  .", "-+  # # #  . "},
    {"-+         .", "-+ #####   .", "-+ # # # # . "},
    {"-+         .", "-+  ###    .", "-+  # # #  . "},
    {"-+         .", "-+   #     .", "-+ # # # # . "},
    {"-+         .", "-+         .", "-+         . "},
    {"-...........", "-...........", "-........... "},
    {""            , ""            , ".            "},
};
// clang-format on

std::uint8_t GreyLevel(char cell) {
  switch (cell) {
    case '#': return 0;
    case '+': return 100;
    case '-': return 160;
    case '.': return 240;
    default: return 255;
  }
}

}  // namespace

Bitmap MakeCheckboxGlyph(CheckState state, bool isFlat) {
  constexpr std::int32_t kBytesPerPixel = 3;
  const auto column = static_cast<std::size_t>(state);
  // A negative state has turned into a huge column, so this one test rejects values on both sides.
  if (column >= kStates) return {};
  const GlyphSheet& sheet = isFlat ? kFlatGlyphs : kSunkenGlyphs;
  // 13 cells give 52 pixels, which at kGlyphDpi cover as much as 13 pixels at 96 dpi. No row of a
  // column may be longer than its first, or the fill below would run past the end of the bitmap
  // row.
  const auto size = static_cast<std::int32_t>(sheet[0][column].size()) * kCellSize;

  Bitmap glyph;
  Check(Z_AllocBitmapPixels(glyph.Handle(), size, size, 8 * kBytesPerPixel));
  for (std::int32_t y = 0; y < size; ++y) {
    std::uint8_t* next = Z_GetBitmapRow(glyph.Handle(), y);
    // One drawing row serves four pixel rows. The same grey fills all 12 bytes of four pixels, so
    // the order of the colour channels does not matter.
    for (const char cell : sheet[y / kCellSize][column]) {
      next = std::fill_n(next, kCellSize * kBytesPerPixel, GreyLevel(cell));
    }
  }
  return glyph;
}

}  // namespace XlsxMultiplatform::vml
