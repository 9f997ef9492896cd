#pragma once

#include "load/sheet_content.h"
#include "load/xml/strings_reader.h"

namespace XlsxMultiplatform {

/// Reads the rows of a `sheetData` element, in as many helpings as they come. A row or a cell that does not
/// say where it is throws Status::InvalidFile.
class SheetDataReader {
 public:
  SheetDataReader(const LoadContext& context, SheetContent& content, SharedStringTable& sheetStrings)
      : m_context(context), m_content(content), m_strings(context, sheetStrings) {}

  void ReadSheetData(XmlNode rows);

 private:
  void ReadCell(XmlNode element, std::uint32_t row);
  void ReadValue(MyXlsxObject& cell, std::string_view type, std::string_view text);
  void ReadInlineString(MyXlsxObject& cell, XmlNode item);
  void ReadFormula(XmlNode formula, const MyXlsxObject& cell);

  const LoadContext& m_context;
  SheetContent& m_content;
  StringsReader m_strings;
};

}  // namespace XlsxMultiplatform
