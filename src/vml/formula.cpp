/*
 * Evaluates shape formulas one at a time. AddVmlFormula splits the text into an operation and
 * three operands, GetVmlFormulaOperand resolves each operand, and Compute looks the operation up
 * first among the integer ones and then among the real ones. The result is appended to m_results,
 * where later formulas and the path refer to it by position, so formulas must be added in the
 * order of their numbering.
 */
#include "vml/formula.h"

#include "base/name_table.h"
#include "draw/geometry.h"
#include "vml/syntax.h"

namespace XlsxMultiplatform::vml {
namespace {

/// Holds every sum and product of two values, so that the cast back to 32 bits is the only wrap.
using Wide = std::int64_t;

constexpr std::int32_t kOneDegree = 65'536;

constexpr std::int32_t Wrapped(Wide value) { return static_cast<std::int32_t>(value); }

std::int32_t FromReal(double value) {
  using Range = std::numeric_limits<std::int32_t>;
  // NaN fails the comparison just as a value that is too large does, so both give the lowest
  // integer: `sqrt` of -1 becomes -2147483648.
  return std::trunc(value) <= Range::max() ? Truncate(value) : Range::min();
}

/// The fraction of a degree is dropped.
double Radians(double angle) { return std::trunc(angle / kOneDegree) * kRadiansPerDegree; }

// Operands arrive widened to 64 bits and Compute wraps what is returned. `prod` and `mid` also
// wrap before they divide, which changes the result: 100000 times 100000 wraps to 1410065408, and
// over 2 that gives 705032704. Dividing in 64 bits also lets the lowest integer be divided by -1
// without overflow.
constexpr Named<Wide (*)(Wide, Wide, Wide)> kIntegerOperations[] = {
    {"val", [](Wide a, Wide, Wide) { return a; }},
    {"sum", [](Wide a, Wide b, Wide c) { return a + b - c; }},
    {"prod", [](Wide a, Wide b, Wide c) { return c == 0 ? 0 : Wrapped(a * b) / c; }},
    {"mid", [](Wide a, Wide b, Wide) { return Wide{Wrapped(a + b) / 2}; }},
    {"abs", [](Wide a, Wide, Wide) { return std::abs(a); }},
    {"min", [](Wide a, Wide b, Wide) { return std::min(a, b); }},
    {"max", [](Wide a, Wide b, Wide) { return std::max(a, b); }},
    {"if", [](Wide a, Wide b, Wide c) { return a > 0 ? b : c; }},
    {"sumangle", [](Wide a, Wide b, Wide c) { return a + (b - c) * kOneDegree; }},
};

// `atan2` takes x first and y second. `cosatan2` and `sinatan2` use the direction with b along x
// and c along y: for 10, 3 and 4 they give 6 and 8 before truncation. `ellipse` with a beyond b
// takes the root of a negative number and so ends as the lowest integer.
constexpr Named<double (*)(double, double, double)> kRealOperations[] = {
    {"mod", [](double a, double b, double c) { return std::sqrt(a * a + b * b + c * c); }},
    {"atan2", [](double a, double b, double) { return std::atan2(b, a) / kRadiansPerDegree * kOneDegree; }},
    {"sin", [](double a, double b, double) { return a * std::sin(Radians(b)); }},
    {"cos", [](double a, double b, double) { return a * std::cos(Radians(b)); }},
    {"tan", [](double a, double b, double) { return a * std::tan(Radians(b)); }},
    {"cosatan2", [](double a, double b, double c) { return a * std::cos(std::atan2(c, b)); }},
    {"sinatan2", [](double a, double b, double c) { return a * std::sin(std::atan2(c, b)); }},
    {"ellipse",
     [](double a, double b, double c) { return b == 0 ? 0 : c * std::sqrt(1 - (a / b) * (a / b)); }},
    {"sqrt", [](double a, double, double) { return std::sqrt(a); }},
};

std::int32_t Compute(std::string_view operation, std::int32_t a, std::int32_t b, std::int32_t c) {
  if (const auto inIntegers = FindNamed(kIntegerOperations, operation)) {
    return Wrapped((*inIntegers)(a, b, c));
  }
  if (const auto inReals = FindNamed(kRealOperations, operation)) return FromReal((*inReals)(a, b, c));
  return 0;
}

// With 914400 EMU to the inch this is 301376.95, cut to 301376.
constexpr std::int32_t kFrameEmu = Truncate(kFrameSize / 65'536.0 * kEmuPerInch);

/// Formulas see the frame, not the box that the shape is drawn in.
constexpr Named<std::int32_t> kFrameMeasures[] = {
    {"width", kFrameSize},        {"height", kFrameSize},       {"xcenter", kFrameSize / 2},
    {"ycenter", kFrameSize / 2},  {"pixelwidth", kFrameSize},   {"pixelheight", kFrameSize},
    {"emuwidth", kFrameEmu},      {"emuheight", kFrameEmu},     {"pixellinewidth", kFrameSize},
    {"emuwidth2", kFrameEmu / 2}, {"emuheight2", kFrameEmu / 2}};

std::int32_t ValueAt(std::span<const std::int32_t> values, std::string_view indexText) {
  // A negative index becomes a huge unsigned one and fails the range test, so it yields 0. Text
  // that is no integer is taken as index 0, the first value.
  const auto index = static_cast<std::size_t>(ReadInteger(indexText).value_or(0));
  return index < values.size() ? values[index] : 0;
}

}  // namespace

void Formulas::AddVmlFormula(std::string_view formula) {
  const std::string_view operation = TakeUntil(formula, ' ');
  const std::int32_t a = GetVmlFormulaOperand(TakeUntil(formula, ' '));
  const std::int32_t b = GetVmlFormulaOperand(TakeUntil(formula, ' '));
  const std::int32_t c = GetVmlFormulaOperand(formula);
  // An unknown operation still appends its 0, which keeps the positions of later results. The
  // operands are resolved before this, so a formula that names itself or a later one reads 0.
  m_results.push_back(Compute(operation, a, b, c));
}

std::int32_t Formulas::GetVmlFormulaOperand(std::string_view text) const {
  if (text.starts_with('#')) return ValueAt(m_adjust, text.substr(1));
  if (text.starts_with('@')) return ValueAt(m_results, text.substr(1));
  if (const std::optional<std::int32_t> number = ReadInteger(text)) return *number;
  if (text == "hasstroke") return m_hasStroke ? 1 : 0;
  if (text == "hasfill") return m_hasFill ? 1 : 0;
  return FindNamed(kFrameMeasures, text).value_or(0);
}

}  // namespace XlsxMultiplatform::vml
