/*
 * Stores strings back to back and finds each by where it and the one before it end.
 */
#include "model/strings.h"

namespace XlsxMultiplatform {

std::uint32_t SharedStringTable::Add(std::u16string_view text, std::span<const TextRun> runs) {
  m_text += text;
  m_runs.insert(m_runs.end(), runs.begin(), runs.end());
  m_ends.push_back({m_text.size(), m_runs.size()});
  return static_cast<std::uint32_t>(m_ends.size() - 1);
}

SharedStringItem SharedStringTable::GetSharedStringItem(std::uint32_t index) const {
  if (index >= m_ends.size()) return {};
  // With "ab" and "cde" added the text ends are 2 and 5, so index 1 takes 3 characters from 2.
  const End start = index == 0 ? End{} : m_ends[index - 1];
  const End end = m_ends[index];
  return {std::u16string_view(m_text).substr(start.text, end.text - start.text),
          std::span(m_runs).subspan(start.runs, end.runs - start.runs)};
}

}  // namespace XlsxMultiplatform
