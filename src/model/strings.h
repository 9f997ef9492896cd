#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "style/styles.h"

namespace XlsxMultiplatform {

/// A stretch of a rich text.
struct TextRun {
  std::size_t length = 0;
  std::optional<MyLogFont> font;  ///< none: the cell's font

  bool operator==(const TextRun&) const = default;
};

/// A view of one string; it is valid until its table next grows.
struct SharedStringItem {
  std::u16string_view text;
  std::span<const TextRun> runs;  ///< they cover the text in order; empty for a plain text
};

/// Strings by index, their characters in one block.
class SharedStringTable {
 public:
  /// Gives the new string's index.
  std::uint32_t Add(std::u16string_view text, std::span<const TextRun> runs = {});

  /// The bytes that adding it takes.
  static std::size_t SizeOf(std::u16string_view text, std::span<const TextRun> runs) {
    return sizeof(End) + text.size() * sizeof(char16_t) + runs.size_bytes();
  }

  std::size_t Count() const { return m_ends.size(); }
  /// An empty string for an index out of range.
  SharedStringItem GetSharedStringItem(std::uint32_t index) const;

 private:
  struct End {
    std::size_t text = 0;
    std::size_t runs = 0;
  };

  std::u16string m_text;
  std::vector<TextRun> m_runs;
  std::vector<End> m_ends;
};

}  // namespace XlsxMultiplatform
