/*
 * Compiles the formulas of a geometry into a flat list and evaluates them for a given box. The
 * constructor resolves each word to an Operand, a slot in a table of values times a factor.
 * Evaluate then fills that table from front to back: first the five built-in values, then one per
 * guide. A guide can refer only to slots before its own, so a single pass is enough. Paths use the
 * same operands on the finished table.
 */
#include "shapes/guides.h"

#include <algorithm>
#include <cmath>

#include "base/name_table.h"
#include "base/numbers.h"
#include "base/text.h"
#include "draw/geometry.h"

namespace XlsxMultiplatform::shapes {
namespace {

// A full turn is 21,600,000 units, so "cd4" comes to 5,400,000, which is 90 degrees.
constexpr double kFullTurn = 360 * kAngleUnitsPerDegree;
constexpr double kUnitsPerRadian = kAngleUnitsPerDegree / kRadiansPerDegree;

/// The values that come before those of the guides.
enum Slot : std::size_t { kOne, kWidth, kHeight, kShortSide, kLongSide, kFirstGuide };

// Left and top are zero, written as the constant 1 times 0, so that they need no slot of their
// own.
constexpr Named<Operand> kBuiltIns[] = {
    {"l", {kOne, 0}},        {"t", {kOne, 0}},       {"r", {kWidth, 1}},    {"b", {kHeight, 1}},
    {"w", {kWidth, 1}},      {"h", {kHeight, 1}},    {"hc", {kWidth, 0.5}}, {"vc", {kHeight, 0.5}},
    {"ss", {kShortSide, 1}}, {"ls", {kLongSide, 1}},
};

/// These are followed by a divisor: "wd2" is half the width, "3cd4" three quarters of a circle.
constexpr Named<Operand> kDividends[] = {
    {"wd", {kWidth, 1}},
    {"hd", {kHeight, 1}},
    {"ssd", {kShortSide, 1}},
    {"cd", {kOne, kFullTurn}},
    {"3cd", {kOne, 3 * kFullTurn}},
    {"5cd", {kOne, 5 * kFullTurn}},
    {"7cd", {kOne, 7 * kFullTurn}},
};

using Operation = double (*)(double x, double y, double z);

// The names can mislead: "mod" is the length of a vector of three parts, not a remainder, and
// "pin" holds y between x and z. "?:" takes z when x is exactly 0, and "at2" expects x before y
// and returns angle units.
constexpr Named<Operation> kOperations[] = {
    {"*/", [](double x, double y, double z) { return x * y / z; }},
    {"+-", [](double x, double y, double z) { return x + y - z; }},
    {"+/", [](double x, double y, double z) { return (x + y) / z; }},
    {"?:", [](double x, double y, double z) { return x > 0 ? y : z; }},
    {"abs", [](double x, double, double) { return std::abs(x); }},
    {"at2", [](double x, double y, double) { return std::atan2(y, x) * kUnitsPerRadian; }},
    {"cat2", [](double x, double y, double z) { return x * std::cos(std::atan2(z, y)); }},
    {"cos", [](double x, double y, double) { return x * std::cos(ToRadians(y)); }},
    {"max", [](double x, double y, double) { return std::max(x, y); }},
    {"min", [](double x, double y, double) { return std::min(x, y); }},
    {"mod", [](double x, double y, double z) { return std::hypot(x, y, z); }},
    {"pin", [](double x, double y, double z) { return x > y ? x : std::min(y, z); }},
    {"sat2", [](double x, double y, double z) { return x * std::sin(std::atan2(z, y)); }},
    {"sin", [](double x, double y, double) { return x * std::sin(ToRadians(y)); }},
    {"sqrt", [](double x, double, double) { return std::sqrt(x); }},
    {"tan", [](double x, double y, double) { return x * std::tan(ToRadians(y)); }},
    {"val", [](double x, double, double) { return x; }},
};

// A guide with an unknown operation still takes up its slot, so the positions of the guides after
// it hold.
double UnknownOperation(double /*x*/, double /*y*/, double /*z*/) { return 0; }

/// Takes the first word off `text`.
std::string_view TakeWord(std::string_view& text) {
  text = Trim(text);
  // Without a blank the whole rest is the word, and once the text is used up the words are empty.
  const std::string_view word = text.substr(0, text.find(' '));
  text.remove_prefix(word.size());
  return word;
}

/// A whole number, or a built-in name in lower case.
std::optional<Operand> FindConstant(std::string_view token) {
  // Splits off the digits at the end: "wd2" becomes "wd" and 2, a factor of 0.5 on the width;
  // "3cd4" becomes "3cd" and 4, or 16,200,000. For a token of digits alone, npos + 1 wraps to 0
  // and the stem is empty, which marks a number.
  const std::size_t digits = token.find_last_not_of("0123456789") + 1;
  const std::string_view stem = token.substr(0, digits);
  if (stem.empty() || stem == "-") return Operand{kOne, ReadDouble(token).value_or(0)};
  const std::optional<double> divisor = ReadDouble(token.substr(digits));
  if (!divisor) return FindNamed(kBuiltIns, token);
  std::optional<Operand> share = FindNamed(kDividends, stem);
  if (share) share->factor /= *divisor;
  return share;
}

std::optional<double> GetFormulaValue(std::string_view formula) {
  // TakeWord has already cut its word off when ReadDouble sees the formula.
  return TakeWord(formula) == "val" ? ReadDouble(formula) : std::nullopt;
}

}  // namespace

double ToRadians(double angle) { return angle / kUnitsPerRadian; }

std::vector<AdjustValue> ReadAdjustValues(XmlNode list) {
  std::vector<AdjustValue> values;
  for (const XmlNode guide : list.children()) {
    if (const std::optional<double> value = GetFormulaValue(XmlAttribute(guide, "fmla"))) {
      values.push_back({XmlAttribute(guide, "name"), *value});
    }
  }
  return values;
}

Guides::Guides(XmlNode geometry) {
  // Adjust guides go first, so a position in m_adjustNames is also the position in m_guides.
  // Evaluate relies on this.
  for (const XmlNode guide : XmlChildren(XmlChild(geometry, "a:avLst"), "a:gd")) {
    Add(guide);
    m_adjustNames.emplace_back(XmlAttribute(guide, "name"));
  }
  for (const XmlNode guide : XmlChildren(XmlChild(geometry, "a:gdLst"), "a:gd")) Add(guide);
}

void Guides::Add(XmlNode guide) {
  std::string_view formula = XmlAttribute(guide, "fmla");
  Guide added{FindNamed(kOperations, ToLowerCopy(TakeWord(formula))).value_or(UnknownOperation)};
  // Operands are resolved before the guide's own name is entered. A guide that names itself
  // therefore means an earlier one of that name, never its own slot.
  for (Operand& operand : added.operands) operand = Resolve(TakeWord(formula));
  m_slots[std::string(XmlAttribute(guide, "name"))] = kFirstGuide + m_guides.size();
  m_guides.push_back(added);
}

Operand Guides::Resolve(std::string_view token) const {
  // Guides come before constants, so one named "w" hides the width. Their names are matched with
  // case, built-in names without.
  if (const auto guide = m_slots.find(token); guide != m_slots.end()) return {guide->second, 1};
  return FindConstant(ToLowerCopy(token)).value_or(Operand{});
}

std::vector<double> Guides::Evaluate(Z_POINTD size, std::span<const AdjustValue> adjustValues) const {
  // Files call a preset's first adjust value "adj" and "adj1" alike.
  const auto plain = [](std::string_view name) { return name == "adj" ? "adj1" : name; };
  // These five must stay in the order of Slot, up to kFirstGuide.
  std::vector<double> values = {1, size.x, size.y, std::min(size.x, size.y), std::max(size.x, size.y)};
  values.reserve(kFirstGuide + m_guides.size());
  for (std::size_t index = 0; index < m_guides.size(); ++index) {
    const auto& [x, y, z] = m_guides[index].operands;
    values.push_back(m_guides[index].operation(x.In(values), y.In(values), z.In(values)));
    if (index >= m_adjustNames.size()) continue;
    for (const AdjustValue& given : adjustValues) {
      if (plain(given.name) == plain(m_adjustNames[index])) values.back() = given.value;
    }
  }
  return values;
}

}  // namespace XlsxMultiplatform::shapes
