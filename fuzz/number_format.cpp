// The input is a number-format code. Its last eight bytes, read as a double, are one of the values formatted.
#include "format/number_format.h"

#include <cstring>
#include <limits>

#include "base/text.h"
#include "common/input.h"
#include "format/general.h"

using namespace XlsxMultiplatform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using Range = std::numeric_limits<double>;
  double chosen = 0;
  if (size >= sizeof chosen) std::memcpy(&chosen, data + size - sizeof chosen, sizeof chosen);

  const std::string_view text = fuzz::TextOf(data, size);
  const NumberFormat format(ToUtf16(text));
  for (const double value :
       {chosen, 0.0, -0.9999999, 60.5, 2958465.9999999, Range::max(), Range::denorm_min()}) {
    format.Format(value, DateSystem::From1900);
  }
  format.Format(chosen, DateSystem::From1904);
  format.FormatText(u"text");

  GeneralText(chosen);
  FitGeneralText(chosen, static_cast<double>(size), {.zero = 7, .point = 3, .hash = 7});
  ParseIsoDate(text, DateSystem::From1900);
  return 0;
}
