/*
 * Builds the style records of a binary workbook byte by byte, reads them and checks the resulting
 * model. Helpers put together fonts, colours and properties in the order in which the reader takes
 * them, so the sequence of the terms in each sum is the layout of the record. The cases cover
 * fonts, fills, borders, cell formats, differential formats and table styles, including values
 * that are unknown, cut short or of an impossible size.
 */
#include <gtest/gtest.h>

#include "load/binary/styles_reader.h"
#include "style/color.h"
#include "support/record_writer.h"
#include "support/status_of.h"

namespace XlsxMultiplatform::testing {
namespace {

// With this value a font of 9 points is 9 high, so the heights expected below are simply points.
constexpr double kPixelPerPoint = 72;

// A colour takes eight bytes: its kind, the index, a signed tint and four bytes that an indexed
// colour leaves at zero.
std::string Indexed(std::uint8_t index, std::int16_t tint = 0) {
  return U8(3) + U8(index) + U16(tint) + U32(0);
}

XlsxStyles Read(const std::string& records) {
  return ReadXlsbStyles(biff::XlsbRecordList(ViewOf(records)), {}, kPixelPerPoint);
}

// Sizes are in twentieths of a point: 180 gives 9. Weights become either bold or normal, here from
// 1000 and 100. The second font has size 0 and no name, so it takes both from the first.
TEST(BinaryStyles, ReadsFontsAndLetsTheFirstStandIn) {
  const auto font = [](std::uint16_t twips, std::uint16_t flags, std::uint16_t weight, std::uint8_t underline,
                       const std::string& color, std::u16string_view face) {
    return Record(RecordId::Font, U16(twips) + U16(flags) + U16(weight) + U16(0) + U8(underline) + U8(2) +
                                      U8(177) + U8(0) + color + U8(0) + WideString(face));
  };
  const XlsxStyles styles =
      Read(font(180, 2, 1000, 0x21, Rgb(0x102030), u"Arial") + font(0, 8, 100, 0, kAutomatic, u""));
  EXPECT_EQ(styles.GetFont(0),
            (MyLogFont{{9, kBoldWeight, true, true, false, 177, u"Arial"}, FromRgb(0x102030)}));
  EXPECT_EQ(styles.GetFont(1), (MyLogFont{{9, kNormalWeight, false, false, true, 177, u"Arial"}, kBlack}));
  EXPECT_EQ(styles.normalFont.value().points, 9);
  // A count of 0x7FFFFFFF without a single font after it still yields just the default font.
  EXPECT_EQ(Read(Record(RecordId::BeginFonts, U32(0x7FFFFFFF))).fonts,
            std::vector{DefaultFont(kPixelPerPoint)});
}

TEST(BinaryStyles, ReadsFillsThroughThePaletteOfTheWorkbook) {
  // The low byte of an entry is red, so 0x0000FF at index 1 is pure red. The palette is appended
  // after the fill, so an index can be resolved only once all records have been read.
  const std::string palette =
      Record(RecordId::IndexedColor, U32(0)) + Record(RecordId::IndexedColor, U32(0x0000FF));
  const Color red = FromRgb(0xFF0000);
  // Automatic means white behind a solid fill but black in front of a hatch. A tint of -32767
  // darkens red to black. A gradient becomes a solid fill in the colour of its first stop, and the
  // unknown pattern 19 gives no fill.
  const std::pair<std::string, _MyBrush> cases[] = {
      {U32(0) + Indexed(1) + Indexed(1), {}},
      {U32(1) + Indexed(1) + kAutomatic, {BrushKind::Solid, red, kWhite}},
      {U32(1) + Indexed(1, -32767) + Indexed(1), {BrushKind::Solid, kBlack, red}},
      {U32(7) + kAutomatic + Indexed(1), {BrushKind::Hatched, kBlack, red, Hatch::Down}},
      {U32(40) + Zeros(60) + U32(2) + Indexed(1) + F64(0) + Indexed(0) + F64(1),
       {BrushKind::Solid, red, red}},
      {U32(19) + Indexed(1) + Indexed(1), {}},
  };
  for (const auto& [fill, brush] : cases) {
    EXPECT_EQ(Read(Record(RecordId::Fill, fill) + palette).GetFill(0), brush);
  }
}

TEST(BinaryStyles, ReadsBordersAndTheFormatsOfCellsAlone) {
  // The sides come as top, bottom, left, right and diagonal. Style 0 and the unknown 14 give no
  // line, so the bottom and right sides stay empty and lose their colours too.
  const std::string sides =
      U16(8) + Rgb(1) + U16(0) + Rgb(2) + U16(7) + kAutomatic + U16(14) + Rgb(3) + U16(1) + Rgb(4);
  // Parent, number format, font, fill and border. The second cell format ends after these ten
  // bytes: its ids are not used, but it keeps its place so that later indexes still fit.
  const std::string ids = U16(0) + U16(14) + U16(2) + U16(3) + U16(4);
  const XlsxStyles styles =
      Read(Record(RecordId::Fmt, U16(14) + WideString(u"0.0")) + Record(RecordId::Border, U8(2) + sides) +
           Record(RecordId::BeginCellStyleXfs, U32(1)) + Record(RecordId::Xf, Zeros(16)) +
           Record(RecordId::BeginCellXfs, U32(2)) +
           Record(RecordId::Xf, ids + U8(90) + U8(5) + U32(3 | 1 << 3 | 1 << 6)) + Record(RecordId::Xf, ids));

  EXPECT_EQ(styles.GetBorder(0), (MyBorder{.left = {PenStyle::DashDotDot, kBlack},
                                           .top = {PenStyle::Dash, FromRgb(1)},
                                           .diagonal = {PenStyle::Solid, FromRgb(4)},
                                           .diagonalUp = true}));
  ASSERT_EQ(styles.cellXfs.size(), 2U);
  const CellXf& format = styles.cellXfs[0];
  EXPECT_EQ(std::tie(format.fontId, format.fillId, format.borderId), std::tuple(2, 3, 4));
  EXPECT_EQ(format.alignment, (MyAlignment{HorizontalAlignment::Right, VerticalAlignment::Center, true, 5}));
  // The file's own format 14 takes the place of the built-in date format with that number.
  EXPECT_EQ(styles.GetNumberFormat(format.numFmtId).Format(1), u"1.0");
  EXPECT_EQ(styles.cellXfs[1].fontId, kNoIndex);
}

TEST(BinaryStyles, TakesTheColourOfADifferentialFillFromWhereItIs) {
  const auto stop = [](std::uint32_t rgb) { return Property(4, Zeros(10) + Rgb(rgb)); };
  // Property 0 is the pattern, 1 the foreground and 2 the background. The background gives the
  // colour when it is alone or the foreground has index 64; otherwise the foreground does, and for
  // a gradient the first stop.
  const std::string cases[] = {
      DxfRecord({Property(2, Rgb(7))}),
      DxfRecord({Property(0, U8(1)), Property(1, Indexed(64)), Property(2, Rgb(7))}),
      DxfRecord({Property(0, U8(1)), Property(1, Rgb(7)), Property(2, kAutomatic)}),
      DxfRecord({Property(3, Zeros(44)), stop(7), stop(8)}),
  };
  for (const std::string& record : cases) {
    const _MyBrush fill = Read(record).GetDxf(0).fill.value();
    EXPECT_EQ(fill.kind, BrushKind::Solid);
    EXPECT_EQ(fill.foreground, FromRgb(7));
  }
}

TEST(BinaryStyles, GivesADifferentialFormatJustItsProperties) {
  // Property 99 is skipped, 240 twentieths make 12 points, and a name of 40 characters is cut to
  // 31. The format code in property 38 wins over the id in 41. In the second record property 5
  // claims a size of 3, which ends the reading: the id before it counts, the italic flag after it
  // does not.
  const XlsxStyles styles = Read(
      DxfRecord({Property(0, U8(0)), Property(99, "?"), Property(5, Rgb(1)), Property(25, U16(700)),
                 Property(28, U8(0)), Property(36, U32(240)),
                 Property(24, ShortString(std::u16string(40, u'a'))), Property(12, Rgb(2) + U16(4)),
                 Property(41, U16(9)), Property(38, ShortString(u"0.0"))}) +
      DxfRecord({Property(12, Rgb(2) + U16(4)), Property(41, U16(9)), U16(5) + U16(3), Property(28, U8(1))},
                0));
  const Dxf& full = styles.GetDxf(0);
  EXPECT_EQ(full.fill, _MyBrush());
  EXPECT_EQ(full.font, (Dxf::DxfFont{FromRgb(1), std::u16string(31, u'a'), 12, kBoldWeight, false}));
  EXPECT_EQ(full.border, (MyBorder{.horizontal = {PenStyle::Dot, FromRgb(2)}}));
  EXPECT_EQ(full.numberFormat.value().Format(1), u"1.0");

  const Dxf& broken = styles.GetDxf(1);
  EXPECT_FALSE(broken.fill || broken.font || broken.border);
  EXPECT_EQ(broken.numberFormat.value().Format(1), u"100%");
}

TEST(BinaryStyles, ReadsTableStylesBesideTheBuiltInOnes) {
  const auto style = [](std::u16string_view name) {
    return Record(RecordId::BeginTableStyle, Zeros(6) + WideString(name));
  };
  // Each element belongs to the style begun last and points to differential format 0, the one with
  // a fill. Part 1 is the header, 2 the total row and 5 the first row stripe, here three rows
  // high.
  const auto element = [](int part, int size) {
    return Record(RecordId::TableStyleElement, U32(part) + U32(size) + U32(0));
  };
  const TableStyles styles =
      Read(DxfRecord({Property(2, Rgb(7))}) +
           Record(RecordId::BeginTableStyles, U32(2) + WideString(u"TableStyleMedium2") + U32(0xFFFFFFFF)) +
           style(u"A") + element(1, 1) + element(5, 3) + style(u"B") + element(2, 1))
          .tableStyles;
  const TableStyle& first = styles.byName.at(u"A");
  EXPECT_TRUE(first.headerHasFill);
  EXPECT_FALSE(first.hasTotalRow);
  EXPECT_EQ(first.rowStripes.first, 3U);
  EXPECT_TRUE(styles.byName.at(u"B").hasTotalRow);
  // An unknown name falls back to the default style named by the file. The result is a pointer
  // into byName.
  EXPECT_EQ(styles.GetTableStyle(u"Unknown", false), &styles.byName.at(u"TableStyleMedium2"));
}

TEST(BinaryStyles, RefusesRecordsOfImpossibleSizes) {
  // The fonts end before their colour does: 19 bytes are one short of the 20 that reach its end.
  const std::string cases[] = {
      Record(RecordId::BeginFills, U16(1)),
      Record(RecordId::BeginTableStyles, U16(1)),
      Record(RecordId::Font, Zeros(10)),
      Record(RecordId::Font, Zeros(19)),
  };
  for (const std::string& records : cases) EXPECT_EQ(StatusOf([&] { Read(records); }), Status::InvalidFile);
}

}  // namespace
}  // namespace XlsxMultiplatform::testing
