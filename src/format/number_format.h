// Number-format codes, and the texts that they make of numbers and dates.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "format/date_time.h"

namespace XlsxMultiplatform {

enum class FormatKind { General, Number, DateTime, Percent, Fraction, Scientific };

/// A format code, analysed once. It never changes, so threads may share it, and a copy costs a pointer.
class NumberFormat {
 public:
  /// "General".
  NumberFormat() = default;
  /// Any text is a code: what has no meaning in it is a literal. An empty code is "General".
  explicit NumberFormat(std::u16string_view code);

  /// General when the code asks for nothing else; a cell then shows FitGeneralText. Otherwise the kind of the
  /// first section that is more than a plain number.
  FormatKind Kind() const;

  /// Empty when the code hides the value. The scaling that the code asks for ("%", commas) is done here.
  /// "General" gives ShortGeneralText, and so does a date code for a value that is no date.
  std::u16string Format(double value, DateSystem system = DateSystem::From1900) const;

  /// What the code's text section makes of a text (";;;" hides it). Nothing when the text stays as it is.
  std::optional<std::u16string> FormatText(std::u16string_view text) const;

 private:
  struct Analysis;
  std::shared_ptr<const Analysis> m_analysis;  ///< Null for "General".
};

/// The code that an id has unless the workbook gives it another; nothing for an id without one.
std::optional<std::u16string> BuiltinFormatCode(std::uint32_t id);

}  // namespace XlsxMultiplatform
