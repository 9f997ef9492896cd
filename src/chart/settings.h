// A chart part writes each setting as a child element with the attribute "val".
#pragma once

#include <optional>

#include "base/limits.h"
#include "base/name_table.h"
#include "base/numbers.h"
#include "base/xml.h"

namespace XlsxMultiplatform::chart {

inline std::string_view Setting(XmlNode parent, std::string_view name) {
  return XmlAttribute(XmlChild(parent, name), "val");
}

template <typename Value, std::size_t Size>
Value NamedSetting(XmlNode parent, std::string_view name, const Named<Value> (&table)[Size],
                   Value otherwise) {
  return FindNamed(table, Setting(parent, name)).value_or(otherwise);
}

/// Off when the element is absent, on when it has no value.
inline bool FlagSetting(XmlNode parent, std::string_view name) {
  const XmlNode element = XmlChild(parent, name);
  return element && XmlBool(element, "val", true);
}

/// None for a number too large to calculate with.
inline std::optional<double> ReadChartNumber(std::string_view text) {
  const std::optional<double> number = ReadDouble(text);
  return number && std::abs(*number) <= limits::kMaxChartValue ? number : std::nullopt;
}

inline std::optional<double> NumberSetting(XmlNode parent, std::string_view name) {
  return ReadChartNumber(Setting(parent, name));
}

/// 0 when it is absent or negative.
inline std::size_t CountSetting(XmlNode parent, std::string_view name) {
  return Truncate<std::uint32_t>(NumberSetting(parent, name).value_or(0));
}

}  // namespace XlsxMultiplatform::chart
