// What the toolkit provides in the place of the desktop: system colours, an en-US locale and run-time
// libraries. Colours and texts are fixed, so that a page does not depend on the machine that draws it.
#pragma once

#include <zembra/kernel.h>

#include <cstdint>
#include <string_view>

namespace zbsys {

enum class SystemColor { Window = 5, WindowText = 8, InfoText = 23 };

/// 0x00BBGGRR: white for the window, black for the texts.
Z_API std::uint32_t GetSysColor(SystemColor color);

enum class DatePicture { ShortDate, LongDate, ShortTime };

/// "M/d/yyyy", "dddd, MMMM d, yyyy" and "h:mm tt".
Z_API std::u16string_view GetDatePicture(DatePicture picture);
/// January is 1; empty outside 1 to 12.
Z_API std::u16string_view GetMonthName(int month);
/// Sunday is 0; empty outside 0 to 6.
Z_API std::u16string_view GetDayName(int weekday);

/// The path of the library or program that holds `address`, as UTF-8; empty when there is none.
Z_API const char* GetModuleFileName(const void* address);

/// Null when the library cannot be loaded. `path` is UTF-8.
Z_API void* LoadLibrary(const char* path);
Z_API void* GetProcAddress(void* library, const char* name);
Z_API void FreeLibrary(void* library);

}  // namespace zbsys
