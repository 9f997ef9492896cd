/*
 * Drives the whole load, from the package to a workbook whose sheets are laid out and cut into
 * pages. The workbook part comes first, then the theme, styles and shared strings, and then the
 * shown sheets are bound to their drawings and pivot tables. After that each sheet goes alone
 * through reading, the cell pass, placing of objects and paging. XML and binary parts take
 * separate readers but yield the same types, so the later steps need not know the format. The
 * steps share one LoadContext, which sees the workbook as it fills.
 */
#include "load/load_workbook.h"

#include "draw/scopes.h"
#include "load/binary/kept_records.h"
#include "load/binary/sheet_reader.h"
#include "load/binary/strings_reader.h"
#include "load/binary/styles_reader.h"
#include "load/binary/table_reader.h"
#include "load/binary/workbook_reader.h"
#include "load/cell_pass.h"
#include "load/grid_builder.h"
#include "load/object_boxes.h"
#include "load/page_cutter.h"
#include "load/page_keeper.h"
#include "load/used_range.h"
#include "load/xml/anchor_reader.h"
#include "load/xml/legacy_reader.h"
#include "load/xml/sheet_reader.h"
#include "load/xml/strings_reader.h"
#include "load/xml/table_reader.h"
#include "load/xml/workbook_reader.h"
#include "style/styles_reader.h"

