// Serial dates: days since the start of the workbook's date system, the time of day as the fraction.
#pragma once

namespace XlsxMultiplatform {

enum class DateSystem { From1900, From1904 };

}  // namespace XlsxMultiplatform
