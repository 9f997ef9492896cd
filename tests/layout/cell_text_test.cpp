/*
 * Lays out single cells with an engine of predictable measures and compares the first line and its
 * corner as text. The workbooks are loaded from small pieces of XML, and some are changed in
 * memory before the layout reads them. The last tests need no layout call: they ask which format
 * wins in a cell, or read the sizes that loading gave the sheet and its rows.
 */
#include "layout/cell_text.h"

#include <gmock/gmock.h>

#include "base/text.h"
#include "layout/cell_format.h"
#include "support/cell_fixture.h"
#include "support/loaded_workbook.h"

namespace XlsxMultiplatform::testing {
namespace {

/// The first line of A1 and its corner, in a rectangle 70 pixels wide.
std::string FirstLine(const LoadedWorkbook& loaded, double height = 20) {
  TraceEngine engine;
  CellTextLayout layout(loaded.workbook, loaded.Sheet(), engine);
  const CellText& text = layout.FillTextBox(*loaded.Cell("A1"), {0, 0, 70, height});
  if (text.box.Lines().empty()) return "";
  const _TEXTLINE& line = text.box.Lines().front();
  const Z_POINTD at = text.ApplyTextBoxAlignment(line);
  return fmt::format("{} at {:g},{:g}", ToUtf8(text.box.Runs(line).front().text), at.x, at.y);
}

// The format lands at index 1 of the cell styles, so it acts on a cell made with style 1; other
// cells keep style 0.
LoadedWorkbook Load(const std::string& cell, const std::string& format, const std::string& more = "") {
  return LoadedWorkbook(CellFixture{Row(1, cell), format, more}.Builder());
}

TEST(CellText, IsAlignedAcrossByItsFormatOrElseByItsValue) {
  const std::string text = TextCell("A1", "ab", 1);
  const std::string number = NumberCell("A1", "12", 1);
  const struct {
    std::string cell, format, line;
  } cases[] = {
      {text, "<xf/>", "ab at 1.75,0.5"},
      {number, "<xf/>", "12 at 54.25,0.5"},
      {number, AlignedFormat(R"(horizontal="general")"), "12 at 54.25,0.5"},
      {number, AlignedFormat(R"(horizontal="center")", R"(applyAlignment="0")"), "12 at 54.25,0.5"},
      {number, AlignedFormat(R"(horizontal="fill")"), "12 at 1.75,0.5"},
      {R"(<c r="A1" t="b"><v>1</v></c>)", "", "TRUE at 21,0.5"},
      {R"(<c r="A1" t="e"><v>#N/A</v></c>)", "", "#N/A at 21,0.5"},
      {TextCell("A1", "\u0627b"), "", "\u0627b at 54.25,0.5"},
      {text, AlignedFormat(R"(horizontal="left" indent="1")"), "ab at 22.75,0.5"},
      {text, AlignedFormat(R"(horizontal="right" indent="1")"), "ab at 33.25,0.5"},
      {TextCell("A1", "abc defg", 1), AlignedFormat(R"(wrapText="1" vertical="top" indent="1")"),
       "abc  at 22.75,0"},
  };
  for (const auto& [cell, format, line] : cases) EXPECT_EQ(FirstLine(Load(cell, format)), line) << format;
}

// In a height of 24 the text starts at 24 - 39 = -15, as bottom alignment asks. In 20 it starts at
// 0, unless an XML file names the bottom. A binary file always names an alignment, so its "bottom"
// may be a mere default.
TEST(CellText, ShowsItsBeginningWhenMostlyHiddenUnlessAskedForTheBottom) {
  const struct {
    std::string_view vertical;
    FileFormat format;
    double height, top;  // the two lines take 39
  } cases[] = {
      {"", FileFormat::Xlsx, 20, 0},         {"", FileFormat::Xlsx, 24, -15},
      {"bottom", FileFormat::Xlsx, 20, -19}, {"bottom", FileFormat::Xlsb, 20, 0},
      {"center", FileFormat::Xlsx, 59, 10},  {"justify", FileFormat::Xlsx, 59, 0},
  };
  for (const auto& [vertical, format, height, top] : cases) {
    LoadedWorkbook loaded = Load(TextCell("A1", "a\nb", 1),
                                 AlignedFormat(fmt::format(R"(wrapText="1" vertical="{}")", vertical)));
    loaded.workbook.format = format;
    EXPECT_EQ(FirstLine(loaded, height), fmt::format("a at 1.75,{:g}", top)) << vertical;
  }
}

TEST(CellText, IsTheValueAsItsFormatAndItsSheetShowIt) {
  const std::string noZeros = R"(<sheetViews><sheetView showZeros="0"/></sheetViews>)";
  const struct {
    std::string cell, format, more, line;
  } cases[] = {
      {NumberCell("A1", "1234.5", 1), R"(<xf numFmtId="4"/>)", "", "1,234.50 at 12.25,0.5"},
      {NumberCell("A1", "3.14159265358979"), "", "", "3.1415927 at 5.25,0.5"},
      {NumberCell("A1", "0"), "", noZeros, ""},
      {TextCell("A1", "secret", 1), R"(<xf numFmtId="164"/>)", "", ""},
      {TextCell("A1", "one\ntwo"), "", "", "onetwo at 1.75,0.5"},
  };
  for (const auto& [cell, format, more, line] : cases) EXPECT_EQ(FirstLine(Load(cell, format, more)), line);
}

// The emoji takes two UTF-16 units and the limit falls between them, so it has to go as a whole.
TEST(CellText, IsCutToItsLimitBetweenCharacters) {
  const std::string start(limits::kMaxUnwrappedText - 1, 'x');
  EXPECT_EQ(FirstLine(Load(TextCell("A1", start + "\U0001F600 and more"), "")), start + " at 1.75,0.5");
}

TEST(CellText, IsCutShortOnceLongTextsHaveTakenTheirShare) {
  const LoadedWorkbook loaded = Load(TextCell("A1", std::string(4000, 'x')), "");
  TraceEngine engine;
  CellTextLayout layout(loaded.workbook, loaded.Sheet(), engine);
  // The layout adds up long texts across calls, so each call must go through the same one. A text
  // stays whole while the sum before it is within the limit; the next one is cut.
  const auto length = [&] {
    return layout.FillTextBox(*loaded.Cell("A1"), {0, 0, 70, 20}).box.Text().size();
  };
  for (std::size_t total = 0; total <= limits::kMaxLongTextTotal; total += 4000) ASSERT_EQ(length(), 4000U);
  EXPECT_EQ(length(), limits::kShortText);
}

// Style 1 has a red font of its own, so the table style gives it just the bold weight, while style
// 0 turns white as well. Under a condition the table style drops out and the weight is normal
// again. The condition's empty border replaces the one of the cell.
TEST(CellFormat, AConditionComesBeforeATableStyleWhichLeavesACellItsOwnColor) {
  constexpr Color kRed = FromRgb(0xFF0000);
  constexpr Color kGreen = FromRgb(0x00FF00);
  LoadedWorkbook loaded = Load(TextCell("A1", "a"), R"(<xf fontId="1" fillId="1" borderId="1"/>)");
  XlsxStyles& styles = loaded.workbook.styles;
  MyWorksheet& sheet = loaded.workbook.mySheets[0];
  styles.dxfs = {{.border = MyBorder{}, .fill = SolidFill(kGreen), .font = Dxf::DxfFont{.color = kGreen}}};
  sheet.tableFormats = {{.font = Dxf::DxfFont{.color = kWhite, .weight = kBoldWeight}}};
  const auto fontOf = [&](const MyXlsxObject& cell) {
    const MyLogFont font = GetOverriddenFont(styles, sheet, cell, styles.fonts[cell.styleIndex]).value();
    return std::pair(font.color, font.lf.lfWeight);
  };

  EXPECT_EQ(fontOf({.styleIndex = 0, .tableFormatIndex = 0}), std::pair(kWhite, kBoldWeight));
  EXPECT_EQ(fontOf({.styleIndex = 1, .tableFormatIndex = 0}), std::pair(kRed, kBoldWeight));
  const MyXlsxObject both{.styleIndex = 1, .dxfIndex = 0, .tableFormatIndex = 0};
  EXPECT_EQ(fontOf(both), std::pair(kGreen, kNormalWeight));
  EXPECT_EQ(GetCellFill(styles, both), SolidFill(kGreen));
  EXPECT_FALSE(GetCellBorder(styles, both).HasSides());
}

// Thirty characters take 210 pixels. They widen the sheet past its two columns of 70 when the text
// neither wraps nor has a neighbour to its right.
TEST(SheetText, WidensTheSheetForTheLastTextOfARow) {
  const std::string text(30, 'x');
  const struct {
    std::string cells;
    double width;
  } cases[] = {
      {TextCell("B1", text), 70 + 1.75 + 210 + 1.75},
      {TextCell("A1", text) + TextCell("B1", "a"), 140},
      {TextCell("B1", text, 1), 140},
  };
  for (const auto& [cells, width] : cases) {
    EXPECT_EQ(Load(cells, AlignedFormat(R"(wrapText="1")")).Sheet().rcSheetSize.width, width) << cells;
  }
}

// Three lines need 56.25. Row 2 is not automatic; in row 3 the filled A3 comes before the long
// text, in row 4 after it. Row 5 grows for one line in another font. The merged cell already has
// the 20 of row 7, so row 6 grows to 56.25 - 20 = 36.25.
TEST(SheetText, GrowsRowsThatMayGrowUntilACellWithAFill) {
  const std::string automatic = R"(customHeight="0")";
  const auto threeLines = [](std::string_view reference) { return TextCell(reference, "a\nb\nc", 1); };
  const CellFixture fixture{
      Row(1, threeLines("A1"), automatic) + Row(2, threeLines("A2")) +
          Row(3, TextCell("A3", "a", 2) + threeLines("B3"), automatic) +
          Row(4, threeLines("A4") + TextCell("B4", "a", 2), automatic) +
          Row(5, NumberCell("A5", "1", 3), automatic) + Row(6, threeLines("A6"), automatic),
      AlignedFormat(R"(wrapText="1")") + R"(<xf fillId="1"/><xf fontId="1"/>)", Merged("A6:A7")};
  const LoadedWorkbook loaded(fixture.Builder());

  std::vector<double> heights;
  for (std::uint32_t row = 1; row <= 7; ++row) heights.push_back(loaded.Sheet().grid.rows.Size(row));
  EXPECT_THAT(heights, ::testing::ElementsAre(56.25, 20, 20, 56.25, 36.25, 36.25, 20));
  EXPECT_EQ(loaded.Sheet().rcSheetSize.height, 245);
}

}  // namespace
}  // namespace XlsxMultiplatform::testing
