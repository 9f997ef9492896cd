/*
 * Checks the data bars and icons that conditional formatting adds to cells. Draw puts rule markup
 * into a sheet with one row, renders it on a TraceEngine and returns the lines with one prefix:
 * rect for bars, image for icons, text for captions. BarRule writes a plain conditionalFormatting
 * element, IconRule one inside an extension list. The expected bars rest on cells 70 pixels wide,
 * and the expected images on the sizes that DecodeIcon hands out.
 */
#include <gmock/gmock.h>
#include <png.h>

#include "render/icon_images.h"
#include "support/cell_fixture.h"
#include "support/traced_page.h"

namespace XlsxMultiplatform::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ::testing::StartsWith;

// 33.25 lies midway between 10 and 56.5, so its bar gets half a cell. D1 looks like a number but
// is text, which must neither get a bar nor stretch the scale to 99.
const std::string kRows = Row(
    1, NumberCell("A1", "10") + NumberCell("B1", "33.25") + NumberCell("C1", "56.5") + TextCell("D1", "99"));

/// Checks the file, and gives a square for a flag and an image twice as wide for a star.
Bitmap DecodeIcon(std::span<const std::uint8_t> file, ColorOrder /*order*/) {
  png_image header{.version = PNG_IMAGE_VERSION};
  EXPECT_TRUE(png_image_begin_read_from_memory(&header, file.data(), file.size()));
  EXPECT_EQ(header.format, PNG_FORMAT_RGBA);
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(header));
  EXPECT_TRUE(png_image_finish_read(&header, nullptr, pixels.data(), 0, nullptr));

  Bitmap image;
  // Icons are told apart by the address of their file, so GetIconFile has to return the same
  // storage for the star at each call.
  Check(
      Z_AllocBitmapPixels(image.Handle(), file.data() == GetIconFile(Icon::GoldStar).data() ? 2 : 1, 1, 24));
  return image;
}

std::vector<std::string> Draw(const std::string& rules, std::string_view prefix,
                              const std::string& rows = kRows) {
  LoadedWorkbook loaded(CellFixture{rows, AlignedFormat(R"(wrapText="1")"), rules}.Builder());
  TraceEngine engine;
  RenderExcelWorksheet({loaded.workbook, 1, loaded.package, loaded.utilEngine, DecodeIcon, {}}, engine);
  return engine.Lines(prefix);
}

std::string BarRule(std::string_view areas, std::string_view color = R"(<color rgb="FFFF0000"/>)",
                    std::string_view ruleBefore = "") {
  return fmt::format(
      R"(<conditionalFormatting sqref="{}">{}<cfRule type="dataBar"><dataBar>{}</dataBar></cfRule>
                        </conditionalFormatting>)",
      areas, ruleBefore, color);
}

std::string Bar(int x, int length) { return fmt::format("rect {},0 {}x16 brush(#FF0000)", x, length); }

TEST(DataBars, SpanTheNumbersOfAllAreasOfTheirRule) {
  // Bars run from a tenth to nine tenths of the cell: 7 pixels for the least number, 63 for the
  // greatest and 35 midway.
  EXPECT_THAT(Draw(BarRule("A1:B1 C1:D1"), "rect"), ElementsAre(Bar(0, 7), Bar(70, 35), Bar(140, 63)));
  // A1 is in both rules and takes the first, which sees a single number and gives it half the
  // cell. B1 is the greater of the second rule's two numbers.
  EXPECT_THAT(Draw(BarRule("A1") + BarRule("A1:B1"), "rect"), ElementsAre(Bar(0, 35), Bar(70, 63)));
  // The difference of these two numbers overflows a double, yet the bars must keep their finite
  // lengths.
  EXPECT_THAT(
      Draw(BarRule("A1:B1"), "rect", Row(1, NumberCell("A1", "-1.7e308") + NumberCell("B1", "1.7e308"))),
      ElementsAre(Bar(0, 7), Bar(70, 63)));
}

TEST(DataBars, TakeTheirShareOfAWholeMergedRange) {
  const std::string merge = R"(<mergeCells><mergeCell ref="A1:B1"/></mergeCells>)";
  // The merged range is 140 wide and its rule has one number, so the bar gets half of that, 70.
  EXPECT_THAT(Draw(merge + BarRule("A1"), "rect", Row(1, NumberCell("A1", "1"))), ElementsAre(Bar(0, 70)));
}

TEST(DataBars, NeedAColourAndTheFirstPlaceAmongTheirRules) {
  EXPECT_THAT(Draw(BarRule("A1:C1", ""), "rect"), IsEmpty());
  // Here the data bar comes second, after another cfRule in the same block.
  EXPECT_THAT(Draw(BarRule("A1:C1", "<color/>", "<cfRule/>"), "rect"), IsEmpty());
}

/// A flag below 33.5, and a star from 50 on.
std::string IconRule(std::string_view attributes, std::string_view more = "") {
  // The braces of the uri are doubled because fmt would take single ones for a field.
  return fmt::format(
      R"(<extLst><ext uri="{{78C0D931-6437-407d-A8EE-F0AAD7539E65}}"><x14:conditionalFormattings>
    <x14:conditionalFormatting><x14:cfRule type="iconSet"><x14:iconSet {}>
      <x14:cfvo/><x14:cfvo><xm:f>33.5</xm:f></x14:cfvo><x14:cfvo><xm:f>50</xm:f></x14:cfvo>
      <x14:cfIcon iconSet="3Flags" iconId="0"/><x14:cfIcon iconSet="3Flags" iconId="1"/>
      <x14:cfIcon iconSet="3Stars" iconId="2"/>{}
    </x14:iconSet></x14:cfRule><xm:sqref>B1 C1:D1</xm:sqref></x14:conditionalFormatting>
    </x14:conditionalFormattings></ext></extLst>)",
      attributes, more);
}

TEST(IconSets, ChooseTheIconByTheThresholds) {
  const auto flag = StartsWith("image 1x1");
  EXPECT_THAT(Draw(IconRule(""), "image"), ElementsAre(flag, StartsWith("image 2x1")));
  // C1 equals the added threshold of 56.5 and so reaches it, but there is no fourth icon to draw.
  // B1 keeps its flag.
  EXPECT_THAT(Draw(IconRule("", "<x14:cfvo><xm:f>56.5</xm:f></x14:cfvo>"), "image"), ElementsAre(flag));
  // An icon that names no set silences the whole rule, even for B1, whose own icon is known.
  EXPECT_THAT(Draw(IconRule("", "<x14:cfIcon/>"), "image"), IsEmpty());
  // B1 has the wrapping format, and C1 at 40 falls between 33.5 and 50, where the middle flag is
  // chosen; neither draws an image.
  EXPECT_THAT(Draw(IconRule(""), "image", Row(1, NumberCell("B1", "1", 1) + NumberCell("C1", "40"))),
              IsEmpty());
}

TEST(IconSets, HideOnlyNumbers) {
  EXPECT_THAT(Draw(IconRule(""), "text"), SizeIs(4));
  // A1 lies outside the rule's areas and D1 is text, so both keep their captions.
  EXPECT_THAT(Draw(IconRule(R"(showValue="0")"), "text"),
              ElementsAre(HasSubstr(R"("10")"), HasSubstr(R"("99")")));
}

}  // namespace
}  // namespace XlsxMultiplatform::testing