namespace XlsxMultiplatform {
namespace {

// For parts that a load cannot do without: a missing one ends it with InvalidFile.
const Relationship& Required(const Relationship* relationship) {
  if (!relationship) throw Failure(Status::InvalidFile);
  return *relationship;
}

/// What `read` makes of the records of a binary part. It counts what it keeps of them itself.
template <typename Reader>
auto StreamXlsbPart(XlsxPackage& package, const Relationship& part, Reader read) {
  // These bytes are freed on return, so the result of `read` must not point into them.
  const std::vector<std::uint8_t> bytes = package.ExtractPackagePart(part.path);
  return read(biff::XlsbRecordList(bytes));
}

/// The same for a part that is kept whole.
template <typename Reader>
auto ReadXlsbPart(XlsxPackage& package, const Relationship& part, Reader read) {
  return StreamXlsbPart(package, part, [&](auto records) { return read(KeepRecords(package, records)); });
}

/// Empty when there is no relationship of that type.
XmlPart LoadPartOfType(XlsxPackage& package, const Relationships& relationships, std::string_view type) {
  const Relationship* part = relationships.FindRelationshipByType(type);
  if (!part) return {};
  return {package.LoadPackageXmlPart(part->path), ReadRelationships(package, part->path)};
}

// Leaves the workbook's relationships in place, through which the theme, styles, strings and
// sheets are found later. A binary workbook leaves the document empty and sets the format instead.
WorkbookContent ReadWorkbookPart(XlsxPackage& package, Xlsx& workbook) {
  const Relationships roots = ReadRelationships(package, "");
  const Relationship& part = Required(roots.FindRelationshipByType("officeDocument"));
  workbook.workbookPart.relationships = ReadRelationships(package, part.path);
  if (part.IsBinary()) {
    workbook.format = FileFormat::Xlsb;
    return ReadXlsbPart(package, part, ReadXlsbWorkbook);
  }
  workbook.workbookPart.document = package.LoadPackageXmlPart(part.path);
  return ReadWorkbookXml(XmlChild(workbook.workbookPart.document.Top(), "workbook"));
}

Theme ReadTheme(const LoadContext& context) {
  const XmlPart part = LoadPartOfType(context.package, context.workbook.workbookPart.relationships, "theme");
  return ParseTheme(XmlChild(part.document.Top(), "a:theme", "a:themeElements"));
}

XlsxStyles ReadStyles(const LoadContext& context) {
  const Xlsx& workbook = context.workbook;
  const double dpi = workbook.Options.uYResolution;
  const Relationship* part = workbook.workbookPart.relationships.FindRelationshipByType("styles");
  // The part itself tells whether it is binary, not the workbook's format. Either reader is handed
  // the theme, which must therefore be loaded by now.
  if (part && part->IsBinary()) {
    return ReadXlsbPart(context.package, *part, [&](auto records) {
      return ReadXlsbStyles(records, workbook.theme, dpi, context.poll);
    });
  }
  // Without a styles part an empty document goes through the same parser, so there is no separate
  // path for default styles.
  const XmlDocument document = part ? context.package.LoadPackageXmlPart(part->path) : XmlDocument();
  return ParseStylesXml(XmlChild(document.Top(), "styleSheet"), workbook.theme, dpi, context.poll);
}

SharedStringTable ReadSharedStrings(const LoadContext& context) {
  const Relationship* part =
      context.workbook.workbookPart.relationships.FindRelationshipByType("sharedStrings");
  if (!part) return {};
  if (!part->IsBinary()) return ParseSharedStrings(context, part->path);
  // Streamed rather than kept whole: the reader gets the context and counts the strings it stores.
  return StreamXlsbPart(context.package, *part,
                        [&](auto records) { return ReadXlsbSharedStrings(context, records); });
}

/// Null when the entry's relationship id is empty or names no relationship of the workbook.
const Relationship* FindPartOf(const Xlsx& workbook, const SheetEntry& entry) {
  return workbook.workbookPart.relationships.FindRelationshipById(entry.relationshipId);
}

// For entries that IsShown has let through, whose part is therefore known to exist. For others it
// throws, where FindPartOf gives null.
const Relationship& PartOf(const Xlsx& workbook, const SheetEntry& entry) {
  return Required(FindPartOf(workbook, entry));
}

std::optional<PivotTable> ReadPivotTable(XlsxPackage& package, const Relationship& part) {
  if (part.IsBinary()) return ReadXlsbPart(package, part, ReadXlsbPivotTableDefinition);
  const XmlDocument document = package.LoadPackageXmlPart(part.path);
  return ParsePivotTableDefinition(XmlChild(document.Top(), "pivotTableDefinition"));
}

std::vector<PivotTable> ReadPivotTables(XlsxPackage& package, const Relationships& relationships) {
  std::vector<PivotTable> tables;
  for (const Relationship& part : relationships.All()) {
    if (part.Type != "pivotTable") continue;
    // A pivot table whose reader gives nothing, such as a binary one without a location, is passed
    // over and the rest are still read.
    if (auto table = ReadPivotTable(package, part)) tables.push_back(std::move(*table));
  }
  return tables;
}

/// A sheet with what it keeps in other parts than its own.
MyWorksheet BindWorksheet(const LoadContext& context, const SheetEntry& entry, std::size_t position) {
  // The memory is counted before the sheet is built, so each sheet that the file lists and shows
  // adds to the package's total.
  context.package.Keep(sizeof(MyWorksheet));
  MyWorksheet sheet{.sheetName = entry.name, .position = position};
  sheet.relationships = ReadRelationships(context.package, PartOf(context.workbook, entry).path);
  sheet.drawing = LoadPartOfType(context.package, sheet.relationships, "drawing");
  sheet.vmlDrawing = LoadVmlDrawing(context.package, sheet.relationships);
  sheet.pivotTables = ReadPivotTables(context.package, sheet.relationships);
  sheet.anchors = ReadDrawingAnchors(XmlChild(sheet.drawing.document.Top(), "xdr:wsDr"));
  // Needs the anchors of the drawing, so it comes after they are read; it works on that same list.
  BindLegacyObjects(XmlChild(sheet.vmlDrawing.document.Top(), "xml"), sheet.anchors);
  return sheet;
}

bool IsShown(const LoadContext& context, const SheetEntry& entry) {
  const bool isVisible = entry.isVisible || context.workbook.Options.showHiddenSheets;
  return isVisible && FindPartOf(context.workbook, entry);
}

/// A sheet that names no part is left out as a hidden one is: the others can still be drawn.
std::vector<MyWorksheet> BindShownSheets(const LoadContext& context, std::span<const SheetEntry> entries) {
  std::vector<MyWorksheet> sheets;
  // The position counts hidden entries too, since ReadSheetPart uses it as an index into the full
  // list. Of three sheets with the second hidden, the third is second in the result but keeps
  // position 2.
  for (std::size_t position = 0; position < entries.size(); ++position) {
    if (!IsShown(context, entries[position])) continue;
    sheets.push_back(BindWorksheet(context, entries[position], position));
    context.poll.CheckTimeout();
  }
  // Reached also when the file has sheets but each is hidden or names no part.
  if (sheets.empty()) throw Failure(Status::InvalidFile);
  return sheets;
}

SheetContent ReadSheetPart(const LoadContext& context, WorkbookContent& book, MyWorksheet& sheet) {
  const Relationship& part = PartOf(context.workbook, book.sheets[sheet.position]);
  // ReadXlsbWorkbook makes a decoder in any case, even for a workbook without names, so its
  // presence marks a workbook whose sheets are read as records.
  if (!book.formulaDecoder) return ReadSheetXml(context, part.path, sheet);
  return StreamXlsbPart(context.package, part, [&, &decoder = *book.formulaDecoder](auto records) {
    return ReadXlsbSheet(context, records, decoder, sheet);
  });
}

/// Reads the sheet's own part and lays out its cells and grid, unscaled.
SheetContent ReadWorksheet(const LoadContext& context, WorkbookContent& book, const PrintAreas& printAreas,
                           MyWorksheet& sheet) {
  // Each step feeds the next: the default width must be settled before the grid is laid out, the
  // used range is found on the full grid, and only then may the grid be cut to that range.
  SheetContent content = ReadSheetPart(context, book, sheet);
  GetSheetsDefAttribs(context.workbook.styles, content, sheet);
  sheet.grid = InitWorksheetGrid(context, content);
  SetSheetRange(context, printAreas.GetPrintAreaRef(sheet), content, sheet);
  FitGridToUsedRange(context.workbook.Options, sheet);
  return content;
}

/// Numbers the pages of one sheet after another.
class PageCounter {
 public:
  // The first page is set before the sheet's own pages are added: sheets of 3 and 2 pages start at
  // 1 and 4, and the total is 5. Strips are the page columns and page rows, so a sheet cut into 2
  // by 3 adds 5 of them. The limits hold for the workbook as a whole, not for one sheet.
  void Add(MyWorksheet& sheet) {
    sheet.nFirstPage = Total() + 1;
    m_pages += sheet.pages.Count();
    m_strips += sheet.pages.columns.size() + sheet.pages.rows.size();
    if (m_pages > limits::kMaxPages || m_strips > limits::kMaxPageStrips) throw Failure(Status::NoMemory);
  }

