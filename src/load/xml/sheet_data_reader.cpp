#include "load/xml/sheet_data_reader.h"

#include "base/name_table.h"
#include "base/numbers.h"
#include "base/text.h"

namespace XlsxMultiplatform {
namespace {

/// By the "t" attribute, the commonest first.
constexpr Named<CellType> kCellTypes[] = {
    {"", CellType::Number},   {"s", CellType::SharedString},
    {"n", CellType::Number},  {"str", CellType::String},
    {"b", CellType::Boolean}, {"e", CellType::Error},
    {"d", CellType::Date},    {"inlineStr", CellType::InlineString},
};

struct CellAttributes {
  const char* reference = "";
  std::string_view type;
  std::int32_t styleIndex = 0;
};

/// One walk in the place of three lookups: this runs for every cell. A parsed attribute always has a name,
/// so the empty name of the one past the last ends the walk, without a call to test for it.
CellAttributes ReadCellAttributes(XmlNode cell) {
  CellAttributes found;
  for (auto attribute = cell.first_attribute();; attribute = attribute.next_attribute()) {
    const char* name = attribute.name();
    if (name[0] == '\0') break;
    if (name[1] != '\0') continue;
    switch (name[0]) {
      case 'r': found.reference = attribute.value(); break;
      case 't': found.type = attribute.value(); break;
      case 's': found.styleIndex = ReadIndex(attribute.value()).value_or(0); break;
      default: break;
    }
  }
  return found;
}

/// Held as optionals: pugixml makes and tests an empty node only through calls into its library.
struct CellChildren {
  std::optional<XmlNode> value;
  std::optional<XmlNode> formula;
  std::optional<XmlNode> inlineString;
};

CellChildren FindCellChildren(XmlNode cell) {
  CellChildren found;
  for (XmlNode child = cell.first_child(); child; child = child.next_sibling()) {
    if (XmlIsNamed(child, "v")) {
      found.value = child;
    } else if (XmlIsNamed(child, "f")) {
      found.formula = child;
    } else if (XmlIsNamed(child, "is")) {
      found.inlineString = child;
    }
  }
  return found;
}

/// Of the attributes that a row is read for, the first of each name, as XmlAttribute finds it.
struct RowAttributes {
  const char* number = nullptr;
  const char* height = nullptr;
  const char* style = nullptr;
  const char* hasStyle = nullptr;
  const char* isHidden = nullptr;
  const char* hasCustomHeight = nullptr;
};

constexpr Named<const char * RowAttributes::*> kRowAttributes[] = {
    {"r", &RowAttributes::number},        {"ht", &RowAttributes::height},
    {"s", &RowAttributes::style},         {"customFormat", &RowAttributes::hasStyle},
    {"hidden", &RowAttributes::isHidden}, {"customHeight", &RowAttributes::hasCustomHeight},
};

/// One walk in the place of six lookups, like ReadCellAttributes.
RowAttributes ReadRowAttributes(XmlNode row) {
  RowAttributes found;
  for (auto attribute = row.first_attribute();; attribute = attribute.next_attribute()) {
    const std::string_view name = attribute.name();
    if (name.empty()) break;
    const auto field = FindNamed(kRowAttributes, name);
    if (field && !(found.**field)) found.** field = attribute.value();
  }
  return found;
}

RowInfo ReadRowInfo(XmlNode row) {
  const RowAttributes found = ReadRowAttributes(row);
  const auto flag = [](const char* value, bool absent) { return value ? ReadXmlBool(value) : absent; };
  const std::int32_t number = found.number ? ReadInteger(found.number).value_or(0) : 0;
  if (number < 1 || std::cmp_greater(number, limits::kMaxRow)) throw Failure(Status::InvalidFile);
  const bool hasStyle = flag(found.hasStyle, false);
  return {.height = found.height ? std::optional(ReadDouble(found.height).value_or(0)) : std::nullopt,
          .row = static_cast<std::uint32_t>(number),
          .styleIndex = hasStyle && found.style ? ReadInteger(found.style).value_or(0) : kNoIndex,
          .isHidden = flag(found.isHidden, false),
          .adjustsHeight = !flag(found.hasCustomHeight, true)};
}

/// A date is spelled out or, by some writers, given as its serial.
std::optional<double> ReadDate(std::string_view text, DateSystem dateSystem) {
  const std::optional<double> serial = ParseIsoDate(text, dateSystem);
  return serial || text.find_first_of("-:") != std::string_view::npos ? serial : ReadDouble(text);
}

/// Whether the cell's cached value, or the lack of one, is of a kind that a marked formula replaces.
bool IsRecalculated(const MyXlsxObject& cell) {
  return cell.IsNumeric() || cell.IsEmpty() || cell.type == CellType::String ||
         cell.type == CellType::Error || cell.type == CellType::Boolean;
}

}  // namespace

void SheetDataReader::ReadSheetData(XmlNode rows) {
  for (const XmlNode element : XmlChildren(rows, "row")) {
    const std::uint32_t row = m_context.Append(m_content.rows, ReadRowInfo(element)).row;
    // The walk of XmlChildren, written out: a row has many cells and few other children.
    for (XmlNode cell = element.first_child(); cell; cell = cell.next_sibling()) {
      if (XmlIsNamed(cell, "c")) ReadCell(cell, row);
    }
    m_context.poll.CheckTimeout();
  }
}

void SheetDataReader::ReadCell(XmlNode element, std::uint32_t row) {
  const CellAttributes attributes = ReadCellAttributes(element);
  MyXlsxObject cell{.uRow = row,
                    .uCol = static_cast<std::uint16_t>(GetColIndex(attributes.reference)),
                    .styleIndex = attributes.styleIndex};
  if (cell.uCol == 0) throw Failure(Status::InvalidFile);

  const CellChildren children = FindCellChildren(element);
  const std::string_view text = children.value ? XmlContent(*children.value) : std::string_view();
  if (children.inlineString && (text.empty() || attributes.type == "inlineStr")) {
    ReadInlineString(cell, *children.inlineString);
  } else if (!text.empty()) {
    ReadValue(cell, attributes.type, text);
  }
  if (children.formula) {
    ReadFormula(*children.formula, cell);
    if (cell.IsEmpty()) {
      m_context.Append(m_content.emptyFormulaCells, cell).type =
          attributes.type == "str" ? CellType::String : CellType::Number;
    }
  }
  m_context.Append(m_content.cells, cell);
}

void SheetDataReader::ReadValue(MyXlsxObject& cell, std::string_view type, std::string_view text) {
  cell.type = FindNamed(kCellTypes, type).value_or(CellType::Blank);
  if (cell.IsEmpty()) return;
  if (cell.type == CellType::SharedString) {
    cell.textIndex = ReadInteger(text).value_or(kNoIndex);
    return;
  }
  if (cell.IsNumeric() || cell.type == CellType::Boolean) {
    const auto value =
        cell.type == CellType::Date ? ReadDate(text, m_context.workbook.dateSystem) : ReadDouble(text);
    if (value) {
      cell.value = *value;
      return;
    }
    // What spells no number is shown as it stands, not as a zero that the file does not hold.
    if (cell.IsNumeric()) cell.type = CellType::String;
  }
  cell.textIndex = m_strings.AddPlainText(text);
}

void SheetDataReader::ReadInlineString(MyXlsxObject& cell, XmlNode item) {
  if (XmlContent(XmlChild(item, "t")).empty() && !XmlChild(item, "r")) return;
  cell.type = CellType::InlineString;
  cell.textIndex = m_strings.ParseRichTextItem(item);
}

void SheetDataReader::ReadFormula(XmlNode formula, const MyXlsxObject& cell) {
  const std::string_view kind = XmlAttribute(formula, "t");
  const std::string_view text = XmlContent(formula);
  const bool isMarked = XmlBool(formula, "ca") && IsRecalculated(cell);
  SheetFormulas& formulas = m_content.formulas;

  if (kind == "shared" && XmlHas(formula, "si")) {
    const std::int32_t index = XmlInt(formula, "si");
    if (!text.empty() && CellRef::Parse(XmlAttribute(formula, "ref")).IsValid()) {
      m_context.package.Keep(sizeof(SharedFormula) + text.size() * sizeof(char16_t));
      formulas.shared.emplace(index, SharedFormula{ToUtf16(text), cell.Key()});
    }
    if (isMarked) m_context.AddFormula(formulas, {.cell = cell.Key(), .sharedIndex = index});
  } else if (isMarked && kind != "array" && !text.empty()) {
    m_context.AddFormula(formulas, {cell.Key(), ToUtf16(text)});
  }
}

}  // namespace XlsxMultiplatform
