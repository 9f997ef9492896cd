// The conditional formats of a sheet as either reader finds them.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "base/cell_ref.h"
#include "model/rule_graphics.h"
#include "style/formats.h"

namespace XlsxMultiplatform {

/// How a rule is decided.
enum class CfRuleType {
  Unknown,  ///< never matches
  CellIs,
  ContainsText,
  NotContainsText,
  ContainsBlanks,
  NotContainsBlanks,
  Expression,  ///< by its formula: every other type that the formats know
};

/// The numbers are those of the binary format; its four kinds of text rule follow them.
enum class CfOperator : std::uint8_t {
  Unknown,
  Between,
  NotBetween,
  Equal,
  NotEqual,
  GreaterThan,
  LessThan,
  GreaterThanOrEqual,
  LessThanOrEqual,
  ContainsText,
  NotContains,
  BeginsWith,
  EndsWith,
};

struct CfRule {
  std::int32_t priority = std::numeric_limits<std::int32_t>::max();  ///< the lowest is tried first
  std::int32_t dxfId = kNoIndex;
  CfRuleType type = CfRuleType::Unknown;
  CfOperator comparison = CfOperator::Unknown;  ///< of CellIs
  std::u16string text;                          ///< what a text rule looks for
  std::u16string formula;                       ///< in A1 notation; a rule without one never matches
  std::u16string formula2;                      ///< the other bound of Between and NotBetween
};

struct CondFmt {
  /// Relative references count from the first cell of the first.
  std::vector<MyCellBounds> ranges;
  std::vector<CfRule> rules;
};

template <typename Graphic>
struct GraphicRule {
  std::vector<MyCellBounds> ranges;
  Graphic graphic;
};

/// Each list is in the file's order.
struct SheetRules {
  std::vector<CondFmt> formats;
  std::vector<GraphicRule<DataBar>> dataBars;  ///< their minimum and maximum are still to be found
  std::vector<GraphicRule<IconSet>> iconSets;
};

}  // namespace XlsxMultiplatform
