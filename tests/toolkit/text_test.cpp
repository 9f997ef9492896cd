/*
 * Checks how text is measured, matched to fonts, laid out and shaped. `Measure` and `Draw` each
 * build a fresh Picture, so their results can be compared without shared state in the test. Many
 * tests avoid fixed glyph images: they draw the same text in two ways and expect equal pages.
 * Exact sizes are used where digits and blanks have known widths, 7 and 3 pixels in Calibri at 11
 * points.
 */
#include <gmock/gmock.h>

#include <future>

#include "toolkit/picture.h"

namespace zbdrw::testing {
namespace {

using ::testing::AnyOf;
using ::testing::FieldsAre;

// Gives the width and height in pixels. Nothing is drawn, so a page of one pixel is enough.
Z_POINTD Measure(std::u16string_view text, std::u16string_view face = u"Calibri", double points = 11) {
  Picture picture(1, 1);
  Z_POINTD size{};
  EXPECT_EQ(picture->MeasureString(text, *picture.MakeFont(face, points), &size), Z_SUCCESS);
  return size;
}

// The page is 60 by 20 pixels, so longer text is compared by its visible part alone.
Rows Draw(std::u16string_view text, std::u16string_view face = u"Arial", double points = 11) {
  Picture picture(60, 20);
  EXPECT_EQ(picture->DrawStringAt(text, *picture.MakeFont(face, points), *picture.MakeBrush(), {1, 0},
                                  *picture.MakeFormat()),
            Z_SUCCESS);
  return picture.Show();
}

TEST(Text, IsMeasuredInWholePixels) {
  EXPECT_THAT(Measure(u"0"), FieldsAre(7, 18));
  // A negative size must give the same result as the positive one.
  EXPECT_THAT(Measure(u"0", u"Calibri", -11), FieldsAre(7, 18));
  // The blank at the end counts: 7 + 7 + 3.
  EXPECT_THAT(Measure(u"00 "), FieldsAre(17, 18));
  // "\r\n" is one break, the control character has no width, and the last break opens a third,
  // empty line: 3 * 18 = 54. The width is that of the longest line, 3 * 7.
  EXPECT_THAT(Measure(u"0\r\n000\x01\n"), FieldsAre(21, 54));
  EXPECT_THAT(Measure(u""), FieldsAre(0, 18));
}

TEST(Text, FindsAFaceWithTheSameWidths) {
  const std::pair<std::u16string, std::u16string> cases[] = {{u"Calibri Light", u"Carlito"},
                                                             {u"Aptos Narrow", u"Carlito"},
                                                             {u"Cambria", u"Caladea"},
                                                             {u"ARIAL", u"Liberation Sans"},
                                                             {u"Courier New", u"Liberation Mono"},
                                                             {u"Times New Roman", u"Liberation Serif"},
                                                             {u"DejaVu Serif", u"DejaVu Serif"},
                                                             {u"No such face", u"Liberation Sans"}};
  Picture picture(1, 1);
  for (const auto& [face, family] : cases) {
    // Either name will do, because the face asked for may itself be installed.
    EXPECT_THAT(std::u16string(picture.MakeFont(face)->GetFamilyName()), AnyOf(family, face));
  }
  EXPECT_EQ(Measure(u"iii", u"Courier New").x, Measure(u"WWW", u"Courier New").x);
  // 75 points are 100 pixels at 96 dots an inch, so the widths read as hundredths of the em.
  EXPECT_EQ(Measure(u"0", u"Arial", 75).x, 56);
  EXPECT_EQ(Measure(u"0", u"Times New Roman", 75).x, 50);
}

TEST(Text, IsAsWideAsMeasuredUnderAnyTransform) {
  constexpr std::u16string_view kText = u"H0000000000iiiiiiiiiiH";
  const double width = Measure(kText).x;
  for (const double scale : {0.5, 1.0, 2.5, 12.0}) {
    for (const bool isTurned : {false, true}) {
      // Leaves room for 10 units beyond the measured width, so text that runs too wide shows
      // instead of being cut off.
      const int length = static_cast<int>(scale * (width + 10));
      const int height = static_cast<int>(scale * 6);
      Picture picture(isTurned ? height : length, isTurned ? length : height);
      picture.Transform(isTurned ? 0 : scale, isTurned ? scale : 0, isTurned ? -scale : 0,
                        isTurned ? 0 : scale, 0, 0);
      // The page shows a strip 6 units high. Both offsets put the same band of the line in it,
      // from 6 to 12 units below its top, which the uprights of the H cross.
      picture->DrawStringAt(kText, *picture.MakeFont(), *picture.MakeBrush(), {0, isTurned ? -12.0 : -6.0},
                            *picture.MakeFormat());
      // An H stands about one unit inside its advance.
      EXPECT_NEAR(isTurned ? picture.Ink().bottom : picture.Ink().right, scale * (width - 1), 1 + scale / 2)
          << scale << " " << isTurned;
    }
  }
}

TEST(Text, IsAlignedByItsMeasuredBox) {
  // Blanks show nothing but their underline, which lies one pixel below the baseline.
  const struct {
    Alignment horizontal, vertical;
    int left, top;
  } cases[] = {{Alignment::Near, Alignment::Near, 20, 35},
               {Alignment::Center, Alignment::Center, 14, 26},
               {Alignment::Far, Alignment::Far, 8, 17},
               {Alignment::Near, Alignment::Baseline, 20, 21}};
  for (const auto& [horizontal, vertical, left, top] : cases) {
    Picture picture(40, 40);
    picture->DrawStringAt(u"    ", *picture.MakeFont(u"Calibri", 11, kUnderline), *picture.MakeBrush(),
                          {20, 20}, *picture.MakeFormat(horizontal, vertical));
    // Four blanks make a box 12 wide and 18 high, with the underline 15 below its top. Centred on
    // (20, 20) the box starts at (14, 11), so the line is at 26.
    EXPECT_THAT(picture.Ink(), FieldsAre(left, top, left + 12, top + 1));
  }
}

TEST(Text, WrapsAtBlanksAndInsideAWordThatIsTooLong) {
  Picture wrapped(30, 60), broken(30, 60);
  // At 7 pixels a digit, "345678" needs 42 of the 30 available, so it moves to a new line and is
  // broken after four digits. The other picture has these breaks written out.
  wrapped->DrawStringInRect(u"12 345678", *wrapped.MakeFont(), *wrapped.MakeBrush(), {0, 0, 30, 60},
                            *wrapped.MakeFormat(Alignment::Far, Alignment::Far));
  broken->DrawStringAt(u"12\n3456\n78", *broken.MakeFont(), *broken.MakeBrush(), {30, 60},
                       *broken.MakeFormat(Alignment::Far, Alignment::Far));
  EXPECT_EQ(wrapped.Show(), broken.Show());
  // Three lines of 18 that end at 60 begin at 6; two would begin at 24, so ink above 18 proves the
  // third.
  EXPECT_LT(wrapped.Ink().top, 18);
}

TEST(Text, HasAnOutlineWhereItIsDrawn) {
  Picture drawn(70, 70), outlined(70, 70);
  drawn->DrawStringAt(u"Og", *drawn.MakeFont(u"Arial", 38), *drawn.MakeBrush(), {0, 0}, *drawn.MakeFormat());
  GraphicsPath* const path = outlined.MakePath();
  // AddString takes the engine itself, hence the explicit call of the operator.
  path->AddString(*outlined.operator->(), u"Og", *outlined.MakeFont(u"Arial", 38), {0, 0},
                  *outlined.MakeFormat());
  outlined->DrawPath(nullptr, outlined.MakeBrush(), *path);
  const std::vector<std::uint32_t> expected = drawn.Pixels();
  // Glyphs and filled paths may be smoothed differently, so edge pixels get a wide tolerance. One
  // channel is enough for grey.
  const auto isAlike = [](std::uint32_t a, std::uint32_t b) {
    return std::abs(int(a & 0xFF) - int(b & 0xFF)) < 80;
  };
  EXPECT_TRUE(std::ranges::equal(outlined.Pixels(), expected, isAlike));
  // Without this, two empty pages would pass as alike.
  EXPECT_GT(std::ranges::count(expected, 0U), 300);
}

TEST(Text, IsShapedOrderedAndGivenAFontThatHasIt) {
  // U+202D forces the order in which the characters are written.
  EXPECT_EQ(Draw(u"a \u05D0\u05D1 12"), Draw(u"\u202Da 12 \u05D1\u05D0\u202C"));
  EXPECT_EQ(Draw(u"\u0628\u0628"), Draw(u"\uFE91\uFE90"));  // an initial and a final form
  EXPECT_EQ(Draw(u"e\u0301", u"Calibri"), Draw(u"\u00E9", u"Calibri"));
  // A font without these characters would draw the same placeholder for both.
  EXPECT_NE(Draw(u"日"), Draw(u"本"));
  // Wingdings codes are accepted both as plain characters and in the private range from U+F000,
  // and are drawn as the Unicode symbols.
  EXPECT_EQ(Draw(u"\u00FC\uF0FB", u"Wingdings"), Draw(u"✓✗"));
  // Half a surrogate pair is drawn as the replacement character and does not swallow the letter
  // after it.
  EXPECT_EQ(Draw(u"a\xD800z"), Draw(u"a\uFFFDz"));
}

TEST(Text, DrawsTheVisibleStartOfAnyLengthOfText) {
  // Six letters already reach past the right edge, so the other 199,994 must change nothing.
  EXPECT_EQ(Draw(std::u16string(200'000, u'W')), Draw(u"WWWWWW"));
  EXPECT_EQ(Draw(u"x" + std::u16string(50'000, u'\u0302')), Draw(u"x" + std::u16string(20, u'\u0302')));
}

TEST(Text, IsTheSameOnEveryThreadHoweverFullTheCachesAre) {
  const Rows alone = Draw(u"Total \u05D0");
  const auto churn = [] {
    // Large glyphs in 150 different sizes, meant to push the earlier ones out of any cache before
    // the text is drawn again.
    for (int i = 0; i < 150; ++i) Draw(u"WM@", u"Arial", 60 + i * 0.4);
    return Draw(u"Total \u05D0");
  };
  std::vector<std::future<Rows>> pictures;
  // launch::async forces a thread for each; a deferred call would run only at `get`, one after the
  // other.
  for (int i = 0; i < 4; ++i) pictures.push_back(std::async(std::launch::async, churn));
  for (std::future<Rows>& picture : pictures) EXPECT_EQ(picture.get(), alone);
}

}  // namespace
}  // namespace zbdrw::testing
