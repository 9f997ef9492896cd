/*
 * Turns a function's name into an id, and the id into the body that computes it. An id is the
 * name's place in the sorted kFunctionNames, found by binary search. kBodies, filled while
 * compiling, leads from there to a row of kComputedFunctions or to null. IsComputed has to accept
 * a call before GetFunction is asked for its operation.
 */
#include "formula/function_table.h"

#include <algorithm>
#include <array>

#include "formula/function_names.h"
#include "formula/functions.h"

namespace XlsxMultiplatform::formula {
namespace {

/// The file formats' own limit.
constexpr std::size_t kMany = 255;

// Both argument limits are inclusive.
struct ComputedFunction {
  std::string_view name;
  std::size_t minArguments;
  std::size_t maxArguments;
  Operation operation;
};

// Rows may stand in any order, since kBodies places them by name. Parameters left out are
// Parameter::Same, the enum's zero, and repeat the one before: MOD's single Number covers both
// arguments, and IF's Anything covers both branches, so that an error in the branch not taken does
// no harm.
constexpr ComputedFunction kComputedFunctions[] = {
    {"AND", 0, kMany, {FnAND, {Parameter::Anything}}},
    {"AVERAGE", 1, kMany, {FnAVERAGE, {Parameter::Anything}}},
    {"COLUMN", 0, 1, {FnCOLUMN, {Parameter::ValueOrArea}}},
    {"CONCATENATE", 1, kMany, {FnCONCATENATE, {Parameter::Text}}},
    {"DATEDIF", 3, 3, {FnDATEDIF, {Parameter::Number, Parameter::Number, Parameter::Text}}},
    {"EVEN", 1, 1, {FnEVEN, {Parameter::Number}}},
    {"FALSE", 0, 0, {FnFALSE}},
    {"IF", 2, 3, {FnIF, {Parameter::Boolean, Parameter::Anything}}},
    {"IFERROR", 2, 2, {FnIFERROR, {Parameter::ValueOrError, Parameter::Anything}}},
    {"INT", 1, 1, {FnINT, {Parameter::Number}}},
    {"ISERR", 1, 1, {FnISERR, {Parameter::ValueOrError}}},
    {"ISERROR", 1, 1, {FnISERROR, {Parameter::ValueOrError}}},
    {"LEFT", 1, 2, {FnLEFT, {Parameter::Text, Parameter::Number}}},
    {"MAX", 1, kMany, {FnMAX, {Parameter::Anything}}},
    {"MEDIAN", 1, kMany, {FnMEDIAN, {Parameter::Anything}}},
    {"MIN", 1, kMany, {FnMIN, {Parameter::Anything}}},
    {"MOD", 2, 2, {FnMOD, {Parameter::Number}}},
    {"NOT", 1, 1, {FnNOT, {Parameter::Boolean}}},
    {"NOW", 0, 0, {FnNOW}},
    {"ODD", 1, 1, {FnODD, {Parameter::Number}}},
    {"OR", 0, kMany, {FnOR, {Parameter::Anything}}},
    {"RAND", 0, 0, {FnRAND}},
    {"ROW", 0, 1, {FnROW, {Parameter::ValueOrArea}}},
    {"SUM", 0, kMany, {FnSUM, {Parameter::Anything}}},
    {"TODAY", 0, 0, {FnTODAY}},
    {"TRUE", 0, 0, {FnTRUE}},
    {"WEEKDAY", 1, 2, {FnWEEKDAY, {Parameter::Number}}},
};

// Both binary searches below rely on this order.
static_assert(std::ranges::is_sorted(kFunctionNames));

/// The number of names for one that is not among them.
constexpr std::size_t PlaceOf(std::string_view name) {
  const auto* found = std::ranges::lower_bound(kFunctionNames, name);
  // The search stops at the first name that is not smaller, which may be a different one.
  if (found == std::end(kFunctionNames) || *found != name) return std::size(kFunctionNames);
  return found - std::begin(kFunctionNames);
}

/// By FunctionID; null for a function without a body.
constexpr auto kBodies = [] {
  std::array<const ComputedFunction*, std::size(kFunctionNames)> bodies{};
  // For a name missing from kFunctionNames, PlaceOf gives the array's size. at() then throws,
  // which in a constant expression stops the build.
  for (const ComputedFunction& function : kComputedFunctions) bodies.at(PlaceOf(function.name)) = &function;
  return bodies;
}();

const ComputedFunction* FindBody(FunctionID id) { return kBodies[static_cast<std::size_t>(id)]; }

/// As std::string_view orders texts, unit by unit.
bool ComesBefore(std::string_view name, std::u16string_view text) {
  // Where char is signed, a direct cast would turn the byte 0x80 into the unit 0xFF80 and upset
  // the order.
  const auto unit = [](char c) { return static_cast<char16_t>(static_cast<unsigned char>(c)); };
  return std::ranges::lexicographical_compare(name, text, {}, unit);
}

bool AreSame(std::string_view name, std::u16string_view text) {
  return std::ranges::equal(name, text,
                            [](char c, char16_t unit) { return static_cast<unsigned char>(c) == unit; });
}

}  // namespace

std::optional<FunctionID> LookupFunctionId(std::u16string_view name) {
  const auto* found =
      std::lower_bound(std::begin(kFunctionNames), std::end(kFunctionNames), name, ComesBefore);
  if (found == std::end(kFunctionNames) || !AreSame(*found, name)) return std::nullopt;
  return static_cast<FunctionID>(found - std::begin(kFunctionNames));
}

// LEFT passes with 1 or 2 arguments and fails with 0 or 3; a function without a body fails with
// any number.
bool IsComputed(const ExcelFunction& function) {
  const ComputedFunction* body = FindBody(function.functionId);
  return body && function.argumentCount >= body->minArguments && function.argumentCount <= body->maxArguments;
}

// The row is not checked for null, so the id must be one that IsComputed has accepted.
const Operation& GetFunction(FunctionID id) { return FindBody(id)->operation; }

}  // namespace XlsxMultiplatform::formula
