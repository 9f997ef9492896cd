#include <zembra/system.h>

#include <algorithm>

#include "base/text.h"
#include "format/number_format.h"

namespace XlsxMultiplatform {
namespace {

struct FixedCode {
  std::uint32_t id;
  std::u16string_view code;
};

constexpr FixedCode kFixedCodes[] = {
    {0, u"General"},
    {1, u"0"},
    {2, u"0.00"},
    {3, u"#,##0"},
    {4, u"#,##0.00"},
    {5, u"$#,##0_);($#,##0)"},
    {6, u"$#,##0_);[Red]($#,##0)"},
    {7, u"$#,##0.00_);($#,##0.00)"},
    {8, u"$#,##0.00_);[Red]($#,##0.00)"},
    {9, u"0%"},
    {10, u"0.00%"},
    {11, u"0.00E+00"},
    {12, u"# ?/?"},
    {13, u"# ?\?/??"},
    {15, u"d-mmm-yy"},
    {16, u"d-mmm"},
    {17, u"mmm-yy"},
    {18, u"h:mm AM/PM"},
    {19, u"h:mm:ss AM/PM"},
    {20, u"H:mm"},
    {21, u"H:mm:ss"},
    {32, u"H:mm"},
    {33, u"H:mm:ss"},
    {37, u"#,##0_);(#,##0)"},
    {38, u"#,##0_);[Red](#,##0)"},
    {39, u"#,##0.00_);(#,##0.00)"},
    {40, u"#,##0.00_);[Red](#,##0.00)"},
    {41, uR"x(_(* #,##0_);_(* (#,##0);_(* "-"_);_(@_))x"},
    {42, uR"x(_($* #,##0_);_($* (#,##0);_($* "-"_);_(@_))x"},
    {43, uR"x(_(* #,##0.00_);_(* (#,##0.00);_(* "-"??_);_(@_))x"},
    {44, uR"x(_($* #,##0.00_);_($* (#,##0.00);_($* "-"??_);_(@_))x"},
    {45, u"mm:ss"},
    {46, u"[h]:mm:ss"},
    {47, u"mm:ss.0"},
    {48, u"##0.0E+0"},
    {49, u"@"},
};

/// The ids from 27 to 36 and from 50 on are the dates and times of East Asian locales. A file does not say
/// which locale wrote it, so an id that is a date in one and a time in another shows both.
constexpr std::uint32_t kShortDateIds[] = {14, 27, 28, 29, 30, 31, 36, 50, 51, 52, 53, 54, 57, 58};
constexpr std::uint32_t kDateAndTimeIds[] = {22, 34, 35, 55, 56};

std::u16string ShortDateCode() {
  return std::u16string(zbsys::GetDatePicture(zbsys::DatePicture::ShortDate));
}

/// Without the locale's "tt", so on the 24-hour clock.
std::u16string ShortTimeCode() {
  std::u16string code(zbsys::GetDatePicture(zbsys::DatePicture::ShortTime));
  std::erase_if(code, [](char16_t symbol) { return ToAsciiLower(symbol) == u't'; });
  if (code.ends_with(u' ')) code.pop_back();
  return code;
}

}  // namespace

std::optional<std::u16string> BuiltinFormatCode(std::uint32_t id) {
  if (std::ranges::binary_search(kShortDateIds, id)) return ShortDateCode();
  if (std::ranges::binary_search(kDateAndTimeIds, id)) return ShortDateCode() + u' ' + ShortTimeCode();
  const auto* const fixed = std::ranges::find(kFixedCodes, id, &FixedCode::id);
  if (fixed == std::end(kFixedCodes)) return std::nullopt;
  return std::u16string(fixed->code);
}

}  // namespace XlsxMultiplatform
