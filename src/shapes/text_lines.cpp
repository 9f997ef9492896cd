/*
 * Cuts runs of text into lines of a given width, until one does not fit the height. Each run is
 * split at its line feeds, each stretch between them is wrapped, and each finished line is stacked
 * below the last. The line being filled is carried from run to run, so runs of different fonts can
 * share it. Once a line is refused the result is marked incomplete, and nothing more is added.
 */
#include "shapes/text_lines.h"

#include <algorithm>
#include <utility>

#include "base/text.h"

namespace XlsxMultiplatform::shapes {
namespace {

/// The space between lines, in ems.
constexpr double kLeading = 0.2;

/// How much of `text`, which holds no line feed, goes into `room` pixels at the end of a line. Blanks at the
/// end need no room, and an empty line takes at least one character.
std::size_t CheckBounds(const DrawFont& font, std::u16string_view text, double room, bool isLineEmpty) {
  const std::size_t fitting = font.CountFitting(text, room);
  if (fitting == text.size()) return fitting;
  if (text[fitting] == u' ') return std::min(text.find_first_not_of(u' ', fitting), text.size());
  // With room for four characters of "ab cd", the blank at 2 gives 3: "ab " stays and "cd" goes to
  // the next line.
  if (const std::size_t blank = text.rfind(u' ', fitting); blank != std::u16string_view::npos) {
    return blank + 1;
  }
  // Zero makes AddWrapped end the line and try the word again on an empty one.
  if (!isLineEmpty) return 0;
  // Taking nothing on an empty line would repeat without end, and a surrogate pair must not be
  // split.
  const std::size_t firstCharacter = text.size() > 1 && IsHighSurrogate(text.front()) ? 2 : 1;
  return std::max(fitting, firstCharacter);
}

class LineBreaker {
 public:
  LineBreaker(Engine& utilEngine, Z_POINTD room) : m_utilEngine(utilEngine), m_room(room) {}

  void Add(const ShapeParagraph& paragraph) {
    m_isCentered = paragraph.isCentered;
    for (const ShapeRun& run : paragraph.runs) {
      if (m_box.isComplete) Add(run);
    }
    EndLine();
  }

  _SHAPETEXTBOX TakeLines() { return std::move(m_box); }

 private:
  void Add(const ShapeRun& run) {
    const DrawFont font(m_utilEngine, run.font);
    for (std::u16string_view rest = run.text; m_box.isComplete; EndLine()) {
      const std::size_t feed = rest.find(u'\n');
      AddWrapped(run, font, rest.substr(0, feed));
      if (feed == std::u16string_view::npos) return;
      rest.remove_prefix(feed + 1);
    }
  }

  void AddWrapped(const ShapeRun& run, const DrawFont& font, std::u16string_view text) {
    for (; m_box.isComplete; EndLine()) {
      const std::size_t count = CheckBounds(font, text, m_room.x - m_line.width, m_line.pieces.empty());
      // An empty stretch still gives an empty line its height, but a run that fits nothing does
      // not raise the line it leaves.
      if (count > 0 || m_line.pieces.empty()) m_lineSize = std::max(m_lineSize, std::abs(run.font.dHeight));
      if (count > 0) {
        m_line.pieces.push_back({&run, text.substr(0, count), m_line.width});
        m_line.width += font.Measure(text.substr(0, count)).x;
      }
      text.remove_prefix(count);
      if (text.empty()) return;
    }
  }

  void EndLine() {
    const double size = std::exchange(m_lineSize, 0);
    const double lineHeight = std::max(Round(size), 1);
    // With an em of 20, lines start at 0, 24 and 48; a room of 68 refuses the third, as 48 + 20 is
    // not below 68.
    if (!m_box.lines.empty() && m_box.height + lineHeight >= m_room.y) m_box.isComplete = false;
    if (!m_box.isComplete) return;
    m_line.y = m_box.height;
    m_line.isCentered = m_isCentered;
    m_box.lines.push_back(std::exchange(m_line, {}));
    m_box.height += lineHeight + kLeading * size;
  }

  Engine& m_utilEngine;
  Z_POINTD m_room;
  _SHAPETEXTBOX m_box;
  ShapeTextLine m_line;
  double m_lineSize = 0;  ///< the largest em on m_line
  bool m_isCentered = false;
};

}  // namespace

_SHAPETEXTBOX BreakLines(Engine& utilEngine, std::span<const ShapeParagraph> paragraphs, Z_POINTD room) {
  LineBreaker breaker(utilEngine, room);
  for (const ShapeParagraph& paragraph : paragraphs) breaker.Add(paragraph);
  return breaker.TakeLines();
}

}  // namespace XlsxMultiplatform::shapes
