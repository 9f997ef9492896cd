/*
 * Wraps short texts in two fonts of known width and compares the lines as one marked string, or
 * checks their offsets and number. Wrap starts the shared box afresh with one run and a height of
 * 100; the test with several runs fills the box itself.
 */
#include "layout/text_box.h"

#include <gmock/gmock.h>

#include "base/limits.h"
#include "base/text.h"
#include "support/trace_engine.h"

namespace XlsxMultiplatform::testing {
namespace {

/// Each character of the small font is 10 pixels wide, and of the large one 20.
class TextBox : public ::testing::Test {
 protected:
  /// The lines with "|" between them, and "+" between the runs of a line.
  std::string Shown() const {
    std::u16string shown;
    for (const _TEXTLINE& line : box.Lines()) {
      for (const _XLSSTRING& run : box.Runs(line)) (shown += run.text) += u'+';
      // Replaces the last "+". Even an empty line has to hold a run, or this would overwrite the
      // mark of the line before.
      shown.back() = u'|';
    }
    return ToUtf8(shown.substr(0, shown.size() - 1));
  }

  void Wrap(std::u16string_view text, double width) {
    box.Reset(true);
    box.Append(text, small, kBlack);
    box.Wrap(width, 100);
  }

  TraceEngine engine;
  CellFont small{engine, {.dHeight = 20}};
  CellFont large{engine, {.dHeight = 40}};
  _XLSTEXTBOX box;
};

// Blanks and one hyphen may hang over the edge: in 25 pixels two hyphens fit and a third hangs. An
// emoji is two units, so 20 wide, and stays whole. Even a negative width takes one character per
// line.
TEST_F(TextBox, BreaksAfterBlanksAndHyphensAndWithinLongWords) {
  const struct {
    std::u16string_view text;
    double width;
    std::string_view lines;
  } cases[] = {
      {u"abc def", 70, "abc def"},
      {u"abc def", 50, "abc |def"},
      {u"abc    def", 30, "abc    |def"},
      {u"abcdefgh", 50, "abcde|fgh"},
      {u"a bcdefgh i", 50, "a |bcdef|gh i"},
      {u"well-known", 70, "well-|known"},
      {u"well-known", 40, "well-|know|n"},
      {u"------", 25, "---|---"},
      {u"a\r\n\nb\n", 70, "a||b|"},
      {u"abc", -5, "a|b|c"},
      {u"a\U0001F600\U0001F600", 25, "a|\U0001F600|\U0001F600"},
      {u"", 70, ""},
  };
  for (const auto& [text, width, lines] : cases) {
    Wrap(text, width);
    EXPECT_EQ(Shown(), lines);
  }
}

// "one T" would fit into 70, but its word goes on in the next run and "one Two" needs 80. Each
// line is 1.3 times its largest font high: 26, 52 and 26.
TEST_F(TextBox, KeepsAWordWholeAcrossRunsAndStacksLinesByTheirLargestFont) {
  box.Reset(true);
  box.Append(u"one ", small, kBlack);
  box.Append(u"T", large, kBlack);
  box.Append(u"wo three", small, kBlack);
  box.Wrap(70, 200);

  ASSERT_EQ(Shown(), "one |T+wo |three");
  using ::testing::FieldsAre, ::testing::_;
  EXPECT_THAT(box.Lines(), ::testing::ElementsAre(FieldsAre(_, _, 20, 30, 0), FieldsAre(_, _, 40, 40, 26),
                                                  FieldsAre(_, _, 20, 50, 78)));
  EXPECT_EQ(box.TotalHeight(), 104);
}

// Four lines of 26 need 104, slightly over 100, and move to 25 apart. Five need 130 and stay 26
// apart.
TEST_F(TextBox, ClosesUpLinesThatNearlyFit) {
  Wrap(u"1\n2\n3\n4", 50);
  EXPECT_DOUBLE_EQ(box.Lines().back().yOffset, 75);
  Wrap(u"1\n2\n3\n4\n5", 50);
  EXPECT_DOUBLE_EQ(box.Lines().back().yOffset, 104);
}

TEST_F(TextBox, LeavesOutWhatLiesFarBelowTheCell) {
  for (const char16_t filler : {u'x', u'\n', u'-'}) {
    Wrap(std::u16string(30'000, filler), 50);
    EXPECT_EQ(box.Lines().size(), 4 + limits::kMaxHiddenLines);
  }
}

}  // namespace
}  // namespace XlsxMultiplatform::testing
