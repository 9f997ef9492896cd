// Binary formulas are tokens in postfix order; the formula engine reads texts.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "base/cell_ref.h"
#include "biff/cursor.h"

namespace XlsxMultiplatform::biff {

/// What the tokens of a workbook's formulas name by number.
struct FormulaScope {
  std::vector<std::u16string> sheetNames;
  /// The position of the sheet that each entry of the external-sheet table stands for. None for several
  /// sheets, and for a sheet of another workbook.
  std::vector<std::optional<std::size_t>> externalSheets;
  std::vector<std::u16string> definedNames;
};

/// Decodes the formulas of one workbook.
class FormulaDecoder {
 public:
  explicit FormulaDecoder(FormulaScope scope) : m_scope(std::move(scope)) {}

  /// Takes a formula off `fields` and gives its text in A1 notation, as written for the cell `base` where its
  /// references are distances. The text is whole or empty: it is empty when any token has none, such as an
  /// array constant, a structured reference or a pointer to a shared formula. Tokens that are cut off, or
  /// that lack operands, throw.
  std::u16string XlsbFormulaToText(Cursor& fields, CellKey base = {1, 1});

 private:
  FormulaScope m_scope;
  std::size_t m_charactersMade = 0;
};

}  // namespace XlsxMultiplatform::biff
