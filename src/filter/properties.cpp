#include "filter/properties.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>
#include <vector>

#include "base/numbers.h"
#include "base/text.h"
#include "filter/document.h"
#include "filter/request.h"
#include "package/package.h"

namespace XlsxMultiplatform {
namespace {

using namespace std::chrono;

/// Writers that know no date put the year 1 or 1601 in its place.
constexpr int kFirstYear = 1970;
constexpr int kLastYear = 3000;

/// Takes the field before the next separator off `text`.
int TakeNumber(std::string_view& text, char separator, int absent = 0) {
  const std::string_view field = text.substr(0, text.find(separator));
  text.remove_prefix(std::min(field.size() + 1, text.size()));
  return ReadInteger(field).value_or(absent);
}

/// "2023-01-15", "2023-01" or "2023".
std::optional<sys_days> ReadDate(std::string_view text) {
  const int y = TakeNumber(text, '-');
  const int m = TakeNumber(text, '-', 1);
  const int d = TakeNumber(text, '-', 1);
  if (y < kFirstYear || y > kLastYear || m > 12 || d > 31) return std::nullopt;
  const year_month_day date = year(y) / m / d;
  return date.ok() ? std::optional(sys_days(date)) : std::nullopt;
}

/// "10:20:30.5" or "02:00", in whole seconds.
seconds ReadClock(std::string_view text) {
  const hours h(TakeNumber(text, ':'));
  const minutes m(TakeNumber(text, ':'));
  return h + m + seconds(TakeNumber(text, ':'));
}

/// A time of day with its zone, as the time since midnight in UTC.
seconds ReadZonedTime(std::string_view text) {
  const std::size_t sign = text.find_first_of("+-");
  if (sign == std::string_view::npos) return ReadClock(text);
  const seconds offset = ReadClock(text.substr(sign + 1));
  return ReadClock(text.substr(0, sign)) + (text[sign] == '+' ? -offset : offset);
}

/// "2023-01-15T10:20:30Z" as "01/15/2023 10:20:30 AM" in the machine's time zone; empty when it is no date.
std::u16string FormatW3cDateTime(std::string_view text) {
  const std::size_t split = text.find('T');
  const std::optional<sys_days> date = ReadDate(text.substr(0, split));
  if (!date) return {};
  const seconds timeOfDay = split == std::string_view::npos ? 0s : ReadZonedTime(text.substr(split + 1));
  const std::time_t instant = (*date + timeOfDay).time_since_epoch().count();
  std::tm local{};
  if (!localtime_r(&instant, &local)) return {};
  const hours hour(local.tm_hour);
  return ToUtf16(fmt::format("{:02}/{:02}/{} {:02}:{:02}:{:02} {}", local.tm_mon + 1, local.tm_mday,
                             local.tm_year + 1900, make12(hour).count(), local.tm_min, local.tm_sec,
                             is_am(hour) ? "AM" : "PM"));
}

struct CoreProperty {
  std::u16string_view key;
  std::string_view element;
  std::u16string (*read)(std::string_view content);
};

constexpr CoreProperty kCoreProperties[] = {
    {u"author", "dc:creator", ToUtf16},
    {u"create_date", "dcterms:created", FormatW3cDateTime},
    {u"modified_date", "dcterms:modified", FormatW3cDateTime},
    {u"keywords", "cp:keywords", ToUtf16},
    {u"last_saved_by", "cp:lastModifiedBy", ToUtf16},
    {u"revision_number", "cp:revision", ToUtf16},
    {u"subject", "dc:subject", ToUtf16},
    {u"title", "dc:title", ToUtf16},
};

/// Fills a zeroed field with as many whole characters as fit before its terminator.
void CopyCut(std::u16string_view text, std::span<char16_t> field) {
  std::ranges::copy(Head(text, field.size() - 1), field.begin());
}

std::vector<_METADATAITEM> ParseCoreProperties(const XmlDocument& part) {
  std::vector<_METADATAITEM> items;
  if (!part.IsWellFormed()) return items;
  for (const CoreProperty& property : kCoreProperties) {
    const std::u16string value =
        property.read(XmlContent(XmlChild(part.Top(), "cp:coreProperties", property.element)));
    if (value.empty()) continue;
    _METADATAITEM& item = items.emplace_back();
    CopyCut(property.key, item.szKey);
    CopyCut(value, item.szValue);
  }
  return items;
}

/// An empty document when the file is no package or the part is missing or damaged.
XmlDocument ReadCoreXml(const File& file) {
  try {
    XlsxPackage package(file, AbortPoll());
    for (const PackageEntry& entry : package.GetEntryList()->Entries()) {
      if (entry.name.find("core.xml") != std::string::npos) return package.LoadPackageXmlPart(entry.name);
    }
  } catch (const Failure& failure) {
    if (failure.GetStatus() != Status::InvalidFile) throw;
  }
  return {};
}

std::vector<_METADATAITEM> ReadProperties(const _METADATADISPATCH& request) {
  const PackageSource source(OpenDocument(request.pszFileName, Status::CannotOpen),
                             {request.pszFileName, request.pPasswordOptions, request.pFilterData});
  return ParseCoreProperties(ReadCoreXml(source.Open(request.pszFileName)));
}

}  // namespace

void ReadFileMetaData(_METADATADISPATCH& request) {
  const std::vector<_METADATAITEM> items = ReadProperties(request);
  if (items.empty()) return;
  _METADATAITEMS& block = Required(request.pItems);
  Check(Required(request.pfnItems)(&block, static_cast<std::uint32_t>(items.size())));
  std::ranges::copy(items, &Required(block.pItems));
}

}  // namespace XlsxMultiplatform
