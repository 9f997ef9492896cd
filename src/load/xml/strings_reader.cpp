/*
 * Turns string elements of XML parts into entries of a shared table, each decoded into one text
 * and a list of formatted runs. ParseSharedStrings fills a fresh table item by item through a
 * StringsReader, which clears and refills the same two buffers for each string.
 */
#include "load/xml/strings_reader.h"

#include <algorithm>

#include "base/text.h"
#include "style/styles_reader.h"

namespace XlsxMultiplatform {
namespace {

void AppendText(const LoadContext& context, std::u16string& text, std::string_view utf8) {
  constexpr std::size_t kStepsPerByte = 2;
  context.poll.Charge(kStepsPerByte * utf8.size());
  AppendEscapedText(text, utf8);
}

}  // namespace

std::uint32_t StringsReader::ParseRichTextItem(XmlNode item) {
  m_text.clear();
  m_runs.clear();
  // Each step of pugixml's own iterator is a call into its library, and an item has few children.
  for (XmlNode child = item.first_child(); child; child = child.next_sibling()) {
    const bool isRun = XmlIsNamed(child, "r");
    // Anything but a run or plain text is passed over, so phonetic guides do not end up in the
    // string.
    if (!isRun && !XmlIsNamed(child, "t")) continue;

    const std::size_t start = m_text.size();
    AppendText(m_context, m_text, XmlContent(isRun ? XmlChild(child, "t") : child));
    // A run without text gets no record, so the lengths add up to the text: runs of 2, 0 and 1
    // characters leave 2 and 1.
    if (m_text.size() == start) continue;

    TextRun& run = m_runs.emplace_back();
    run.length = m_text.size() - start;
    if (const XmlNode font = XmlChild(child, "rPr")) {
      const Xlsx& workbook = m_context.workbook;
      run.font = ParseRunFont(font, workbook.styles, workbook.theme, workbook.Options.uYResolution);
    }
  }
  // One font is enough to keep all the runs, since the lengths before a run tell where it starts.
  if (std::ranges::none_of(m_runs, [](const TextRun& run) { return run.font.has_value(); })) m_runs.clear();
  return m_context.AddString(m_table, m_text, m_runs);
}

std::uint32_t StringsReader::AddPlainText(std::string_view utf8) {
  m_text.clear();
  AppendText(m_context, m_text, utf8);
  return m_context.AddString(m_table, m_text);
}

SharedStringTable ParseSharedStrings(const LoadContext& context, std::string_view partName) {
  SharedStringTable table;
  StringsReader reader(context, table);
  const auto readItems = [&](XmlNode list) {
    for (const XmlNode item : XmlChildren(list, "si")) reader.ParseRichTextItem(item);
  };
  const XmlDocument rest = context.package.StreamPackageXmlPart(partName, "si", readItems);
  if (!rest.IsWellFormed()) throw Failure(Status::InvalidFile);
  // These follow the streamed items, because a cell names a shared string by its position in the
  // list.
  readItems(rest.Top().first_child());
  return table;
}

}  // namespace XlsxMultiplatform
