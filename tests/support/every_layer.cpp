/*
 * Builds a workbook whose first sheet puts many kinds of content to work at once: cells, a table,
 * conditional formats, a background, shapes, pictures, a chart, a slicer and a form control. The
 * constants hold the XML of the parts, and small functions wrap drawing objects in their anchors.
 * AddSharedLayers adds the parts that hang on a given workbook and sheet, and EveryLayerWorkbook
 * supplies the styles, strings, cells and table around them. The parts refer to one another by
 * names and indexes, so a change to one often needs a change to another.
 */
#include "support/every_layer.h"

#include <fmt/format.h>

#include <random>

#include "support/little_endian.h"
#include "support/workbook_builder.h"

namespace XlsxMultiplatform::testing {
namespace {

constexpr std::string_view kTheme = R"(<a:clrScheme><a:dk1><a:srgbClr val="000000"/></a:dk1>
  <a:lt1><a:srgbClr val="FFFFFF"/></a:lt1><a:accent1><a:srgbClr val="4F81BD"/></a:accent1></a:clrScheme>)";

// Cells point here by position: format 1 shows two decimals, and format 2 is yellow, bordered and
// wrapped. There are two lists of dxfs, each counted from 0: the sheet's rule uses the magenta one
// of the first, the slicer style the cyan one of the extension.
constexpr std::string_view kStyles = R"(
  <numFmts><numFmt numFmtId="164" formatCode="#,##0.00"/></numFmts>
  <fonts><font><sz val="11"/><name val="Calibri"/></font></fonts>
  <fills><fill/><fill><patternFill patternType="solid"><fgColor rgb="FFFFFF00"/></patternFill></fill></fills>
  <borders><border/><border diagonalUp="1"><bottom style="double"/><diagonal style="thin"/></border></borders>
  <cellXfs><xf/><xf numFmtId="164"/><xf fillId="1" borderId="1"><alignment wrapText="1"/></xf></cellXfs>
  <dxfs><dxf><fill><patternFill><bgColor rgb="FFFF00FF"/></patternFill></fill></dxf></dxfs><tableStyles/>
  <extLst><ext><x14:dxfs><dxf><fill><patternFill><bgColor rgb="FF00FFFF"/></patternFill></fill></dxf></x14:dxfs></ext>
    <ext><x14:slicerStyles><x14:slicerStyle><x14:slicerStyleElements>
      <x14:slicerStyleElement type="selectedItemWithData" dxfId="0"/>
    </x14:slicerStyleElements></x14:slicerStyle></x14:slicerStyles></ext></extLst>)";

// Cells name these by index from 0, so the order must stay: 0 and 1 head the table, 2 and 3 are
// its values, and 4 is the wrapped text with a bold run.
constexpr std::string_view kStrings = R"(<si><t>Kind</t></si><si><t>Amount</t></si><si><t>plum</t></si>
  <si><t>fig</t></si><si><r><t>a wrapped </t></r><r><rPr><b/></rPr><t>text</t></r></si>)";

/// The formula's cached value is stale, and the height of its row follows from the wrapped text.
constexpr std::string_view kSheet = R"(<cols><col min="1" max="6" width="10"/></cols><sheetData>
  <row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c></row>
  <row r="2"><c r="A2" t="s"><v>2</v></c><c r="B2"><v>1000</v></c><c r="C2"><v>7</v></c></row>
  <row r="3"><c r="A3" t="s"><v>3</v></c><c r="B3"><v>234.5</v></c><c r="C3"><v>8</v></c></row>
  <row r="4"><c r="A4" t="s" s="2"><v>4</v></c><c r="B4" s="1"><f ca="1">SUM(B2:B3)</f><v>0</v></c></row>
  </sheetData><mergeCells><mergeCell ref="B4:C4"/></mergeCells>
  <conditionalFormatting sqref="A2:A3"><cfRule type="expression" dxfId="0"><formula>B2&lt;500</formula></cfRule>
  </conditionalFormatting>
  <conditionalFormatting sqref="B2:B3"><cfRule type="dataBar"><dataBar><color rgb="FF00FF00"/></dataBar></cfRule>
  </conditionalFormatting>
  <picture r:id="background"/><tableParts><tablePart r:id="table"/></tableParts>
  <extLst><ext uri="{78C0D931-6437-407d-A8EE-F0AAD7539E65}"><x14:conditionalFormattings>
    <x14:conditionalFormatting><x14:cfRule type="iconSet"><x14:iconSet>
      <x14:cfvo/><x14:cfvo><xm:f>8</xm:f></x14:cfvo><x14:cfvo><xm:f>9</xm:f></x14:cfvo>
      <x14:cfIcon iconSet="3Flags" iconId="0"/><x14:cfIcon iconSet="3Stars" iconId="2"/><x14:cfIcon/>
    </x14:iconSet></x14:cfRule><xm:sqref>C2:C3</xm:sqref></x14:conditionalFormatting>
  </x14:conditionalFormattings></ext></extLst>)";

