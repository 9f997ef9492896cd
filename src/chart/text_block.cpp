/*
 * Fits text into a width in two ways. LayOutText feeds runs, each in its own font, to a
 * LineBuilder, whose pieces DrawTextBlock then draws; Wrapped and Shortened work on a plain string
 * in one font, and write line feeds or dots into the text itself.
 */
#include "chart/text_block.h"

#include "base/text.h"

namespace XlsxMultiplatform::chart {
namespace {

constexpr std::size_t kNowhere = std::u16string_view::npos;

/// The place of the last space before which the text fits into `room`.
std::size_t FindBreak(std::u16string_view text, double room, const DrawFont& font) {
  // The search begins at the first character that no longer fits. A space there counts too, since
  // the break drops it: "ab cd" with room for just "ab" breaks at 2.
  return text.rfind(u' ', font.CountFitting(text, room));
}

/// How many units of a text that is `width` wide would fill `room` if all were alike.
std::size_t ProportionalLength(std::u16string_view text, double width, double room) {
  return Truncate<std::size_t>(room / width * static_cast<double>(text.size()));
}

/// A little less of a word than fills `room`, but always a whole character.
std::u16string_view CutWord(std::u16string_view text, double room, const DrawFont& font) {
  // A character takes up to two UTF-16 units. Asking for at least that many keeps the head from
  // being empty, so AddWrapped gets on even in a tiny room.
  constexpr std::size_t kLongestCharacter = 2;
  const std::size_t filling = ProportionalLength(text, font.Measure(text).x, room);
  return Head(text, filling > kLongestCharacter ? filling - 1 : kLongestCharacter);
}

// Pieces of the open line count x from its left end. EndLine centres them on 0 below the earlier
// lines, and Finish moves them all right by half the width of the block, which is known only then.
class LineBuilder {
 public:
  explicit LineBuilder(double maxWidth) : m_maxWidth(maxWidth) {}

  void AddRun(const Title::_Run& run, const DrawFont& font) {
    std::u16string_view rest = run.text;
    for (std::size_t feed = rest.find(u'\n'); feed != kNowhere; feed = rest.find(u'\n')) {
      AddWrapped(rest.substr(0, feed), run.runPr, font);
      EndLine();
      rest.remove_prefix(feed + 1);
    }
    // The line stays open, so that the next run can continue it. Only a line feed or a wrap closes
    // a line and adds it to the size of the block, which is why LayOutPieTitle ends its text with
    // a line feed.
    if (!rest.empty()) AddWrapped(rest, run.runPr, font);
  }

  TextBlock Finish() && {
    for (TextBlock::Piece& piece : m_block.pieces) piece.origin.x += m_block.size.x / 2;
    return std::move(m_block);
  }

 private:
  void AddWrapped(std::u16string_view text, const _RunProps& runPr, const DrawFont& font) {
    // With no space to break at, a word that follows other text moves to a new line, and is cut
    // only once it has a line to itself.
    while (!text.empty() && font.Measure(text).x > Room()) {
      if (const std::size_t space = FindBreak(text, Room(), font); space != kNowhere) {
        Add(text.substr(0, space), runPr, font);
        text.remove_prefix(space + 1);
      } else if (m_line.x == 0) {
        const std::u16string_view head = CutWord(text, Room(), font);
        // What is left is too short to cut, and goes on this line although it is too wide.
        if (head.size() == text.size()) break;
        Add(head, runPr, font);
        text.remove_prefix(head.size());
      }
      EndLine();
    }
    // Even an empty text is added, as it gives a blank line the height of its font.
    Add(text, runPr, font);
  }

  /// What is left of the open line.
  double Room() const { return m_maxWidth - m_line.x; }

  void Add(std::u16string_view text, const _RunProps& runPr, const DrawFont& font) {
    m_block.pieces.push_back({std::u16string(text), runPr, {m_line.x, 0}});
    m_line = {m_line.x + font.Measure(text).x, std::max(m_line.y, font.Measure(u"0").y)};
  }

  /// Centres the line on x = 0.
  void EndLine() {
    for (TextBlock::Piece& piece : std::span(m_block.pieces).subspan(m_lineStart)) {
      // This y is the middle of the line, which DrawTextBlock relies on when it centres each piece
      // vertically.
      piece.origin = {piece.origin.x - m_line.x / 2, m_block.size.y + m_line.y / 2};
    }
    m_block.size = {std::max(m_block.size.x, m_line.x), m_block.size.y + m_line.y};
    m_lineStart = m_block.pieces.size();
    m_line = {};
  }

  double m_maxWidth;
  TextBlock m_block;
  std::size_t m_lineStart = 0;  ///< the first piece of the open line
  Z_POINTD m_line{};            ///< its size so far
};

}  // namespace

TextBlock LayOutText(std::span<const Title::_Run> runs, double maxWidth, Engine& utilEngine) {
  LineBuilder lines(maxWidth);
  for (const Title::_Run& run : runs) lines.AddRun(run, DrawFont(utilEngine, run.runPr.font));
  return std::move(lines).Finish();
}

void DrawTextBlock(Engine& engine, const TextBlock& block, Z_POINTD topLeft) {
  for (const auto& [text, runPr, origin] : block.pieces) {
    AddDrawText(engine, text, runPr.font, Z_POINTD{topLeft.x + origin.x, topLeft.y + origin.y}, runPr.color,
                {.vertical = zbdrw::Alignment::Center});
  }
}

std::u16string Wrapped(std::u16string text, Z_POINTD room, const DrawFont& font) {
  constexpr int kMaxLines = 4;
  const int maxLines = std::min(Truncate(room.y / font.Measure(u"0").y), kMaxLines);
  std::u16string_view rest = text;
  // Three lines take two breaks, so the count starts at 1. The last line can remain too wide.
  for (int line = 1; line < maxLines && font.Measure(rest).x > room.x; ++line) {
    const std::size_t space = FindBreak(rest, room.x, font);
    if (space == kNowhere) break;
    // One unit replaces another, so the length stays the same and `rest` still points into the
    // text.
    text[text.size() - rest.size() + space] = u'\n';
    rest.remove_prefix(space + 1);
  }
  return text;
}

std::u16string Shortened(std::u16string text, double maxWidth, const DrawFont& font) {
  constexpr std::u16string_view kDots = u"...";
  // Only the last line is shortened. Without a line feed, npos + 1 wraps to 0 and the whole text
  // is that line.
  const std::size_t start = text.rfind(u'\n') + 1;
  const std::u16string_view line = std::u16string_view(text).substr(start);
  const double width = font.Measure(line).x;
  if (width <= maxWidth) return text;
  const std::size_t length = ProportionalLength(line, width, maxWidth);
  if (length <= kDots.size()) return text;
  // A line of 20 units that is twice as wide as allowed has a length of 10, and keeps 7 units
  // before the dots.
  return std::u16string(Head(text, start + length - kDots.size())).append(kDots);
}

}  // namespace XlsxMultiplatform::chart
