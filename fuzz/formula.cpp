// The input is formulas, one to a line. The first three stand in A1, A2 and A3, and are also the defined
// names "one", "two" and "three"; B1 to B3 share them. Each of the three, compiled for its shape in one cell,
// must give another cell what it gives when it is compiled there.
#include "base/text.h"
#include "common/input.h"
#include "formula/recalculation.h"
#include "support/loaded_workbook.h"

#include <sstream>
#include <utility>

using namespace XlsxMultiplatform;
using namespace XlsxMultiplatform::testing;

namespace {

/// Column C and D hold a cell of each kind.
constexpr std::string_view kCells = R"(<sheetData>
  <row r="1"><c r="A1"><v>1</v></c><c r="B1"><v>-2.5</v></c><c r="C1" t="s"><v>0</v></c>
    <c r="D1" t="str"><f>""</f><v></v></c></row>
  <row r="2"><c r="A2"><v>45000</v></c><c r="B2"><v>0</v></c><c r="C2" t="e"><v>#N/A</v></c>
    <c r="D2"><f>1+1</f></c></row>
  <row r="3"><c r="A3"><v>1e308</v></c><c r="B3" t="str"><v>5</v></c><c r="C3" t="b"><v>1</v></c></row>
</sheetData>)";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const LoadedWorkbook kLoaded(WorkbookBuilder().Sheet(kCells).SharedStrings("<si><t>abc</t></si>"));

  std::istringstream lines{std::string(fuzz::TextOf(data, size))};
  std::vector<DefinedName> names;
  SheetFormulas formulas;
  std::uint32_t row = 0;
  for (const char16_t* name : {u"one", u"two", u"three"}) {
    std::string line;
    std::getline(lines, line);
    const std::u16string text = ToUtf16(line);
    names.push_back({name, text});
    formulas.marked.push_back({{++row, 1}, text});
    formulas.shared[row] = {text, {row, 1}};
    formulas.marked.push_back({.cell = {row, 2}, .sharedIndex = row});
  }

  const MyWorksheet& stored = kLoaded.Sheet();
  MyWorksheet sheet{.sheetName = stored.sheetName,
                    .cellTable = stored.cellTable,
                    .emptyFormulaCells = stored.emptyFormulaCells,
                    .strings = stored.strings};
  FormulaEvaluator evaluator(kLoaded.workbook, names, {});
  RecalculateSheetFormulas(sheet, formulas, evaluator);

  // A formula compiled for the shape that it has in one cell gives another cell what compiling it there
  // gives. Each side has an engine of its own, so that both have the same budget; the clock and chance are
  // left out.
  const std::string_view input = fuzz::TextOf(data, size);
  for (const std::string_view call : {"RAND", "NOW", "TODAY"}) {
    if (input.find(call) != std::string_view::npos) return 0;
  }
  const std::pair<CellKey, CellKey> placements[] = {{{1, 1}, {2, 3}}, {{3, 2}, {1, 1}}};
  for (const DefinedName& name : names) {
    for (const auto& [first, second] : placements) {
      FormulaEvaluator shapes(kLoaded.workbook, names, {});
      shapes.FindShape(name.text, first);
      const auto* shape = shapes.FindShape(name.text, second);
      FormulaEvaluator alone(kLoaded.workbook, names, {});
      if (shape && !(shapes.EvaluateTokens(shape->formula, sheet, second, shape->origin) ==
                     alone.EvaluateTokens(CompiledFormula(name.text), sheet, second, second))) {
        __builtin_trap();
      }
    }
  }
  return 0;
}
