// Fitting the texts of a chart into the room that they have.
#pragma once

#include <span>

#include "chart/model.h"
#include "draw/text.h"

namespace XlsxMultiplatform::chart {

/// Runs that are cut into centred lines.
struct TextBlock {
  struct Piece {
    std::u16string text;
    _RunProps runPr;
    Z_POINTD origin{};  ///< its left end, half way up its line, from the block's top left corner
  };

  std::vector<Piece> pieces;
  Z_POINTD size{};
};

/// Lines end at line feeds, and at the last space before `maxWidth`; a longer word is cut. The last run ends
/// with a line feed.
TextBlock LayOutText(std::span<const Title::_Run> runs, double maxWidth, Engine& utilEngine);

void DrawTextBlock(Engine& engine, const TextBlock& block, Z_POINTD topLeft);

/// With line feeds for the spaces at which it must break to fit `room`, in at most four lines and as many as
/// `room` has height for. The last line takes what is left, however wide.
std::u16string Wrapped(std::u16string text, Z_POINTD room, const DrawFont& font);

/// A last line wider than `maxWidth` loses its end to "...".
std::u16string Shortened(std::u16string text, double maxWidth, const DrawFont& font);

}  // namespace XlsxMultiplatform::chart
