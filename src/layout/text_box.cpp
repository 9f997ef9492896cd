/*
 * Collects text in several fonts and cuts it into lines of measured runs. Append stores the
 * characters together and notes where each font ends; PlaceOnOneLine or Wrap then makes the lines
 * through StartNewTextLine, which splits a range at the font borders. The runs are views into the
 * stored text, so all of it must be appended before the first line is made. LineBreaker decides
 * where the lines of a wrapped text end.
 */
#include "layout/text_box.h"

#include <algorithm>

#include "base/limits.h"
#include "base/text.h"

namespace XlsxMultiplatform {
namespace {

/// In em sizes. The least is what the usual fonts need for their lines not to touch.
constexpr double kLineSpacing = 1.3;
constexpr double kLeastLineSpacing = 1.15;

constexpr bool EndsWord(char16_t c) { return c == u' ' || c == u'-' || c == u'\n'; }

}  // namespace

/// Takes a word at a time, so that each character is measured a fixed number of times.
class _XLSTEXTBOX::LineBreaker {
 public:
  LineBreaker(_XLSTEXTBOX& box, double width, double height)
      : m_box(box), m_text(box.m_text), m_width(width), m_height(height) {}

  void Run() {
    while (m_at < m_text.size() && !IsFull()) {
      TakeWord();
      TakeSeparators();
    }
    // The last line has no break after it. A text that ends with a line feed gets an empty line
    // here.
    if (!IsFull()) EndLine();
  }

 private:
  bool IsFull() const { return m_hiddenLines >= limits::kMaxHiddenLines; }
  bool Peek(char16_t c) const { return m_at < m_text.size() && m_text[m_at] == c; }

  void TakeWord() {
    const std::size_t end = std::find_if(m_text.begin() + m_at, m_text.end(), EndsWord) - m_text.begin();
    // At a blank or line feed there is no word to take. A hyphen goes on as a word of no width, so
    // that it moves to a new line if the blanks before it have already filled this one.
    if (end == m_at && !Peek(u'-')) return;
    // A very long word is not measured whole; it starts on a line of its own and is taken
    // character by character.
    const bool isLong = end - m_at > limits::kMaxWholeWord;
    const double width = isLong ? 0 : m_box.Width(m_at, end);
    if (m_at > m_lineStart && (isLong || m_used + width > m_width)) WrapLine();
    if (isLong || width > m_width) return TakeCharacters(end);
    m_used += width;
    m_at = end;
  }

  /// Every line gets at least one character.
  void TakeCharacters(std::size_t end) {
    while (m_at < end && !IsFull()) {
      // The two halves of a surrogate pair stay together, as neither can be measured or drawn
      // alone.
      const std::size_t next = std::min(end, m_at + (IsHighSurrogate(m_text[m_at]) ? 2 : 1));
      const double width = m_box.Width(m_at, next);
      if (m_at > m_lineStart && m_used + width > m_width) EndLine();
      m_used += width;
      m_at = next;
    }
  }

  /// A hyphen and blanks stay with the word before them, even beyond the line's width.
  void TakeSeparators() {
    const std::size_t begin = m_at;
    if (Peek(u'-')) ++m_at;
    while (Peek(u' ')) ++m_at;
    if (Peek(u'\n')) {
      EndLine();
      // The line feed itself belongs to no line.
      m_lineStart = ++m_at;
    } else if (m_at > begin) {
      m_used += m_box.Width(begin, m_at);
    }
  }

  void WrapLine() {
    std::size_t blanks = m_at;
    while (blanks > m_lineStart && m_text[blanks - 1] == u' ') --blanks;
    // The blanks stay in the runs of the line but not in its width, so "ab " at the right of a
    // cell ends with its b at the edge.
    EndLine().width -= m_box.Width(blanks, m_at);
  }

