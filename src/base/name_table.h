#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace XlsxMultiplatform {

/// One row of a table that gives the words of a file format their meaning.
template <typename Value>
struct Named {
  std::string_view name;
  Value value;
};

/// The value of the row with exactly that name.
template <typename Value, std::size_t Size>
constexpr std::optional<Value> FindNamed(const Named<Value> (&table)[Size], std::string_view name) {
  for (const auto& row : table) {
    if (row.name == name) return row.value;
  }
  return std::nullopt;
}

}  // namespace XlsxMultiplatform
