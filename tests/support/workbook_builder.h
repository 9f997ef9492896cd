// Packages and workbooks made in memory, so that each test shows the markup that it is about.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "package/file.h"

namespace XlsxMultiplatform::testing {

using ZipEntries = std::vector<std::pair<std::string, std::string>>;

/// A ZIP archive of names and contents, deflated.
std::string MakeZip(const ZipEntries& entries);

/// An open file with these bytes; it goes with its handle.
File MakeFile(std::string_view bytes);

/// Each markup argument is what stands inside the part's root element.
class WorkbookBuilder {
 public:
  static constexpr std::string_view kWorkbook = "xl/workbook.xml";
  static constexpr std::string_view kFirstSheet = "xl/worksheets/sheet1.xml";

  /// Adds xl/worksheets/sheetN.xml under the name SheetN; `attributes` go into its entry in the sheet list.
  WorkbookBuilder& Sheet(std::string_view markup, std::string_view attributes = "");
  WorkbookBuilder& Styles(std::string_view markup);
  WorkbookBuilder& SharedStrings(std::string_view markup);
  /// Inside `a:themeElements`.
  WorkbookBuilder& Theme(std::string_view markup);
  /// Beside the sheet list.
  WorkbookBuilder& Workbook(std::string_view markup);

  /// Adds a whole part, or replaces the one of that name.
  WorkbookBuilder& Part(std::string_view name, std::string_view content);
  /// Lets the part `source` (empty: the package) refer to the part `target`.
  WorkbookBuilder& Relate(std::string_view source, std::string_view id, std::string_view type,
                          std::string_view target);

  ZipEntries Entries() const;
  std::string Build() const { return MakeZip(Entries()); }

 private:
  WorkbookBuilder& WorkbookPart(std::string_view type, std::string_view name, std::string_view content);

  std::map<std::string, std::string> m_parts;
  std::map<std::string, std::string> m_relationships;  ///< by source
  std::string m_sheetList;
  std::string m_workbookMarkup;
  int m_sheetCount = 0;
};

}  // namespace XlsxMultiplatform::testing
