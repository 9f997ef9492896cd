#include <dlfcn.h>
#include <zembra/system.h>

#include <array>

namespace zbsys {

std::uint32_t GetSysColor(SystemColor color) { return color == SystemColor::Window ? 0xFFFFFF : 0; }

std::u16string_view GetDatePicture(DatePicture picture) {
  switch (picture) {
    case DatePicture::ShortDate: return u"M/d/yyyy";
    case DatePicture::LongDate: return u"dddd, MMMM d, yyyy";
    case DatePicture::ShortTime: return u"h:mm tt";
  }
  return {};
}

std::u16string_view GetMonthName(int month) {
  static constexpr std::array<std::u16string_view, 12> kNames = {
      u"January", u"February", u"March",     u"April",   u"May",      u"June",
      u"July",    u"August",   u"September", u"October", u"November", u"December"};
  return month >= 1 && month <= 12 ? kNames[month - 1] : u"";
}

std::u16string_view GetDayName(int weekday) {
  static constexpr std::array<std::u16string_view, 7> kNames = {
      u"Sunday", u"Monday", u"Tuesday", u"Wednesday", u"Thursday", u"Friday", u"Saturday"};
  return weekday >= 0 && weekday <= 6 ? kNames[weekday] : u"";
}

const char* GetModuleFileName(const void* address) {
  Dl_info module{};
  return dladdr(address, &module) != 0 && module.dli_fname ? module.dli_fname : "";
}

void* LoadLibrary(const char* path) { return dlopen(path, RTLD_NOW | RTLD_LOCAL); }

void* GetProcAddress(void* library, const char* name) { return dlsym(library, name); }

void FreeLibrary(void* library) { dlclose(library); }

}  // namespace zbsys
