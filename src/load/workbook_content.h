#pragma once

#include <optional>
#include <string>
#include <vector>

#include "biff/formula_decoder.h"
#include "format/date_time.h"
#include "model/formula_source.h"

namespace XlsxMultiplatform {

struct SheetEntry {
  std::u16string name;
  std::string relationshipId;
  bool isVisible = true;
};

/// What either reader finds in a workbook part.
struct WorkbookContent {
  std::vector<SheetEntry> sheets;
  std::vector<DefinedName> definedNames;
  DateSystem dateSystem = DateSystem::From1900;
  std::optional<biff::FormulaDecoder> formulaDecoder;  ///< of a binary workbook
};

}  // namespace XlsxMultiplatform
