#pragma once

#include <string>
#include <vector>

#include "load/load_context.h"

namespace XlsxMultiplatform {

/// Adds the strings of XML parts to one table.
class StringsReader {
 public:
  StringsReader(const LoadContext& context, SharedStringTable& table) : m_context(context), m_table(table) {}

  /// Adds an `si` or `is` element and gives its index.
  std::uint32_t ParseRichTextItem(XmlNode item);
  std::uint32_t AddPlainText(std::string_view utf8);

 private:
  const LoadContext& m_context;
  SharedStringTable& m_table;
  // Kept from one string to the next for their memory.
  std::u16string m_text;
  std::vector<TextRun> m_runs;
};

SharedStringTable ParseSharedStrings(const LoadContext& context, std::string_view partName);

}  // namespace XlsxMultiplatform
