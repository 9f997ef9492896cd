/*
 * Files definitions under sheet position and name, and compiles each when it is first asked for.
 * Keys and texts are views into the caller's names.
 */
#include "formula/defined_names.h"

namespace XlsxMultiplatform::formula {
namespace {

DefinedNames::Meaning Compile(std::u16string_view text, WorkBudget& budget) {
  // Tried first, because a CompiledFormula accepts any text and would leave no sign of failure.
  if (auto ref = TableRef::Parse(text)) return std::move(*ref);
  return CompiledFormula(text, budget);
}

}  // namespace

DefinedNames::DefinedNames(std::span<const DefinedName> names) {
  for (const DefinedName& name : names) {
    // `try_emplace` leaves an existing entry alone, so the first definition wins.
    m_definitions.try_emplace({name.sheetPosition, name.name}, Definition{name.text});
  }
}

const DefinedNames::Meaning* DefinedNames::FindCompiledName(std::u16string_view name,
                                                            std::size_t sheetPosition, WorkBudget& budget) {
  auto found = m_definitions.find({sheetPosition, name});
  if (found == m_definitions.end()) found = m_definitions.find({std::nullopt, name});
  if (found == m_definitions.end()) return nullptr;
  Definition& definition = found->second;
  if (!definition.meaning) definition.meaning = Compile(definition.text, budget);
  return &*definition.meaning;
}

}  // namespace XlsxMultiplatform::formula