// The id is what the slicer cache refers to. The range takes in the header and two rows, and
// leaves row 4 with the formula outside.
constexpr std::string_view kTable = R"(<table id="1" ref="A1:B3">
  <tableColumns><tableColumn id="1"/><tableColumn id="2"/></tableColumns>
  <tableStyleInfo name="TableStyleMedium2" showRowStripes="1"/></table>)";

// Angles count 60000 to the degree, so the ellipse is turned by 10 degrees, which is no quarter
// turn.
constexpr std::string_view kShape = R"(<xdr:sp><xdr:spPr><a:xfrm rot="600000"/><a:prstGeom prst="ellipse"/>
  <a:solidFill><a:srgbClr val="FF8000"/></a:solidFill></xdr:spPr>
  <xdr:txBody><a:bodyPr/><a:p><a:r><a:t>shape</a:t></a:r></a:p></xdr:txBody></xdr:sp>)";

// The children are placed in a space of 2 by 1: the connector fills the left half, and the
// picture, from x = 1, the right half. The name photo is resolved from the drawing part.
constexpr std::string_view kGroup = R"(<xdr:grpSp>
  <xdr:grpSpPr><a:xfrm><a:ext cx="2" cy="1"/><a:chExt cx="2" cy="1"/></a:xfrm></xdr:grpSpPr>
  <xdr:cxnSp><xdr:spPr><a:xfrm><a:ext cx="1" cy="1"/></a:xfrm><a:prstGeom prst="line"/>
    <a:ln w="25400"><a:solidFill><a:srgbClr val="008080"/></a:solidFill><a:prstDash val="dash"/></a:ln>
  </xdr:spPr></xdr:cxnSp>
  <xdr:pic><xdr:blipFill><a:blip r:embed="photo"><a:grayscl/></a:blip></xdr:blipFill>
    <xdr:spPr><a:xfrm><a:off x="1" y="0"/><a:ext cx="1" cy="1"/></a:xfrm></xdr:spPr></xdr:pic></xdr:grpSp>)";

// The values are literals, so the chart needs no cells. The axis ids 1 and 2 tie the line to its
// category and value axes.
constexpr std::string_view kChart = R"(<c:chartSpace><c:chart><c:plotArea>
  <c:lineChart><c:ser><c:idx val="0"/><c:order val="0"/>
    <c:cat><c:strLit><c:ptCount val="2"/><c:pt idx="0"><c:v>May</c:v></c:pt><c:pt idx="1"><c:v>June</c:v></c:pt>
    </c:strLit></c:cat>
    <c:val><c:numLit><c:ptCount val="2"/><c:pt idx="0"><c:v>1</c:v></c:pt><c:pt idx="1"><c:v>2</c:v></c:pt>
    </c:numLit></c:val></c:ser><c:axId val="1"/><c:axId val="2"/></c:lineChart>
  <c:catAx><c:axId val="1"/><c:axPos val="b"/><c:tickLblPos val="nextTo"/></c:catAx>
  <c:valAx><c:axId val="2"/><c:crossBetween val="between"/></c:valAx></c:plotArea></c:chart></c:chartSpace>)";

// The cache name must match that of kSlicerCache, and the slicer's own name is the one the drawing
// asks for.
constexpr std::string_view kSlicers =
    R"(<slicers><slicer name="Kind" cache="kinds" rowHeight="190500"/></slicers>)";

constexpr std::string_view kSlicerCache = R"(<slicerCacheDefinition name="kinds" sourceName="Kind">
  <extLst><x:ext><x15:tableSlicerCache tableId="1" column="1"/></x:ext></extLst></slicerCacheDefinition>)";

// Hidden here, because such a control is described by the legacy drawing; spid must equal the id
// of the shape there.
constexpr std::string_view kControl = R"(<xdr:sp><xdr:nvSpPr><xdr:cNvPr hidden="1">
  <a:extLst><a:ext><a14:compatExt spid="box"/></a:ext></a:extLst></xdr:cNvPr></xdr:nvSpPr></xdr:sp>)";

constexpr std::string_view kLegacyDrawing = R"(<xml>
  <v:shape id="box" style="margin-left:160pt;margin-top:0;width:52pt;height:15pt">
    <v:textbox><div><font>control</font></div></v:textbox>
    <x:ClientData ObjectType="Checkbox"><x:Checked>1</x:Checked></x:ClientData></v:shape></xml>)";

