// The input is the tokens of a binary formula. Its text goes on to the formula engine's scanner.
#include "biff/formula_decoder.h"
#include "common/input.h"
#include "formula/compiled_formula.h"
#include "support/record_writer.h"

using namespace XlsxMultiplatform;
using namespace XlsxMultiplatform::testing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kMissingSheet = 7;
  biff::FormulaDecoder decoder({.sheetNames = {u"Sheet1", u"it's", u""},
                                .externalSheets = {0, 1, 2, kMissingSheet, std::nullopt},
                                .definedNames = {u"one", u"_xlfn.IFERROR", u""}});
  const std::string formula = Formula(std::string(fuzz::TextOf(data, size)));
  for (const CellKey base : {CellKey{1, 1}, CellKey{limits::kMaxRow, limits::kMaxColumn}}) {
    biff::Cursor fields(ViewOf(formula));
    PassOverFailure([&] { CompiledFormula(decoder.XlsbFormulaToText(fields, base)); });
  }
  return 0;
}
