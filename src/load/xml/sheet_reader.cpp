/*
 * Reads a worksheet part in two stages. Rows go to a SheetDataReader while the part is streamed,
 * and the tree that remains is then checked, cut down to the children that are needed, and
 * searched for columns, rules, merged cells, tables and settings. Results go partly into the
 * returned content and partly into the given sheet, whose relationships and legacy drawing must
 * already be loaded, as both are consulted here.
 */
#include "load/xml/sheet_reader.h"

#include <algorithm>
#include <array>
#include <utility>

#include "load/xml/anchor_reader.h"
#include "load/xml/rule_reader.h"
#include "load/xml/sheet_data_reader.h"
#include "load/xml/table_reader.h"

namespace XlsxMultiplatform {
namespace {

// A malformed part is accepted if something follows `sheetData`, since the damage then lies behind
// the cells, or if its root is another element, for which ReadSheetXml returns empty content.
// Otherwise rows may have been lost.
bool HasAllItsCells(const XmlDocument& part) {
  const XmlNode root = part.Top().first_child();
  return part.IsWellFormed() || XmlChild(root, "sheetData").next_sibling() ||
         (root && !XmlIsNamed(root, "worksheet"));
}

std::vector<ColumnInfo> ReadColumns(XmlNode worksheet) {
  std::vector<ColumnInfo> columns;
  for (const XmlNode col : XmlChildren(XmlChild(worksheet, "cols"), "col")) {
    if (!XmlHas(col, "min") || !XmlHas(col, "max")) continue;
    columns.push_back({.first = static_cast<std::uint32_t>(XmlInt(col, "min")),
                       .last = static_cast<std::uint32_t>(XmlInt(col, "max")),
                       .width = XmlHas(col, "width") ? std::optional(XmlDouble(col, "width")) : std::nullopt,
                       .styleIndex = XmlInt(col, "style", kNoIndex),
                       .isHidden = XmlBool(col, "hidden")});
  }
  return columns;
}

void ReadDefaultSizes(XmlNode sheetFormat, SheetContent& content) {
  content.dDefRowHeight = XmlDouble(sheetFormat, "defaultRowHeight", content.dDefRowHeight);
  // `defaultColWidth` comes first, then `baseColWidth`, then the default already in the content.
  content.dDefColWidth =
      XmlDouble(sheetFormat, "defaultColWidth", XmlDouble(sheetFormat, "baseColWidth", content.dDefColWidth));
}

PageSetup ReadPageSetup(XmlNode worksheet) {
  const XmlNode setup = XmlChild(worksheet, "pageSetup");
  // A missing scale stays distinct from any number, while the page counts to fit default to 1.
  // Whether to fit at all is stated under `sheetPr`, not in `pageSetup`.
  return {.scalePercent = XmlHas(setup, "scale") ? std::optional(XmlDouble(setup, "scale")) : std::nullopt,
          .fitToPage = XmlBool(XmlChild(worksheet, "sheetPr", "pageSetUpPr"), "fitToPage"),
          .fitWidth = XmlDouble(setup, "fitToWidth", 1),
          .fitHeight = XmlDouble(setup, "fitToHeight", 1)};
}

MergedCells GetMergedCells(const LoadContext& context, XmlNode worksheet) {
  std::vector<MyCellBounds> ranges;
  for (const XmlNode merge : XmlChildren(XmlChild(worksheet, "mergeCells"), "mergeCell")) {
    const MyCellBounds range = GetCellBounds(XmlAttribute(merge, "ref"));
    if (range.RowFirst > 0 && range.ColFirst > 0) ranges.push_back(range);
  }
  // Charged before the index over the ranges is built.
  context.ChargeIndex(ranges.size());
  return MergedCells(std::move(ranges));
}

/// The children of a worksheet that are read: the first of each of these, and every conditional format. A
/// reader of another child adds its name here.
constexpr std::string_view kChildrenReadOnce[] = {"sheetPr",    "sheetViews", "sheetFormatPr", "cols",
                                                  "sheetData",  "mergeCells", "pageSetup",     "picture",
                                                  "oleObjects", "controls",   "tableParts",    "extLst"};

/// A worksheet that holds only those children of `worksheet`, which keeps the others. A worksheet can hold
/// millions of them after its cells, and each lookup would walk past all of them without a poll. They are not
/// removed: that would take a recursion as deep as they are nested.
XmlNode KeepChildrenThatAreRead(XmlNode worksheet, const AbortPoll& poll) {
  // Added beside the original because pugixml moves nodes only within one document. From here on
  // the parent has two children of this name, and a lookup by name would find the original first.
  XmlNode kept = worksheet.parent().append_child(worksheet.name());
  std::array<bool, std::size(kChildrenReadOnce)> isSeen{};
  std::size_t index = 0;
  for (XmlNode child = worksheet.first_child(); child;) {
    poll.CheckTimeoutAt(index++);
    // Taken before the move, after which the child's next sibling would be looked for in `kept`.
    const XmlNode next = child.next_sibling();
    const auto* kind = std::ranges::find_if(kChildrenReadOnce,
                                            [&](std::string_view name) { return XmlIsNamed(child, name); });
    // The test against the end must come first, as it guards the index. The exchange yields the
    // old flag, so the first `cols` passes and a second one stays behind.
    const bool isFirst =
        kind != std::end(kChildrenReadOnce) && !std::exchange(isSeen[kind - kChildrenReadOnce], true);
    if (isFirst || XmlIsNamed(child, "conditionalFormatting")) kept.append_move(child);
    child = next;
  }
  return kept;
}

}  // namespace

SheetContent ReadSheetXml(const LoadContext& context, std::string_view partName, MyWorksheet& sheet) {
  SheetContent content;
  SheetDataReader rows(context, content, sheet.strings);
  const XmlDocument rest =
      context.package.StreamPackageXmlPart(partName, "row", [&](XmlNode list) { rows.ReadSheetData(list); });
  if (!HasAllItsCells(rest)) throw Failure(Status::InvalidFile);

  const XmlNode whole = XmlChild(rest.Top(), "worksheet");
  if (!whole) return {};
  const XmlNode worksheet = KeepChildrenThatAreRead(whole, context.poll);
  // Rows still in the tree go through the same reader, after those that were streamed.
  rows.ReadSheetData(XmlChild(worksheet, "sheetData"));
  ReadDefaultSizes(XmlChild(worksheet, "sheetFormatPr"), content);
  content.columns = ReadColumns(worksheet);
  // Colours are resolved during this call, so the workbook's theme and styles must have been read
  // before any sheet.
  content.rules = ReadConditionalFormats(context.package, worksheet,
                                         {context.workbook.theme, context.workbook.styles.indexedColors});
  content.pageSetup = ReadPageSetup(worksheet);

  sheet.mergedCells = GetMergedCells(context, worksheet);
  sheet.tables = ReadTablesXml(context.package, sheet.relationships, worksheet);
  sheet.bShowZeros = XmlBool(XmlChild(worksheet, "sheetViews", "sheetView"), "showZeros", true);
  sheet.backgroundPictureId = XmlAttribute(XmlChild(worksheet, "picture"), "r:id");
  // Read only for a sheet without a legacy drawing.
  if (!sheet.vmlDrawing.document.Top()) sheet.embeddedObjs = ReadEmbeddedObjects(worksheet);
  return content;
}

}  // namespace XlsxMultiplatform