/// A square BMP of pale noise. It cannot be compressed, so each picture takes reads of its own.
std::string NoiseImage(int side) {
  constexpr int kHeaderSize = 54;
  // The size field stays 0. The resize below fills the rest of the header with zeros, which also
  // means no compression.
  std::string file =
      "BM" + U32(0) + U32(0) + U32(kHeaderSize) + U32(40) + U32(side) + U32(side) + U16(1) + U16(24);
  file.resize(kHeaderSize);
  // Seeding with the side gives the same picture on each run, and different bytes for the two
  // sizes in use.
  std::minstd_rand random(side);
  // Setting the top three bits keeps a byte at 224 or more, hence the pale colours. No padding is
  // written, so the side must be a multiple of 4: rows in a BMP end on four bytes, as 3 * 48 = 144
  // does.
  for (int byte = 0; byte < 3 * side * side; ++byte) file += static_cast<char>(random() | 0xE0);
  return file;
}

/// From the corner of one cell to that of another; both count from 0.
std::string Anchor(int col, int row, int toCol, int toRow, std::string_view object) {
  return fmt::format(R"(<xdr:twoCellAnchor><xdr:from><xdr:col>{}</xdr:col><xdr:row>{}</xdr:row></xdr:from>
    <xdr:to><xdr:col>{}</xdr:col><xdr:row>{}</xdr:row></xdr:to>{}</xdr:twoCellAnchor>)",
                     col, row, toCol, toRow, object);
}

std::string GraphicFrame(std::string_view data) {
  return fmt::format(
      "<xdr:graphicFrame><a:graphic><a:graphicData>{}</a:graphicData></a:graphic></xdr:graphicFrame>", data);
}

std::string Alternate(std::string_view choice) {
  return fmt::format("<mc:AlternateContent><mc:Choice>{}</mc:Choice></mc:AlternateContent>", choice);
}

// Each object has cells of its own, so none hides another: the shape is in D2:D4, the group in
// A5:B6, the chart in A7:D12, the slicer in E1:F12 and the control in D1. The slicer has its
// alternate content inside the anchor, the control around it.
std::string Drawing() {
  return "<xdr:wsDr>" + Anchor(3, 1, 4, 4, kShape) + Anchor(0, 4, 2, 6, kGroup) +
         Anchor(0, 6, 4, 12, GraphicFrame(R"(<c:chart r:id="chart"/>)")) +
         Anchor(4, 0, 6, 12, Alternate(GraphicFrame(R"(<sle:slicer name="Kind"/>)"))) +
         Alternate(Anchor(3, 0, 4, 1, kControl)) + "</xdr:wsDr>";
}

}  // namespace

// The two names say which parts the relations start from, so other workbooks can carry the same
// layers. The caller has to supply a table with id 1 for the slicer cache, and a sheet that names
// the background.
void AddSharedLayers(WorkbookBuilder& builder, std::string_view workbook, std::string_view sheet) {
  const auto add = [&](std::string_view source, std::string_view name, std::string_view type,
                       std::string_view content) {
    // One name serves as part name, relation id and target, which is why r:id="chart" in the
    // drawing finds the part called chart.
    builder.Part(name, content).Relate(source, name, type, name);
  };
  add(workbook, "theme", "theme",
      fmt::format("<a:theme><a:themeElements>{}</a:themeElements></a:theme>", kTheme));
  add(workbook, "kinds", "slicerCache", kSlicerCache);
  add(sheet, "background", "image", NoiseImage(64));
  add(sheet, "slicers", "slicer", kSlicers);
  add(sheet, "legacy", "vmlDrawing", kLegacyDrawing);
  add(sheet, "drawing", "drawing", Drawing());
  add("drawing", "photo", "image", NoiseImage(48));
  add("drawing", "chart", "chart", kChart);
  builder.Part("docProps/core.xml", "<cp:coreProperties><dc:title>Layers</dc:title></cp:coreProperties>");
}

// The formats, strings and cells fit together by index. The table is added here and not with the
// shared layers. The second sheet has a single cell showing string 2, plum.
std::string EveryLayerWorkbook() {
  WorkbookBuilder builder;
  builder.Styles(kStyles).SharedStrings(kStrings).Sheet(kSheet);
  builder.Sheet(R"(<sheetData><row r="1"><c r="A1" t="s"><v>2</v></c></row></sheetData>)");
  builder.Part("table", kTable).Relate(WorkbookBuilder::kFirstSheet, "table", "table", "table");
  AddSharedLayers(builder, WorkbookBuilder::kWorkbook, WorkbookBuilder::kFirstSheet);
  return builder.Build();
}

}  // namespace XlsxMultiplatform::testing
