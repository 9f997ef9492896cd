/*
 * Collects the items and formats of a sheet's slicers from the package's XML. The constructor
 * indexes the slicers and their caches by name and reads the style. The items are gathered later,
 * when a slicer is first asked for, either from a table's column or from a pivot cache. Slicers
 * that name the same cache share one list of items. Nodes and spans handed around here point into
 * the documents and caches that the source owns, so they must not outlive it.
 */
#include "render/slicer_source.h"

#include <algorithm>
#include <unordered_set>

#include "base/name_table.h"
#include "base/text.h"
#include "layout/cell_format.h"
#include "style/styles_reader.h"

namespace XlsxMultiplatform {
namespace {

/// In EMU: that of a slicer whose author has not changed it.
constexpr double kDefaultRowHeight = 241'300;

/// The places among the formats.
constexpr Named<std::size_t> kItemStates[] = {{"unselectedItemWithData", 0},
                                              {"unselectedItemWithNoData", 1},
                                              {"selectedItemWithData", 2},
                                              {"selectedItemWithNoData", 3}};

/// The element of that name in any of the extensions of `parent`.
XmlNode FindExtension(XmlNode parent, std::string_view name) {
  for (const XmlNode extension : XmlChildren(XmlChild(parent, "extLst"), "ext")) {
    if (const XmlNode found = XmlChild(extension, name)) return found;
  }
  return {};
}

std::vector<XmlNode> ChildrenOf(XmlNode list) { return {list.begin(), list.end()}; }

/// Empty for an index out of range.
XmlNode NodeAt(std::span<const XmlNode> nodes, std::int32_t index) {
  return index >= 0 && std::cmp_less(index, nodes.size()) ? nodes[index] : XmlNode();
}

XmlNode FindCacheField(XmlNode pivotCache, std::string_view name) {
  for (const XmlNode field : XmlChildren(XmlChild(pivotCache, "cacheFields"), "cacheField")) {
    if (EqualsNoCase(XmlAttribute(field, "name"), name)) return field;
  }
  return {};
}

/// The field in the pivot cache of that id, or else in the first that has it: some writers give no ids.
XmlNode FindSourceField(std::span<const XmlNode> pivotCaches, std::int32_t id, std::string_view name) {
  XmlNode first;
  for (const XmlNode pivotCache : pivotCaches) {
    const XmlNode field = FindCacheField(pivotCache, name);
    // A cache with the right id but without the field does not end the search. The first field of
    // that name is remembered whatever its cache's id, so a wrong or absent id still gives items.
    if (field && XmlInt(FindExtension(pivotCache, "x14:pivotCacheDefinition"), "pivotCacheId") == id) {
      return field;
    }
    if (!first) first = field;
  }
  return first;
}

/// Any number of caches may show the same long texts.
void AddItem(const PageContext& page, _SLICERITEM item, std::vector<_SLICERITEM>& items) {
  // Counted before the item is stored. A caption of 100 characters adds 200 bytes to the size of
  // the struct.
  page.package.Keep(sizeof item + item.caption.size() * sizeof(char16_t));
  items.push_back(std::move(item));
}

std::vector<_SLICERITEM> GetPivotItems(const PageContext& page, XmlNode list, XmlNode field) {
  // A grouped field shows its groups, so `x` then counts among the group's items and not among the
  // shared ones.
  const XmlNode group = XmlChild(field, "fieldGroup", "groupItems");
  const std::vector<XmlNode> values = ChildrenOf(group ? group : XmlChild(field, "sharedItems"));
  // An item counts once, so that a list cannot multiply one long caption.
  std::unordered_set<std::int32_t> seen;
  std::vector<_SLICERITEM> items;
  for (const XmlNode item : XmlChildren(list, "i")) {
    const std::int32_t atom = XmlInt(item, "x");
    const std::string_view caption = XmlAttribute(NodeAt(values, atom), "v");
    // An index out of range and a value without text both end up as an empty caption here, which
    // keeps the promise that an item's caption is never empty.
    if (caption.empty() || !seen.insert(atom).second) continue;
    AddItem(page, {UnescapeText(caption), XmlBool(item, "s"), XmlBool(item, "nd")}, items);
  }
  return items;
}

std::u16string GetCaption(const Xlsx& workbook, const MyWorksheet& sheet, const MyXlsxObject& cell) {
  if (cell.IsNumeric()) {
    // Numbers are compared as they are shown: under the format 0.00, 1.001 and 1.004 both read
    // "1.00" and make one item.
    return GetCellFormatString(workbook.styles, sheet, cell).Format(cell.value, workbook.dateSystem);
  }
  return std::u16string(
      GetCellString(cell, sheet, workbook.sharedStrings).text.substr(0, limits::kMaxUnwrappedText));
}

/// The different texts in the data rows of a table's column, from the top.
std::vector<_SLICERITEM> GetColumnItems(const PageContext& page, const MyWorksheet& sheet, const Table& table,
                                        std::int32_t columnId) {
  constexpr std::size_t kStepsPerCaption = 30;
  constexpr std::size_t kCharactersPerStep = 10;
  page.poll.Charge(table.columns.size() + table.ref.RowLast - table.ref.RowFirst);
  const auto column = std::ranges::find(table.columns, columnId, &TableColumn::id);
  if (column == table.columns.end()) return {};
  // The place in the list, not the id, tells the sheet's column. With ids 1, 4, 2 and a table that
  // starts at column 3, id 2 is at place 2 and so in column 5.
  const std::uint32_t col = table.ref.ColFirst + static_cast<std::uint32_t>(column - table.columns.begin());
  // The flags count as 0 or 1: a table over rows 0 to 9 with both a header and a totals row has
  // its data in rows 1 to 8.
  const MyCellBounds data{table.ref.RowFirst + table.hasHeaderRow, table.ref.RowLast - table.hasTotalsRow,
                          col, col};
  std::unordered_set<std::u16string> seen;
  std::vector<_SLICERITEM> items;
  sheet.cellTable.ForEachRowIn(data, [&](std::span<const MyXlsxObject> cells) {
    // The range is one column wide, so the first cell of the span is the one wanted.
    std::u16string caption = GetCaption(page.workbook, sheet, cells.front());
    // Charged before the test for duplicates, since a repeated caption costs as much to make. One
    // of 50 characters takes 30 + 5 steps.
    page.poll.Charge(kStepsPerCaption + caption.size() / kCharactersPerStep);
    // `selected` and `noData` keep their defaults, so all items of a table's slicer are drawn as
    // selected and with data.
    if (!caption.empty() && seen.insert(caption).second) AddItem(page, {std::move(caption)}, items);
  });
  return items;
}

/// The table may lie on another sheet than its slicer.
std::vector<_SLICERITEM> GetTableItems(const PageContext& page, XmlNode tableCache) {
  const std::int32_t tableId = XmlInt(tableCache, "tableId");
  for (const MyWorksheet& sheet : page.workbook.mySheets) {
    page.poll.Charge(1 + sheet.tables.size());
    const auto table = std::ranges::find(sheet.tables, tableId, &Table::id);
    // The first table with the id decides. If it lacks the column, the slicer has no items and no
    // other sheet is searched.
    if (table != sheet.tables.end()) return GetColumnItems(page, sheet, *table, XmlInt(tableCache, "column"));
  }
  return {};
}

}  // namespace

SlicerSource::SlicerSource(const PageContext& page) : m_page(page) {
  for (const XmlNode part : LoadParts(page.sheet.relationships, "slicer")) {
    for (const XmlNode slicer : XmlChildren(part, "slicer")) {
      // `emplace` keeps the first of two slicers with the same name.
      m_slicers.emplace(UnescapeText(XmlAttribute(slicer, "name")), Entry{slicer});
    }
  }
  // Without slicers on the sheet, neither the caches nor the style sheet are loaded, and the
  // formats stay at their defaults.
  if (m_slicers.empty()) return;
  const Relationships& relationships = page.workbook.workbookPart.relationships;
  for (const XmlNode cache : LoadParts(relationships, "slicerCache")) {
    // The keys are views and not copies, so the text of the documents must stay in place as long
    // as this map.
    m_caches.emplace(XmlAttribute(cache, "name"), Cache{cache});
  }
  ReadStyle(NodeAt(LoadParts(relationships, "styles"), 0));
}

Slicer SlicerSource::Find(const std::u16string& name) {
  const auto slicer = m_slicers.find(name);
  if (slicer == m_slicers.end()) return {};
  if (!slicer->second.resolved) slicer->second.resolved = Resolve(slicer->second.element);
  return *slicer->second.resolved;
}

Slicer SlicerSource::Resolve(XmlNode element) {
  const auto found = m_caches.find(XmlAttribute(element, "cache"));
  if (found == m_caches.end()) return {};
  Cache& cache = found->second;
  // The result is a span over this vector, which other slicers may share, so it must not be
  // changed once it is filled. The map keeps its entries in place.
  if (!cache.items) cache.items = GetSlicerTabularData(cache.definition);
  return {*cache.items, XmlInt(element, "columnCount", 1),
          XmlDouble(element, "rowHeight", kDefaultRowHeight)};
}

std::vector<XmlNode> SlicerSource::LoadParts(const Relationships& relationships, std::string_view type) {
  std::vector<XmlNode> roots;
  for (const Relationship& part : relationships.All()) {
    if (!EqualsNoCase(part.Type, type) || part.IsBinary()) continue;
    // Later calls can make the vector of documents grow while nodes from earlier ones are in use.
    // That relies on a moved XmlDocument leaving its tree where it is.
    roots.push_back(
        m_documents.emplace_back(m_page.package.LoadPackageXmlPart(part.path)).Top().first_child());
  }
  return roots;
}

void SlicerSource::ReadStyle(XmlNode styleSheet) {
  const Xlsx& workbook = m_page.workbook;
  const Palette palette{workbook.theme, workbook.styles.indexedColors};
  const std::vector<XmlNode> formats = ChildrenOf(FindExtension(styleSheet, "x14:dxfs"));
  const XmlNode elements =
      XmlChild(FindExtension(styleSheet, "x14:slicerStyles"), "x14:slicerStyle", "x14:slicerStyleElements");
  for (const XmlNode element : XmlChildren(elements, "x14:slicerStyleElement")) {
    // The place has to agree with GetFormat, which adds 2 for selected and 1 for no data:
    // "selectedItemWithNoData" is at 3. Elements of types not in the list are passed over.
    if (const std::optional<std::size_t> state = FindNamed(kItemStates, XmlAttribute(element, "type"))) {
      m_formats[*state] =
          ParseDxf(NodeAt(formats, XmlInt(element, "dxfId")), palette, workbook.Options.uYResolution);
    }
  }
}

std::vector<_SLICERITEM> SlicerSource::GetSlicerTabularData(XmlNode cache) {
  // A table's slicer returns before the pivot caches are loaded, which can be large and are of no
  // use to it.
  if (const XmlNode tableCache = FindExtension(cache, "x15:tableSlicerCache")) {
    return GetTableItems(m_page, tableCache);
  }
  if (!m_pivotCaches) {
    // Remembers where the new documents will begin, so that the slicer, cache and style parts
    // loaded before are left out of the byte count.
    const std::size_t first = m_documents.size();
    m_pivotCaches = LoadParts(m_page.workbook.workbookPart.relationships, "pivotCacheDefinition");
    for (const XmlDocument& part : std::span(m_documents).subspan(first)) {
      m_pivotCacheBytes += part.TextSize();
    }
  }
  constexpr std::size_t kSearchedBytesPerStep = 4;
  // Charged for each slicer cache although loading happens once, because the search for the field
  // walks the markup again. 4000 bytes cost 1000 steps.
  m_page.poll.Charge(m_pivotCacheBytes / kSearchedBytesPerStep);
  const XmlNode tabular = XmlChild(cache, "data", "tabular");
  return GetPivotItems(
      m_page, XmlChild(tabular, "items"),
      FindSourceField(*m_pivotCaches, XmlInt(tabular, "pivotCacheId"), XmlAttribute(cache, "sourceName")));
}

}  // namespace XlsxMultiplatform
