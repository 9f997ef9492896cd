// Holds the engine to its rule on real workbooks: with every formula marked, each result is the value that
// the file caches or "not computed". It runs when ZFX_CORPUS names a folder of workbooks.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/name_table.h"
#include "formula/recalculation.h"
#include "formula/shown.h"
#include "load/xml/workbook_reader.h"
#include "support/loaded_workbook.h"

namespace XlsxMultiplatform::testing {
namespace {

/// Workbooks whose cache is itself wrong, and how.
constexpr Named<std::string_view> kStaleWorkbooks[] = {
    {"phpss-ConditionalFormattingConditions.xlsx", "it caches errors as texts"},
    {"umya-libre.xlsm", "it caches a boolean as a number"},
};

// One object gathers the totals of the whole run and is passed down by reference, so whoever needs
// the share of one workbook has to note the counts before it.
struct Counts {
  int equal = 0;
  int notComputed = 0;
  int changing = 0;
  std::vector<std::string> different;
};

/// A copy of a workbook in which no formula is marked, so that loading it leaves every cached value alone.
std::string WithoutMarks(const std::filesystem::path& path) {
  std::ifstream stream(path, std::ios::binary);
  const File file = MakeFile(std::string(std::istreambuf_iterator<char>(stream), {}));
  XlsxPackage package(file, {});
  ZipEntries entries;
  for (const PackageEntry& entry : package.GetEntryList()->Entries()) {
    // Only the textual parts are copied, since the check needs no pictures or other binary parts.
    if (!entry.name.ends_with(".xml") && !entry.name.ends_with(".rels") && !entry.name.ends_with(".vml")) {
      continue;
    }
    std::string& text = entries.emplace_back(entry.name, package.ExtractPackageText(entry.name)).second;
    // Turns the attribute ca into an unknown one named no. Both names have two letters, so the
    // text keeps its length and the search can go on from the same position.
    for (std::size_t at = 0; (at = text.find(" ca=", at)) != std::string::npos;) text.replace(at, 3, " no");
  }
  return MakeZip(entries);
}

/// The formulas that have a cached value, each shared one with its master's text. Array formulas, which are
/// never recalculated, are left out.
SheetFormulas ReadAllFormulas(XmlNode sheetData, const MyWorksheet& sheet) {
  SheetFormulas formulas;
  for (const XmlNode row : XmlChildren(sheetData, "row")) {
    for (const XmlNode element : XmlChildren(row, "c")) {
      const XmlNode formula = XmlChild(element, "f");
      if (!formula || XmlAttribute(formula, "t") == "array") continue;
      CellFormula source{GetCellBounds(XmlAttribute(element, "r")).First(), ToUtf16(XmlContent(formula))};
      if (XmlAttribute(formula, "t") == "shared") {
        // The first cell with an index becomes the master, since try_emplace keeps an existing
        // entry, and later cells take over its text. This comes before the test for a cached
        // value, so that a master without one still serves its followers.
        source.sharedIndex = XmlInt(formula, "si");
        source.text =
            formulas.shared.try_emplace(*source.sharedIndex, SharedFormula{source.text, source.cell})
                .first->second.text;
      }
      const MyXlsxObject* cell = sheet.cellTable.FindCell(source.cell);
      // Without a cached value there is nothing to compare with. The rest counts as marked,
      // whatever the file says, so that the recalculation covers it.
      if (cell && !cell->IsEmpty()) formulas.marked.push_back(std::move(source));
    }
  }
  return formulas;
}

// Looks for the call anywhere in the text. Such a formula gives another value at each calculation,
// so its cached value cannot be met.
bool IsVolatile(const CellFormula& source) {
  return std::ranges::any_of(std::array{u"NOW(", u"TODAY(", u"RAND("}, [&](const char16_t* call) {
    return source.text.find(call) != std::u16string::npos;
  });
}

/// Some writers cache no more than 15 digits, and the error of their inputs adds up.
bool Agree(const ExcelValue& fresh, const ExcelValue& cached) {
  // Type and text must match exactly, and the tolerance is relative: a cached 200 allows an error
  // of 2e-10, while a cached 0 demands exactly 0.
  return fresh.type == cached.type && fresh.text == cached.text &&
         std::abs(fresh.number - cached.number) <= 1e-12 * std::abs(cached.number);
}

// Recalculates the sheet in place and sorts its formulas into the counts. The formulas come by
// value because the volatile ones are erased from the list first.
void CheckSheet(MyWorksheet& sheet, SheetFormulas formulas, const Xlsx& workbook, FormulaEvaluator& evaluator,
                Counts& counts) {
  counts.changing += static_cast<int>(std::erase_if(formulas.marked, IsVolatile));
  // The copy has to be taken before the recalculation, which overwrites the values in the sheet.
  const CellTable cachedCells = sheet.cellTable;
  RecalculateSheetFormulas(sheet, formulas, evaluator);
  for (const CellFormula& source : formulas.marked) {
    const auto valueIn = [&](const CellTable& cells) {
      return StoredValue(*cells.FindCell(source.cell), sheet, workbook.sharedStrings);
    };
    const ExcelValue fresh = valueIn(sheet.cellTable);
    const ExcelValue cached = valueIn(cachedCells);
    // A shared text is written for its master's cell, and its relative references count from
    // there.
    const CellKey origin = source.sharedIndex ? formulas.shared.at(*source.sharedIndex).origin : source.cell;
    // A formula that cannot be computed keeps its cached value and so agrees as well. Only the
    // second evaluation below tells it from one that was computed to the same value.
    if (!Agree(fresh, cached)) {
      counts.different.push_back(fmt::format("{}!{} gives {}, not {}", ToUtf8(sheet.sheetName),
                                             ToUtf8(MakeCellRefText({source.cell.col, source.cell.row})),
                                             Shown(fresh), Shown(cached)));
    } else if (evaluator.EvaluateTokens(CompiledFormula(source.text), sheet, source.cell, origin).type ==
               ValueType::NotComputed) {
      ++counts.notComputed;
    } else {
      ++counts.equal;
    }
  }
}

void CheckWorkbook(const std::filesystem::path& path, Counts& counts) {
  // Hidden sheets are loaded too, so that their formulas are checked like the others.
  LoadedWorkbook loaded(WithoutMarks(path), {.uFlags = PageLayout::Paged, .showHiddenSheets = true});
  const XmlPart& part = loaded.workbook.workbookPart;
  const WorkbookContent book = ReadWorkbookXml(XmlChild(part.document.Top(), "workbook"));
  FormulaEvaluator evaluator(loaded.workbook, book.definedNames, {});
  for (MyWorksheet& sheet : loaded.workbook.mySheets) {
    // The loaded sheet no longer offers its formulas as XML, so its part is read again. The
    // position of the sheet leads to its entry in the workbook part, whose relationship id leads
    // to the path.
    const XmlDocument document = loaded.package.LoadPackageXmlPart(
        part.relationships.FindRelationshipById(book.sheets[sheet.position].relationshipId)->path);
    CheckSheet(sheet, ReadAllFormulas(XmlChild(document.Top(), "worksheet", "sheetData"), sheet),
               loaded.workbook, evaluator, counts);
  }
}

TEST(Corpus, RecalculatesToTheCachedValuesOrNotAtAll) {
  const char* folder = std::getenv("ZFX_CORPUS");
  if (!folder) GTEST_SKIP() << "ZFX_CORPUS is not set";
  Counts counts;
  for (const std::filesystem::path& path : std::filesystem::recursive_directory_iterator(folder)) {
    if (path.extension() != ".xlsx" && path.extension() != ".xlsm") continue;
    // Differences from this index on belong to the current workbook.
    const std::size_t knownCount = counts.different.size();
    // A workbook that does not load is reported without failing the test, and the differences
    // found before the failure still count below.
    try {
      CheckWorkbook(path, counts);
    } catch (const Failure& failure) {
      fmt::print("{}: does not load ({})\n", path.string(), static_cast<int>(failure.GetStatus()));
    }
    // The lookup goes by file name alone, in whatever folder the workbook lies. A difference in a
    // workbook without an entry fails the test.
    const auto reason = FindNamed(kStaleWorkbooks, path.filename().string());
    for (const std::string& difference : std::span(counts.different).subspan(knownCount)) {
      fmt::print("{}: {}: {}\n", path.string(), difference, reason.value_or("WRONG"));
      EXPECT_TRUE(reason);
    }
  }
  fmt::print("{} as cached, {} not computed, {} different; {} depend on the clock or on chance\n",
             counts.equal, counts.notComputed, counts.different.size(), counts.changing);
  // Keeps the test from passing on an empty folder, or when the evaluator refuses everything.
  EXPECT_GT(counts.equal, 0);
}

}  // namespace
}  // namespace XlsxMultiplatform::testing
