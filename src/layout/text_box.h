// A text in one or more fonts, cut into lines.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "layout/cell_fonts.h"

namespace XlsxMultiplatform {

/// One run on one line.
struct _XLSSTRING {
  std::u16string_view text;
  const CellFont* font = nullptr;
  Color color = kBlack;
  double width = 0;
};

struct _TEXTLINE {
  std::size_t firstRun = 0;
  std::size_t runCount = 0;
  double height = 0;   ///< the largest em size of its runs, in whole pixels
  double width = 0;    ///< without the blanks at which it was wrapped
  double yOffset = 0;  ///< from the top of the text
};

/// One box serves cell after cell, so that laying out a cell seldom allocates: Reset it, Append the runs, and
/// make the lines in one of the two ways.
class _XLSTEXTBOX {
 public:
  void Reset(bool keepsLineFeeds);
  void Append(std::u16string_view text, const CellFont& font, Color color);

  void PlaceOnOneLine();
  /// Breaks at line feeds, after blanks and hyphens, and within a word that is longer than a line. Lines that
  /// nearly fit into `height` move closer until they do, and what lies far below it is left out.
  void Wrap(double width, double height);

  std::u16string_view Text() const { return m_text; }
  /// None for an empty text.
  std::span<const _TEXTLINE> Lines() const { return m_lines; }
  std::span<const _XLSSTRING> Runs(const _TEXTLINE& line) const {
    return std::span(m_runs).subspan(line.firstRun, line.runCount);
  }
  double TotalHeight() const { return m_totalHeight; }

 private:
  class LineBreaker;

  /// The characters of one Append.
  struct Stretch {
    std::size_t end = 0;
    const CellFont* font = nullptr;
    Color color = kBlack;
  };

  template <typename Visitor>
  void ForEachRun(std::size_t begin, std::size_t end, Visitor visit) const;
  double Width(std::size_t begin, std::size_t end) const;
  _TEXTLINE& StartNewTextLine(std::size_t begin, std::size_t end);

  bool m_keepsLineFeeds = false;
  std::u16string m_text;
  std::vector<Stretch> m_stretches;
  std::vector<_XLSSTRING> m_runs;
  std::vector<_TEXTLINE> m_lines;
  double m_totalHeight = 0;
};

}  // namespace XlsxMultiplatform
