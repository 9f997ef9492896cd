/*
 * Collects from the workbook element the sheets in file order, the defined names and the date
 * system; the sheets' own parts are not opened here.
 */
#include "load/xml/workbook_reader.h"

#include "base/text.h"

namespace XlsxMultiplatform {
namespace {

SheetEntry ReadSheetEntry(XmlNode sheet) {
  // A sheet without a state is visible; hidden and veryHidden both count as not visible.
  return {.name = XmlText(sheet, "name"),
          .relationshipId = std::string(XmlAttribute(sheet, "r:id")),
          .isVisible = !XmlHas(sheet, "state") || XmlAttribute(sheet, "state") == "visible"};
}

DefinedName ReadDefinedName(XmlNode element) {
  DefinedName name{XmlText(element, "name"), ToUtf16(XmlContent(element))};
  // Left unset without the attribute, because 0 is a real position, that of the first sheet.
  if (XmlHas(element, "localSheetId")) name.sheetPosition = XmlInt(element, "localSheetId");
  return name;
}

}  // namespace

WorkbookContent ReadWorkbookXml(XmlNode workbook) {
  WorkbookContent content;
  for (const XmlNode sheet : XmlChildren(XmlChild(workbook, "sheets"), "sheet")) {
    content.sheets.push_back(ReadSheetEntry(sheet));
  }
  for (const XmlNode name : XmlChildren(XmlChild(workbook, "definedNames"), "definedName")) {
    content.definedNames.push_back(ReadDefinedName(name));
  }
  if (XmlBool(XmlChild(workbook, "workbookPr"), "date1904")) content.dateSystem = DateSystem::From1904;
  return content;
}

}  // namespace XlsxMultiplatform
