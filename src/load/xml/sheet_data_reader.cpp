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
    if (name[0] == 'r') found.reference = attribute.value();
    if (name[0] == 't') found.type = attribute.value();
    if (name[0] == 's') found.styleIndex = ReadIndex(attribute.value()).value_or(0);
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

RowInfo ReadRowInfo(XmlNode row) {
  const std::int32_t number = XmlInt(row, "r");
  if (number < 1 || std::cmp_greater(number, limits::kMaxRow)) throw Failure(Status::InvalidFile);
  return {.height = XmlHas(row, "ht") ? std::optional(XmlDouble(row, "ht")) : std::nullopt,
          .row = static_cast<std::uint32_t>(number),
          .styleIndex = XmlBool(row, "customFormat") ? XmlInt(row, "s", kNoIndex) : kNoIndex,
          .isHidden = XmlBool(row, "hidden"),
          .adjustsHeight = !XmlBool(row, "customHeight", true)};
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