  _TEXTLINE& EndLine() {
    _TEXTLINE& line = m_box.StartNewTextLine(m_lineStart, m_at);
    // Lines that start below the rectangle are counted until Run stops. A line of no height does
    // not move the next one down and would never get there, so it counts as well.
    if (line.yOffset >= m_height || line.height == 0) ++m_hiddenLines;
    m_lineStart = m_at;
    m_used = 0;
    return line;
  }

  _XLSTEXTBOX& m_box;
  std::u16string_view m_text;
  double m_width;
  double m_height;
  std::size_t m_lineStart = 0;
  std::size_t m_at = 0;
  double m_used = 0;  ///< the width from m_lineStart to m_at
  std::size_t m_hiddenLines = 0;
};

void _XLSTEXTBOX::Reset(bool keepsLineFeeds) {
  m_keepsLineFeeds = keepsLineFeeds;
  m_text.clear();
  m_stretches.clear();
  m_runs.clear();
  m_lines.clear();
  m_totalHeight = 0;
}

void _XLSTEXTBOX::Append(std::u16string_view text, const CellFont& font, Color color) {
  const std::size_t begin = m_text.size();
  const auto isDropped = [this](char16_t c) { return c == u'\r' || (c == u'\n' && !m_keepsLineFeeds); };
  m_text += text;
  m_text.erase(std::remove_if(m_text.begin() + begin, m_text.end(), isDropped), m_text.end());
  // Stretches without characters are left out, so the ends rise strictly, as the search in
  // ForEachRun needs, and a text that is not empty has at least one.
  if (m_text.size() > begin) m_stretches.push_back({m_text.size(), &font, color});
}

void _XLSTEXTBOX::PlaceOnOneLine() {
  if (!m_text.empty()) StartNewTextLine(0, m_text.size());
}

void _XLSTEXTBOX::Wrap(double width, double height) {
  if (!m_text.empty()) LineBreaker(*this, width, height).Run();
  if (m_lines.size() < 2 || m_totalHeight <= height) return;
  const double share = height / m_totalHeight;
  // Three lines of 10 take 39. In a height of 36 the spacing becomes 1.2 and the offsets 0, 13, 26
  // turn into 0, 12, 24; in 33 it would be 1.1, so the lines stay as they are and run over.
  if (share * kLineSpacing < kLeastLineSpacing) return;
  for (_TEXTLINE& line : m_lines) line.yOffset *= share;
  m_totalHeight = height;
}

/// Visits at least one run, so that an empty line has the height of the font that it is in.
template <typename Visitor>
void _XLSTEXTBOX::ForEachRun(std::size_t begin, std::size_t end, Visitor visit) const {
  // Finds the first stretch that ends after `begin`. The last one is left out of the search, so
  // that a position at the end of the text still finds it. With stretches ending at 3 and 8, the
  // range 2 to 5 gives the runs 2 to 3 and 3 to 5.
  auto stretch =
      std::ranges::upper_bound(m_stretches.begin(), m_stretches.end() - 1, begin, {}, &Stretch::end);
  do {
    const std::u16string_view text = Text().substr(begin, std::min(end, stretch->end) - begin);
    visit(_XLSSTRING{text, stretch->font, stretch->color, stretch->font->Width(text)});
    begin += text.size();
    ++stretch;
  } while (begin < end);
}

double _XLSTEXTBOX::Width(std::size_t begin, std::size_t end) const {
  double width = 0;
  ForEachRun(begin, end, [&](const _XLSSTRING& run) { width += run.width; });
  return width;
}

_TEXTLINE& _XLSTEXTBOX::StartNewTextLine(std::size_t begin, std::size_t end) {
  _TEXTLINE line{.firstRun = m_runs.size(), .yOffset = m_totalHeight};
  ForEachRun(begin, end, [&](const _XLSSTRING& run) {
    m_runs.push_back(run);
    ++line.runCount;
    line.height = std::max<double>(line.height, run.font->lf.PixelHeight());
    line.width += run.width;
  });
  m_totalHeight += kLineSpacing * line.height;
  // The reference holds only until the next line is added.
  return m_lines.emplace_back(line);
}

}  // namespace XlsxMultiplatform
