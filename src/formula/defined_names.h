#pragma once

#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <variant>

#include "formula/compiled_formula.h"
#include "formula/references.h"
#include "model/formula_source.h"

namespace XlsxMultiplatform::formula {

/// The defined names of a workbook, each compiled at its first use. Of two definitions of a name for the same
/// sheet, the first counts.
class DefinedNames {
 public:
  using Meaning = std::variant<CompiledFormula, TableRef>;

  /// `names` must outlive it.
  explicit DefinedNames(std::span<const DefinedName> names);

  /// The sheet's own name of that spelling, else the workbook's, else null. It stays valid.
  const Meaning* FindCompiledName(std::u16string_view name, std::size_t sheetPosition, WorkBudget& budget);

 private:
  using Key = std::pair<std::optional<std::size_t>, std::u16string_view>;

  struct Definition {
    std::u16string_view text;
    std::optional<Meaning> meaning;
  };

  std::map<Key, Definition> m_definitions;
};

}  // namespace XlsxMultiplatform::formula
