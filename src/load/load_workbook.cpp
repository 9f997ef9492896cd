#include "load/load_workbook.h"

#include "load/cell_pass.h"
#include "load/grid_builder.h"
#include "load/object_boxes.h"
#include "load/page_cutter.h"
#include "load/used_range.h"
#include "load/xml/anchor_reader.h"
#include "load/xml/sheet_reader.h"
#include "load/xml/strings_reader.h"
#include "load/xml/table_reader.h"
#include "load/xml/workbook_reader.h"
#include "style/styles_reader.h"

namespace XlsxMultiplatform {
namespace {

const Relationship& Required(const Relationship* relationship) {
  if (!relationship) throw Failure(Status::InvalidFile);
  return *relationship;
}

/// Empty when there is no relationship of that type.
XmlPart LoadPartOfType(XlsxPackage& package, const Relationships& relationships, std::string_view type) {
  const Relationship* part = relationships.FindRelationshipByType(type);
  if (!part) return {};
  return {package.LoadPackageXmlPart(part->path), ReadRelationships(package, part->path)};
}

WorkbookContent ReadWorkbookPart(XlsxPackage& package, Xlsx& workbook) {
  const Relationships roots = ReadRelationships(package, "");
  const Relationship& part = Required(roots.FindRelationshipByType("officeDocument"));
  workbook.workbookPart = {package.LoadPackageXmlPart(part.path), ReadRelationships(package, part.path)};
  return ReadWorkbookXml(XmlChild(workbook.workbookPart.document.Top(), "workbook"));
}

Theme ReadTheme(const LoadContext& context) {
  const XmlPart part = LoadPartOfType(context.package, context.workbook.workbookPart.relationships, "theme");
  return ParseTheme(XmlChild(part.document.Top(), "a:theme", "a:themeElements"));
}

XlsxStyles ReadStyles(const LoadContext& context) {
  const Xlsx& workbook = context.workbook;
  const XmlPart part = LoadPartOfType(context.package, workbook.workbookPart.relationships, "styles");
  return ParseStylesXml(XmlChild(part.document.Top(), "styleSheet"), workbook.theme,
                        workbook.Options.uYResolution);
}

SharedStringTable ReadSharedStrings(const LoadContext& context) {
  const Relationship* part =
      context.workbook.workbookPart.relationships.FindRelationshipByType("sharedStrings");
  return part ? ParseSharedStrings(context, part->path) : SharedStringTable();
}

const Relationship& PartOf(const Xlsx& workbook, const SheetEntry& entry) {
  return Required(workbook.workbookPart.relationships.FindRelationshipById(entry.relationshipId));
}

std::vector<PivotTable> ReadPivotTables(XlsxPackage& package, const Relationships& relationships) {
  std::vector<PivotTable> tables;
  for (const Relationship& part : relationships.All()) {
    if (part.Type != "pivotTable") continue;
    const XmlDocument document = package.LoadPackageXmlPart(part.path);
    auto table = ParsePivotTableDefinition(XmlChild(document.Top(), "pivotTableDefinition"));
    if (table) tables.push_back(std::move(*table));
  }
  return tables;
}

/// A sheet with what it keeps in other parts than its own.
MyWorksheet BindWorksheet(const LoadContext& context, const SheetEntry& entry, std::size_t position) {
  MyWorksheet sheet{.sheetName = entry.name, .position = position};
  sheet.relationships = ReadRelationships(context.package, PartOf(context.workbook, entry).path);
  sheet.drawing = LoadPartOfType(context.package, sheet.relationships, "drawing");
  sheet.vmlDrawing = LoadPartOfType(context.package, sheet.relationships, "vmlDrawing");
  sheet.pivotTables = ReadPivotTables(context.package, sheet.relationships);
  sheet.anchors = ReadDrawingAnchors(XmlChild(sheet.drawing.document.Top(), "xdr:wsDr"));
  return sheet;
}

std::vector<MyWorksheet> BindShownSheets(const LoadContext& context, std::span<const SheetEntry> entries) {
  std::vector<MyWorksheet> sheets;
  for (std::size_t position = 0; position < entries.size(); ++position) {
    if (!entries[position].isVisible && !context.workbook.Options.showHiddenSheets) continue;
    sheets.push_back(BindWorksheet(context, entries[position], position));
    context.poll.CheckTimeout();
  }
  if (sheets.empty()) throw Failure(Status::InvalidFile);
  return sheets;
}

/// Reads the sheet's own part and lays out its cells and grid, unscaled.
SheetContent ReadWorksheet(const LoadContext& context, const Relationship& part, const PrintAreas& printAreas,
                           MyWorksheet& sheet) {
  const XlsxOptions& options = context.workbook.Options;
  SheetContent content = ReadSheetXml(context, part.path, sheet);
  GetSheetsDefAttribs(context.workbook.styles, content, sheet);
  sheet.grid = InitWorksheetGrid(context, content);
  SetSheetRange(context, printAreas.GetPrintAreaRef(sheet), content, sheet);
  FitGridToUsedRange(options, sheet);

  const double area = sheet.grid.columns.Total() * sheet.grid.rows.Total();
  if (!options.IsPaged() && area >= limits::kMaxUnpagedSheetArea) throw Failure(Status::NoMemory);
  return content;
}

/// Numbers the pages of one sheet after another.
class PageCounter {
 public:
  void Add(MyWorksheet& sheet) {
    sheet.nFirstPage = Total() + 1;
    m_pages += sheet.pages.Count();
    m_strips += sheet.pages.columns.size() + sheet.pages.rows.size();
    if (m_pages > limits::kMaxPages || m_strips > limits::kMaxPageStrips) throw Failure(Status::NoMemory);
  }

  std::int32_t Total() const { return static_cast<std::int32_t>(m_pages); }

 private:
  std::int64_t m_pages = 0;
  std::size_t m_strips = 0;
};

}  // namespace

Xlsx ParseWorkbook(XlsxPackage& package, const XlsxOptions& options, Engine& utilEngine,
                   const AbortPoll& poll) {
  Xlsx workbook{.Options = options, .entries = package.GetEntryList()};
  StepBudget formatBudget(limits::kFormatStepAllowance, poll);
  const LoadContext context{package, workbook, utilEngine, poll, formatBudget};
  poll.CheckTimeout();

  const WorkbookContent book = ReadWorkbookPart(package, workbook);
  workbook.dateSystem = book.dateSystem;
  workbook.theme = ReadTheme(context);
  workbook.styles = ReadStyles(context);
  workbook.sharedStrings = ReadSharedStrings(context);
  workbook.mySheets = BindShownSheets(context, book.sheets);

  const PrintAreas printAreas(book.definedNames);
  FormulaEvaluator evaluator(workbook, book.definedNames, poll);
  PageCounter pages;
  for (MyWorksheet& sheet : workbook.mySheets) {
    const SheetContent content =
        ReadWorksheet(context, PartOf(workbook, book.sheets[sheet.position]), printAreas, sheet);
    FillCellProperties(context, content, evaluator, sheet);
    SetSheetBounds(options, sheet);
    PlaceObjects(options, sheet);
    pages.Add(sheet);
    poll.CheckTimeout();
  }
  workbook.totalPageCount = pages.Total();
  return workbook;
}

}  // namespace XlsxMultiplatform
