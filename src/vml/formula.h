// The arithmetic that turns a shape's adjust values into the coordinates of its path.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace XlsxMultiplatform::vml {

/// The width and height of the frame that shape types are defined in.
inline constexpr std::int32_t kFrameSize = 21'600;

using AdjustValues = std::array<std::int32_t, 8>;

/// The results of one shape's formulas. Values are 32-bit integers that wrap, and angles are degrees times
/// 65536. A result that is no number or does not fit is the lowest integer.
class Formulas {
 public:
  Formulas() = default;
  Formulas(const AdjustValues& adjust, bool hasStroke, bool hasFill)
      : m_adjust(adjust), m_hasStroke(hasStroke), m_hasFill(hasFill) {}

  /// Evaluates an operation and up to three operands, such as "sum width 0 #0", and appends the result.
  void AddVmlFormula(std::string_view formula);
  /// "#n" is an adjust value and "@n" a result, or 0 where there is none; else a name or a number.
  std::int32_t GetVmlFormulaOperand(std::string_view text) const;

 private:
  AdjustValues m_adjust{};
  bool m_hasStroke = false;
  bool m_hasFill = false;
  std::vector<std::int32_t> m_results;
};

}  // namespace XlsxMultiplatform::vml
