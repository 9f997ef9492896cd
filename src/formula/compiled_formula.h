#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "formula/segments.h"
#include "formula/work_budget.h"

namespace XlsxMultiplatform {

/// A formula, scanned once and kept in postfix order. It belongs to no cell, sheet or workbook.
class CompiledFormula {
 public:
  /// `text` is in A1 notation, without the "=". One that is not understood, or that calls a function which
  /// the engine does not compute, becomes the constant "not computed".
  explicit CompiledFormula(std::u16string_view text);

  /// For one that is kept for many uses. It is also "not computed" when the budget has no room for it.
  CompiledFormula(std::u16string_view text, formula::WorkBudget& budget)
      : CompiledFormula(Kept(budget.MakeRoomFor(text.size()) ? text : u"")) {}

  /// The same as compiling `text`, in no more memory than the segments need.
  static CompiledFormula Kept(std::u16string_view text);

  /// They always reduce to exactly one value.
  std::span<const formula::ArgSegment> Segments() const { return m_segments; }

 private:
  std::vector<formula::ArgSegment> m_segments;
};

}  // namespace XlsxMultiplatform
