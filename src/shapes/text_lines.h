// The text of a shape, and its cutting into lines.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "draw/text.h"

namespace XlsxMultiplatform::shapes {

struct ShapeRun {
  std::u16string text;  ///< a line feed ends a line
  _DOC_LOGFONT font;
  Color color = kBlack;
  tagLOGPEN outline;  ///< around each letter
};

struct ShapeParagraph {
  std::vector<ShapeRun> runs;  ///< at least one: an empty paragraph has the height of its empty run
  bool isCentered = false;
};

/// What one run puts on one line.
struct ShapeTextPiece {
  const ShapeRun* run;
  std::u16string_view text;
  double x;  ///< from the start of the line
};

struct ShapeTextLine {
  std::vector<ShapeTextPiece> pieces;
  double y = 0;  ///< from the top of the first line
  double width = 0;
  bool isCentered = false;
};

struct _SHAPETEXTBOX {
  std::vector<ShapeTextLine> lines;
  double height = 0;
  bool isComplete = true;  ///< no line was left out for want of room
};

/// Fills lines of `room.x` pixels, breaking after blanks, between runs and inside a word that is wider than a
/// line. It keeps the first line and those that end above `room.y`. The result points into `paragraphs`.
_SHAPETEXTBOX BreakLines(Engine& utilEngine, std::span<const ShapeParagraph> paragraphs, Z_POINTD room);

}  // namespace XlsxMultiplatform::shapes
