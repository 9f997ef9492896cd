/*
 * Breaks a text into lines, places them in or around a frame, and turns placed lines into bars and
 * outlines. SplitIntoLines does the breaking for measuring, for finding the first baseline and for
 * ForEachLine, so the last two must pass it the same width to agree on the lines. Wrapping adds up
 * the advances from Lookup, while a finished line is measured from the glyphs that ShapeLine
 * gives. OutlineOf runs on top of ForEachLine.
 */
#include "drawing/text/text_layout.h"

#include <limits>

#include "drawing/text/shaper.h"
#include "kernel/unicode.h"

namespace zbdrw {
namespace {

constexpr double kUnlimited = std::numeric_limits<double>::infinity();

/// How much of the text goes on a line of the width: through the last blank that fits, or else the characters
/// that do, and at least one. A line feed ends the line.
std::size_t FittingLength(ScaledFont& font, std::u16string_view text, double width) {
  if (width == kUnlimited) return std::min(text.find(u'\n'), text.size());
  std::size_t afterBlank = 0;
  std::u16string_view rest = text;
  while (!rest.empty() && rest.front() != u'\n') {
    const std::size_t length = text.size() - rest.size();
    const char32_t code = zbkrn::TakeCharacter(rest);
    width -= font.Lookup(code).glyph.advance;
    if (code == U' ') afterBlank = length + 1;
    // A blank may overrun the width, but no other character may. With a width of 30 and advances
    // of 10, "ab cd" overruns at the c and gives 3. The first character passes whatever its width,
    // or SplitIntoLines would never get past it.
    if (code != U' ' && width < 0 && length > 0) return afterBlank > 0 ? afterBlank : length;
  }
  return text.size() - rest.size();
}

/// Visits at least one line. The blanks at which a line is wrapped are not part of it.
template <typename Visit>
void SplitIntoLines(ScaledFont& font, std::u16string_view text, double width, const Visit& visit) {
  for (;;) {
    const std::u16string_view line = text.substr(0, FittingLength(font, text, width));
    text.remove_prefix(line.size());
    const bool isWrapped = !text.empty() && text.front() != u'\n';
    // In a line of blanks alone nothing is found, and npos + 1 wraps to 0, which leaves an empty
    // line.
    visit(isWrapped ? line.substr(0, line.find_last_not_of(u' ') + 1) : line);
    if (text.empty()) return;
    // After a line feed at the very end the text is empty, and the next round visits one more,
    // empty line.
    if (!isWrapped) text.remove_prefix(1);
  }
}

/// How much of the free room lies before what is aligned.
double ShareBefore(Alignment alignment) {
  if (alignment == Alignment::Center) return 0.5;
  return alignment == Alignment::Far ? 1 : 0;
}

double FirstBaseline(const TextBlock& block, double wrapWidth) {
  if (block.vertical == Alignment::Baseline) return block.frame.y;
  if (block.vertical == Alignment::Near) return block.frame.y + block.font.Ascent();
  // A height of 100 with three lines of 20 leaves a room of 40, so Center starts 20 down and Far
  // 40. Text taller than the frame makes the room negative and begins above it.
  double room = block.frame.height;
  SplitIntoLines(block.font, block.text, wrapWidth,
                 [&](std::u16string_view) { room -= block.font.LineHeight(); });
  return block.frame.y + room * ShareBefore(block.vertical) + block.font.Ascent();
}

}  // namespace

Z_POINTD MeasureText(ScaledFont& font, std::u16string_view text) {
  Z_POINTD size = {0, 0};
  SplitIntoLines(font, text, kUnlimited, [&](std::u16string_view line) {
    size = {std::max(size.x, MeasureLine(font, line)), size.y + font.LineHeight()};
  });
  return size;
}

void ForEachLine(const TextBlock& block, const std::function<void(const TextLine&)>& visit) {
  const double wrapWidth = block.frame.width > 0 ? block.frame.width : kUnlimited;
  double baseline = FirstBaseline(block, wrapWidth);
  // The lines share this buffer, so the glyphs of a TextLine last only until its visit returns.
  std::vector<Glyph> glyphs;
  SplitIntoLines(block.font, block.text, wrapWidth, [&](std::u16string_view line) {
    ShapeLine(block.font, line, glyphs);
    const double width = WidthOf(glyphs);
    const double left = block.frame.x + (block.frame.width - width) * ShareBefore(block.horizontal);
    visit({glyphs, {left, baseline}, width});
    baseline += block.font.LineHeight();
  });
}

std::vector<Z_RECTD> DecorationsOf(const TextLine& line, const ScaledFont& font) {
  std::vector<Z_RECTD> bars;
  const FaceMetrics& metrics = font.Metrics();
  const auto add = [&](double depth) {
    const double least = font.IsOnGrid() ? 1 : 0;
    bars.push_back({line.origin.x, line.origin.y + depth, line.width,
                    std::max(font.ToWorld(metrics.lineThickness), least)});
  };
  if (font.Style() & kUnderline) {
    // The depth is that of the bar's middle, so half the thickness comes off to give its top edge.
    add(std::max(font.ToWorld(metrics.underlineDepth - metrics.lineThickness / 2), 1.0));
  }
  if (font.Style() & kStrikeOut) add(-font.ToWorld(metrics.strikeOutHeight));
  return bars;
}

void AddGlyphOutline(const Glyph& glyph, Z_POINTD origin, const ScaledFont& font, Outline& outline) {
  glyph.face->AddOutline(glyph.id, {font.Em(), 0, 0, font.Em(), origin.x, origin.y}, outline);
}

Outline OutlineOf(const TextBlock& block) {
  Outline outline;
  ForEachLine(block, [&](const TextLine& line) {
    ForEachEvenGlyph(line, [&](const Glyph& glyph, Z_POINTD origin) {
      block.font.AddCost(cost::kNewGlyph);
      AddGlyphOutline(glyph, origin, block.font, outline);
    });
    for (const Z_RECTD& bar : DecorationsOf(line, block.font)) outline.Append(Outline::Rectangle(bar));
  });
  return outline;
}

}  // namespace zbdrw
