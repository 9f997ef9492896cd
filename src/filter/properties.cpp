#include "filter/properties.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <utility>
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

constexpr std::string_view kCoreNamespace =
    "http://schemas.openxmlformats.org/package/2006/metadata/core-properties";
constexpr std::string_view kElementsNamespace = "http://purl.org/dc/elements/1.1/";
constexpr std::string_view kTermsNamespace = "http://purl.org/dc/terms/";

/// What the usual prefixes stand for in a part that declares them nowhere.
constexpr std::pair<std::string_view, std::string_view> kUsualPrefixes[] = {
    {"cp", kCoreNamespace}, {"dc", kElementsNamespace}, {"dcterms", kTermsNamespace}};

/// An element's name as the namespaces define it, whatever prefix the writer chose.
struct ExpandedName {
  std::string_view space;
  std::string_view local;
  bool operator==(const ExpandedName&) const = default;
};

struct CoreProperty {
  std::u16string_view key;
  ExpandedName element;
  std::u16string (*read)(std::string_view content);
};

constexpr CoreProperty kCoreProperties[] = {
    {u"author", {kElementsNamespace, "creator"}, ToUtf16},
    {u"create_date", {kTermsNamespace, "created"}, FormatW3cDateTime},
    {u"modified_date", {kTermsNamespace, "modified"}, FormatW3cDateTime},
    {u"keywords", {kCoreNamespace, "keywords"}, ToUtf16},
    {u"last_saved_by", {kCoreNamespace, "lastModifiedBy"}, ToUtf16},
    {u"revision_number", {kCoreNamespace, "revision"}, ToUtf16},
    {u"subject", {kElementsNamespace, "subject"}, ToUtf16},
    {u"title", {kElementsNamespace, "title"}, ToUtf16},
};

/// The namespaces that an element declares, by prefix; "" stands for the default one.
using Declarations = std::map<std::string_view, std::string_view>;

constexpr std::string_view kDefaultDeclaration = "xmlns";
constexpr std::string_view kPrefixDeclaration = "xmlns:";

Declarations DeclaredBy(XmlNode element) {
  Declarations declared;
  for (const pugi::xml_attribute attribute : element.attributes()) {
    const std::string_view name = attribute.name();
    if (name == kDefaultDeclaration) declared.emplace("", attribute.value());
    if (name.starts_with(kPrefixDeclaration)) {
      declared.emplace(name.substr(kPrefixDeclaration.size()), attribute.value());
    }
  }
  return declared;
}

/// The element's own declaration counts before those of the element around it, `outer`.
std::string_view NamespaceOf(XmlNode element, std::string_view prefix, const Declarations& outer) {
  const std::string declaration =
      prefix.empty() ? std::string(kDefaultDeclaration) : fmt::format("{}{}", kPrefixDeclaration, prefix);
  if (const pugi::xml_attribute own = element.attribute(declaration.c_str())) return own.value();
  if (const auto found = outer.find(prefix); found != outer.end()) return found->second;
  const auto usual = std::ranges::find(kUsualPrefixes, prefix, [](const auto& pair) { return pair.first; });
  return usual == std::end(kUsualPrefixes) ? "" : usual->second;
}

/// Nodes other than elements have no name, and match none.
ExpandedName NameOf(XmlNode element, const Declarations& outer) {
  const std::string_view name = element.name();
  const std::size_t colon = name.find(':');
  const std::string_view prefix = colon == std::string_view::npos ? "" : name.substr(0, colon);
  return {NamespaceOf(element, prefix, outer), name.substr(colon + 1)};
}

XmlNode FindCoreProperties(const XmlDocument& part) {
  constexpr ExpandedName kRoot{kCoreNamespace, "coreProperties"};
  for (const XmlNode element : part.Top().children()) {
    if (NameOf(element, {}) == kRoot) return element;
  }
  return {};
}

/// Fills a zeroed field with as many whole characters as fit before its terminator.
void CopyCut(std::u16string_view text, std::span<char16_t> field) {
  std::ranges::copy(Head(text, field.size() - 1), field.begin());
}

/// The first element of each property, in the order of kCoreProperties.
std::array<XmlNode, std::size(kCoreProperties)> FindPropertyElements(XmlNode root) {
  const Declarations outer = DeclaredBy(root);
  std::array<XmlNode, std::size(kCoreProperties)> found{};
  for (const XmlNode element : root.children()) {
    const ExpandedName name = NameOf(element, outer);
    for (std::size_t i = 0; i < found.size(); ++i) {
      if (!found[i] && kCoreProperties[i].element == name) found[i] = element;
    }
  }
  return found;
}

std::vector<_METADATAITEM> ParseCoreProperties(const XmlDocument& part) {
  std::vector<_METADATAITEM> items;
  if (!part.IsWellFormed()) return items;
  const auto elements = FindPropertyElements(FindCoreProperties(part));
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const std::u16string value = kCoreProperties[i].read(XmlContent(elements[i]));
    if (value.empty()) continue;
    _METADATAITEM& item = items.emplace_back();
    CopyCut(kCoreProperties[i].key, item.szKey);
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