  // The narrowing relies on kMaxPages fitting into 32 bits, as Add throws once the count is above
  // it.
  std::int32_t Total() const { return static_cast<std::int32_t>(m_pages); }

 private:
  std::int64_t m_pages = 0;
  std::size_t m_strips = 0;
};

}  // namespace

Xlsx ParseWorkbook(XlsxPackage& package, const XlsxOptions& options, Engine& utilEngine,
                   const AbortPoll& poll, const AnchorInk& ink) {
  Xlsx workbook{.Options = options, .entries = package.GetEntryList()};
  const MeterScope measuring(utilEngine, poll);
  // One budget for the whole workbook, so what the first sheets spend on formats is no longer
  // there for later ones.
  StepBudget formatBudget(limits::kFormatStepAllowance, poll);
  // Holds the workbook by reference, so a step sees just what has been assigned before it runs.
  // That fixes the order below: the relationships before the parts found through them, the theme
  // before the styles.
  const LoadContext context{package, workbook, utilEngine, poll, formatBudget, ink};
  poll.CheckTimeout();

  WorkbookContent book = ReadWorkbookPart(package, workbook);
  workbook.dateSystem = book.dateSystem;
  workbook.theme = ReadTheme(context);
  workbook.styles = ReadStyles(context);
  workbook.sharedStrings = ReadSharedStrings(context);
  workbook.mySheets = BindShownSheets(context, book.sheets);

  const PrintAreas printAreas(book.definedNames);
  // Made after the sheets are bound and shared by them, with the defined names of the whole
  // workbook.
  FormulaEvaluator evaluator(workbook, book.definedNames, poll);
  PageCounter pages;
  for (MyWorksheet& sheet : workbook.mySheets) {
    // What was read besides the sheet itself lives for one turn of the loop, so the contents of
    // two sheets are not held at once.
    const SheetContent content = ReadWorksheet(context, book, printAreas, sheet);
    FillCellProperties(context, content, evaluator, sheet);
    // Bounds and objects come after the cell pass, which still grows rows and scales the grid;
    // positions taken earlier would be out of date.
    SetSheetBounds(options, sheet);
    PlaceObjects(options, sheet);
    KeepDrawnPages(context, sheet);
    // Counts the pages as they stand in the sheet now, so it must follow the steps that cut and
    // keep them.
    pages.Add(sheet);
    poll.CheckTimeout();
  }
  workbook.totalPageCount = pages.Total();
  // Read last, so that it takes in what the sheets have added.
  workbook.keptBytes = package.KeptBytes();
  return workbook;
}

}  // namespace XlsxMultiplatform
