/*
 * Turns the conditional-formatting groups among a sheet's records into CondFmt values. Each
 * opening record gives the ranges, and the records grouped under it give the rules. The ranges
 * come first because the first cell of the first one is the base that the rules' formulas are
 * decoded against. Stated counts are compared with what was read, and a mismatch throws
 * Status::InvalidFile.
 */
#include "load/binary/rule_reader.h"

#include "biff/values.h"

namespace XlsxMultiplatform {
namespace {

using namespace biff;

// Other numbers are valid values too, since the underlying type is fixed. Classify decides those
// by the template.
enum class RuleKind : std::uint32_t { CellIs = 1 };

/// The templates of a formula rule that are decided without its formula.
enum class RuleTemplate : std::uint32_t { Text = 8, Blanks = 9, NoBlanks = 10 };

/// The operator that is `number` places after `first`.
CfOperator ToOperator(CfOperator first, CfOperator last, std::uint64_t number) {
  // The sum is made in 64 bits, so a parameter of 0xFFFFFFFF stays above `last` and gives Unknown
  // instead of wrapping round to a valid operator.
  const std::uint64_t code = static_cast<std::uint64_t>(first) + number;
  return code <= static_cast<std::uint64_t>(last) ? static_cast<CfOperator>(code) : CfOperator::Unknown;
}

void Classify(RuleKind kind, RuleTemplate ruleTemplate, std::uint32_t parameter, CfRule& rule) {
  using enum CfOperator;
  rule.type = CfRuleType::CellIs;
  if (kind == RuleKind::CellIs) {
    // Here 0 gives Unknown itself and the operators count from 1, whereas a text rule's 0 is
    // already ContainsText.
    rule.comparison = ToOperator(Unknown, LessThanOrEqual, parameter);
    return;
  }
  switch (ruleTemplate) {
    case RuleTemplate::Text: rule.comparison = ToOperator(ContainsText, EndsWith, parameter); break;
    case RuleTemplate::Blanks: rule.type = CfRuleType::ContainsBlanks; break;
    case RuleTemplate::NoBlanks: rule.type = CfRuleType::NotContainsBlanks; break;
    default: rule.type = CfRuleType::Expression;
  }
}

CfRule ReadXlsbCfRule(const XlsbRecord& record, CellKey base, FormulaDecoder& decoder) {
  // Five fields of 4 bytes, the 10 skipped and three sizes of 4 make 42.
  constexpr std::size_t kFixedSize = 42;
  constexpr std::size_t kReservedAndFlags = 10;
  Cursor fields = record.FieldsOfAtLeast(kFixedSize);
  const auto kind = static_cast<RuleKind>(fields.U32());
  const auto ruleTemplate = static_cast<RuleTemplate>(fields.U32());
  CfRule rule;
  rule.dxfId = fields.I32();
  rule.priority = fields.I32();
  Classify(kind, ruleTemplate, fields.U32(), rule);

  // The formulas lie behind the text, so their sizes are kept as flags until the text is read.
  const bool hasFormula = fields.Skip(kReservedAndFlags).U32() != 0;
  const bool hasFormula2 = fields.U32() != 0;
  fields.U32();  // the size of a third, for the rules that are pictures
  rule.text = fields.ReadXlsbWideString();
  if (hasFormula) rule.formula = decoder.XlsbFormulaToText(fields, base);
  if (hasFormula2) rule.formula2 = decoder.XlsbFormulaToText(fields, base);
  return rule;
}

CondFmt ReadXlsbConditionalFormatting(const XlsbRecord& opening, XlsbRecordList rules,
                                      FormulaDecoder& decoder) {
  Cursor fields = opening.Fields();
  const std::size_t ruleCount = fields.U32();
  fields.U32();  // whether it belongs to a pivot table
  const std::uint64_t rangeCount = fields.U32();
  // The ranges must fill the rest of the record exactly. The count is held in 64 bits so that the
  // product cannot wrap to a matching size.
  if (fields.HasOverrun() || fields.Remaining() != rangeCount * kRangeSize) {
    throw Failure(Status::InvalidFile);
  }

  CondFmt format;
  while (!fields.IsAtEnd()) {
    if (const std::optional<MyCellBounds> range = ReadRange(fields)) format.ranges.push_back(*range);
  }
  // Without a range there is no base cell, so the rules are left unread and their count unchecked.
  if (format.ranges.empty()) return format;
  const CellKey base = format.ranges.front().First();
  format.rules = rules.ParseEach(RecordId::BeginCfRule,
                                 [&](const XlsbRecord& rule) { return ReadXlsbCfRule(rule, base, decoder); });
  if (format.rules.size() != ruleCount) throw Failure(Status::InvalidFile);
  return format;
}

}  // namespace

std::vector<CondFmt> ReadXlsbConditionalFormats(XlsbRecordList records, FormulaDecoder& decoder) {
  return records.ParseEach(RecordId::BeginConditionalFormatting, [&](const XlsbRecord& opening) {
    return ReadXlsbConditionalFormatting(opening, records.GroupOf(opening), decoder);
  });
}

}  // namespace XlsxMultiplatform
