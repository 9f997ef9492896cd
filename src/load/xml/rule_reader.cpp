/*
 * Gathers a worksheet's conditional formats into three lists: the plain formats with all their
 * rules, the data bars, and the icon sets from the extension list. Type and operator names are
 * mapped through tables, and a name that is in none becomes Unknown instead of failing the load.
 * ParseAreas serves both sources of ranges, the `sqref` attribute and the `xm:sqref` element, and
 * charges the package for each area it keeps.
 */
#include "load/xml/rule_reader.h"

#include "base/name_table.h"
#include "base/text.h"

namespace XlsxMultiplatform {
namespace {

constexpr std::string_view kRuleExtension = "{78C0D931-6437-407d-A8EE-F0AAD7539E65}";

// The type says how a rule is to be evaluated, not what it was called. The two text-end rules
// become comparisons, for which ParseRule supplies the operator, and the kinds from
// `containsErrors` on are left to their formula.
constexpr Named<CfRuleType> kRuleTypes[] = {
    {"cellIs", CfRuleType::CellIs},
    {"containsText", CfRuleType::ContainsText},
    {"notContainsText", CfRuleType::NotContainsText},
    {"containsBlanks", CfRuleType::ContainsBlanks},
    {"notContainsBlanks", CfRuleType::NotContainsBlanks},
    {"expression", CfRuleType::Expression},
    {"beginsWith", CfRuleType::CellIs},
    {"endsWith", CfRuleType::CellIs},
    {"containsErrors", CfRuleType::Expression},
    {"notContainsErrors", CfRuleType::Expression},
    {"timePeriod", CfRuleType::Expression},
    // These are seldom written with a formula.
    {"aboveAverage", CfRuleType::Expression},
    {"top10", CfRuleType::Expression},
    {"uniqueValues", CfRuleType::Expression},
    {"duplicateValues", CfRuleType::Expression},
    {"colorScale", CfRuleType::Expression},
    {"dataBar", CfRuleType::Expression},
    {"iconSet", CfRuleType::Expression},
};

constexpr Named<CfOperator> kOperators[] = {
    {"between", CfOperator::Between},
    {"notBetween", CfOperator::NotBetween},
    {"equal", CfOperator::Equal},
    {"notEqual", CfOperator::NotEqual},
    {"greaterThan", CfOperator::GreaterThan},
    {"lessThan", CfOperator::LessThan},
    {"greaterThanOrEqual", CfOperator::GreaterThanOrEqual},
    {"lessThanOrEqual", CfOperator::LessThanOrEqual},
    {"containsText", CfOperator::ContainsText},
    {"notContains", CfOperator::NotContains},
    {"beginsWith", CfOperator::BeginsWith},
    {"endsWith", CfOperator::EndsWith},
};

/// The text rules that compare the start or the end of a cell's text, as the binary format stores them. Their
/// formulas need functions that the engine does not have; their text says the same.
constexpr Named<CfOperator> kTextEndRules[] = {
    {"beginsWith", CfOperator::BeginsWith},
    {"endsWith", CfOperator::EndsWith},
};

/// References between spaces; what is no reference is left out.
std::vector<MyCellBounds> ParseAreas(XlsxPackage& package, std::string_view list) {
  // Charged for each area before it is stored; a reference that does not parse costs nothing.
  constexpr std::size_t kIndexedAreaSize = 400;
  std::vector<MyCellBounds> areas;
  // Trimming on each round is what lets the loop end: "A1:B2 C3" leaves " C3" after the first
  // area, and with that space in front the next reference would be empty and nothing more would be
  // removed.
  for (list = Trim(list); !list.empty(); list = Trim(list)) {
    const std::string_view reference = list.substr(0, list.find(' '));
    if (const std::optional<MyCellBounds> area = ParseArea(reference)) {
      package.Keep(kIndexedAreaSize);
      areas.push_back(*area);
    }
    list.remove_prefix(reference.size());
  }
  return areas;
}

CfRule ParseRule(XmlNode element) {
  const XmlNode formula = XmlChild(element, "formula");
  const std::string_view type = XmlAttribute(element, "type");
  // Wins over the `operator` attribute: a rule of type `beginsWith` with the text "ab" becomes
  // CellIs with BeginsWith and "ab", whatever operator it names.
  const std::optional<CfOperator> textEnd = FindNamed(kTextEndRules, type);
  return {
      .priority = XmlInt(element, "priority", CfRule{}.priority),
      .dxfId = XmlInt(element, "dxfId", kNoIndex),
      .type = FindNamed(kRuleTypes, type).value_or(CfRuleType::Unknown),
      .comparison =
          textEnd ? *textEnd
                  : FindNamed(kOperators, XmlAttribute(element, "operator")).value_or(CfOperator::Unknown),
      .text = UnescapeText(XmlAttribute(element, "text")),
      .formula = UnescapeText(XmlContent(formula)),
      .formula2 = UnescapeText(XmlContent(XmlNextSibling(formula, "formula"))),
  };
}

CondFmt ParseCondFmt(XlsxPackage& package, XmlNode element) {
  CondFmt format{.ranges = ParseAreas(package, XmlAttribute(element, "sqref"))};
  for (const XmlNode rule : XmlChildren(element, "cfRule")) format.rules.push_back(ParseRule(rule));
  return format;
}

DataBar ParseDataBar(XmlNode rule, const Palette& palette) {
  const XmlNode color = XmlChild(rule, "dataBar", "color");
  if (!color) return {};
  return {.color = ParseXlsxColor(color, palette)};
}

// An icon other than these two gives nullopt, which still takes its place in the caller's list, so
// that the count of icons and the position of each stay right.
std::optional<Icon> ParseIcon(XmlNode element) {
  const std::string_view set = XmlAttribute(element, "iconSet");
  const std::int32_t id = XmlInt(element, "iconId", kNoIndex);
  if (set == "3Flags" && id == 0) return Icon::RedFlag;
  if (set == "3Stars" && id == 2) return Icon::GoldStar;
  return std::nullopt;
}

/// Only a set of three chosen icons has any. Each ends at the threshold of the next, which counts as a plain
/// number whatever its type.
IconSet ParseIconSet(XmlNode element) {
  IconSet set{.showValue = XmlBool(element, "showValue", true)};
  std::vector<std::optional<double>> starts;
  for (const XmlNode start : XmlChildren(element, "x14:cfvo")) {
    starts.push_back(ReadDouble(XmlContent(XmlChild(start, "xm:f"))));
  }
  // One more than there are steps, so that starts[i + 1] exists for the last step too. Thresholds
  // 0, 33 and 67 give steps that end at 33, 67 and infinity; the first threshold is not used.
  starts.resize(set.steps.size() + 1);
  std::vector<std::optional<Icon>> icons;
  for (const XmlNode icon : XmlChildren(element, "x14:cfIcon")) icons.push_back(ParseIcon(icon));
  // A set that fails this keeps its default steps but still carries `showValue`.
  if (icons.size() != set.steps.size() || !starts[1] || !starts[2]) return set;

  for (std::size_t i = 0; i < icons.size(); ++i) {
    set.steps[i] = {starts[i + 1].value_or(std::numeric_limits<double>::infinity()), icons[i]};
  }
  return set;
}

std::vector<GraphicRule<IconSet>> ReadIconSets(XlsxPackage& package, XmlNode worksheet) {
  std::vector<GraphicRule<IconSet>> sets;
  for (const XmlNode extension : XmlChildren(XmlChild(worksheet, "extLst"), "ext")) {
    if (XmlAttribute(extension, "uri") != kRuleExtension) continue;
    for (const XmlNode format :
         XmlChildren(XmlChild(extension, "x14:conditionalFormattings"), "x14:conditionalFormatting")) {
      // Only the first rule of each format is looked at, and the format is passed over if that is
      // no icon set.
      const XmlNode rule = XmlChild(format, "x14:cfRule");
      if (XmlAttribute(rule, "type") != "iconSet") continue;
      sets.push_back({ParseAreas(package, XmlContent(XmlChild(format, "xm:sqref"))),
                      ParseIconSet(XmlChild(rule, "x14:iconSet"))});
    }
  }
  return sets;
}

}  // namespace

SheetRules ReadConditionalFormats(XlsxPackage& package, XmlNode worksheet, const Palette& palette) {
  SheetRules rules{.iconSets = ReadIconSets(package, worksheet)};
  for (const XmlNode element : XmlChildren(worksheet, "conditionalFormatting")) {
    // This reference holds only until the next emplace_back, which may move the formats; the data
    // bar below therefore takes a copy of the ranges.
    const CondFmt& format = rules.formats.emplace_back(ParseCondFmt(package, element));
    const XmlNode first = XmlChild(element, "cfRule");
    // A data bar counts as one only when it is the element's first rule. Behind another rule it
    // appears just in `formats`, as an Expression.
    if (XmlAttribute(first, "type") == "dataBar") {
      rules.dataBars.push_back({format.ranges, ParseDataBar(first, palette)});
    }
  }
  return rules;
}

}  // namespace XlsxMultiplatform
