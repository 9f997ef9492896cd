/*
 * Builds table and pivot table records from their XML. Both start from ParseTableBase, which gives
 * the cell range, the names and the stripe flags, and each parser then adds what is particular to
 * its kind. ReadTablesXml follows the relationship ids of a worksheet to the table parts, while a
 * pivot table definition is handed in as an element.
 */
#include "load/xml/table_reader.h"

#include "base/text.h"

namespace XlsxMultiplatform {
namespace {

// A table has its ref on the root element and a pivot table on its location, and the two spell the
// column stripe attribute differently, so the caller passes these in.
std::optional<TableBase> ParseTableBase(XmlNode root, XmlNode location, XmlNode style,
                                        const char* columnStripes) {
  const std::optional<MyCellBounds> ref = ParseArea(XmlAttribute(location, "ref"));
  if (!ref) return std::nullopt;
  return TableBase{.ref = *ref,
                   .name = XmlText(root, "name"),
                   .styleName = XmlText(style, "name"),
                   .showColumnStripes = XmlBool(style, columnStripes),
                   .showRowStripes = XmlBool(style, "showRowStripes"),
                   .showLastColumn = XmlBool(style, "showLastColumn")};
}

std::optional<Table> ParseTablePart(XmlNode element) {
  // A missing root element fails the load, whereas a table without a usable range is only left
  // out.
  if (!element) throw Failure(Status::InvalidFile);
  const XmlNode style = XmlChild(element, "tableStyleInfo");
  std::optional<TableBase> base = ParseTableBase(element, element, style, "showColumnStripes");
  if (!base) return std::nullopt;

  Table table{std::move(*base)};
  table.id = XmlInt(element, "id");
  // A table that does not give the count has one header row; an explicit 0 means none.
  table.hasHeaderRow = XmlInt(element, "headerRowCount", 1) > 0;
  table.hasTotalsRow = XmlInt(element, "totalsRowCount") > 0;
  table.showFirstColumn = XmlBool(style, "showFirstColumn");
  for (const XmlNode column : XmlChildren(XmlChild(element, "tableColumns"), "tableColumn")) {
    table.columns.push_back({XmlInt(column, "id"), UnescapeText(XmlAttribute(column, "name"))});
  }
  return table;
}

PivotRowKind GetRowKind(XmlNode item) {
  // The type is asked first, so a subtotal that also has r stays a subtotal. An item with neither
  // attribute gives OuterItem, r="1" alone InnerItem, t="default" Subtotal and t="grand" Other.
  if (XmlHas(item, "t")) {
    return XmlAttribute(item, "t") == "default" ? PivotRowKind::Subtotal : PivotRowKind::Other;
  }
  // r counts the leading items repeated from the row above, so a row without it begins a new
  // outermost item.
  return XmlHas(item, "r") ? PivotRowKind::InnerItem : PivotRowKind::OuterItem;
}

std::int32_t CountRowFields(XmlNode list) {
  std::int32_t count = 0;
  for ([[maybe_unused]] const XmlNode field : XmlChildren(list, "field")) ++count;
  // The fields counted here serve only when the list has no count attribute.
  return XmlInt(list, "count", count);
}

}  // namespace

std::vector<Table> ReadTablesXml(XlsxPackage& package, const Relationships& relationships,
                                 XmlNode worksheet) {
  std::vector<Table> tables;
  for (const XmlNode reference : XmlChildren(XmlChild(worksheet, "tableParts"), "tablePart")) {
    // The document has to stay alive until the table is parsed, as its nodes only point into it.
    const XmlDocument part = OpenPartById(package, relationships, XmlAttribute(reference, "r:id"));
    if (auto table = ParseTablePart(XmlChild(part.Top(), "table"))) tables.push_back(std::move(*table));
  }
  return tables;
}

std::optional<PivotTable> ParsePivotTableDefinition(XmlNode definition) {
  const XmlNode location = XmlChild(definition, "location");
  const XmlNode style = XmlChild(definition, "pivotTableStyleInfo");
  std::optional<TableBase> base = ParseTableBase(definition, location, style, "showColStripes");
  if (!base) return std::nullopt;

  PivotTable table{std::move(*base)};
  table.firstDataRow = XmlInt(location, "firstDataRow");
  table.showRowHeaders = XmlBool(style, "showRowHeaders");
  table.showColHeaders = XmlBool(style, "showColHeaders");
  table.rowFieldCount = CountRowFields(XmlChild(definition, "rowFields"));
  std::vector<PivotRowKind> rows;
  for (const XmlNode item : XmlChildren(XmlChild(definition, "rowItems"), "i")) {
    rows.push_back(GetRowKind(item));
  }
  table.rowGroups = GroupPivotRows(rows);
  return table;
}

}  // namespace XlsxMultiplatform
