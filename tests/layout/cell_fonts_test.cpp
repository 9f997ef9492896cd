/*
 * Alternates between a plain font and seven others that each differ from it in one field, all
 * through one CellFonts, so that a font wrongly reused from an earlier request shows up.
 */
#include "layout/cell_fonts.h"

#include <gtest/gtest.h>

#include "support/trace_engine.h"

namespace XlsxMultiplatform::testing {
namespace {

TEST(CellFonts, GiveTheFontAskedForWhicheverCameBefore) {
  const _DOC_LOGFONT plain{.dHeight = 14.5, .lfFaceName = u"Calibri"};
  std::vector<_DOC_LOGFONT> others(7, plain);
  others[0].dHeight = 15;
  others[1].lfWeight = kBoldWeight;
  others[2].lfItalic = true;
  others[3].lfUnderline = true;
  others[4].lfStrikeOut = true;
  others[5].lfCharSet = 177;
  others[6].lfFaceName = u"Cambria";

  TraceEngine engine;
  CellFonts fonts(engine);
  for (const _DOC_LOGFONT& other : others) {
    EXPECT_TRUE(fonts.Get(plain, 1).lf == plain);
    EXPECT_TRUE(fonts.Get(other, 1).lf == other);
  }
  // The second argument of Get scales the height and nothing else: 14.5 times 2 is 29.
  _DOC_LOGFONT doubled = plain;
  doubled.dHeight = 29;
  EXPECT_TRUE(fonts.Get(plain, 2).lf == doubled);
  EXPECT_EQ(&fonts.Get(plain, 1), &fonts.Get(plain, 1));
}

}  // namespace
}  // namespace XlsxMultiplatform::testing
