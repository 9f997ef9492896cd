#include "load/page_keeper.h"

#include <algorithm>
#include <map>
#include <optional>

#include "base/limits.h"
#include "base/status.h"
#include "draw/geometry.h"
#include "layout/cell_format.h"
#include "layout/cell_text.h"
#include "package/relationships.h"
#include "style/chart_plot.h"

namespace XlsxMultiplatform {
namespace {

using Cells = std::span<const MyXlsxObject>;
using Strips = std::vector<PageStrip>;

/// The strips from `first` to `last`, by their places.
struct StripSpan {
  std::size_t first = 0;
  std::size_t last = 0;

  bool IsOne() const { return first == last; }
};

double EndOf(const PageStrip& strip) { return static_cast<double>(strip.start) + strip.size; }

/// The strips that the stretch from `start` to `end` reaches into. One that only touches an edge shows none
/// of it.
std::optional<StripSpan> StripsReached(const Strips& strips, double start, double end) {
  if (!(end > start)) return std::nullopt;
  const auto first =
      std::ranges::partition_point(strips, [&](const PageStrip& s) { return EndOf(s) <= start; });
  const auto finish = std::ranges::partition_point(strips, [&](const PageStrip& s) { return s.start < end; });
  if (first >= finish) return std::nullopt;
  return StripSpan{static_cast<std::size_t>(first - strips.begin()),
                   static_cast<std::size_t>(finish - strips.begin() - 1)};
}

/// StripsReached for stretches that come in the order of their starts, at a cost of the strips passed.
class StripCursor {
 public:
  explicit StripCursor(const Strips& strips) : m_strips(strips) {}

  std::optional<StripSpan> Reached(double start, double end) {
    if (!(end > start)) return std::nullopt;
    while (m_first < m_strips.size() && EndOf(m_strips[m_first]) <= start) ++m_first;
    std::size_t finish = m_first;
    while (finish < m_strips.size() && m_strips[finish].start < end) ++finish;
    if (m_first == finish) return std::nullopt;
    return StripSpan{m_first, finish - 1};
  }

 private:
  const Strips& m_strips;
  std::size_t m_first = 0;
};

/// Places among the cut pages, in the order across and then down or in the other, gathered as runs of
/// neighbours.
class PageMarks {
 public:
  PageMarks(const SheetPages& pages, bool isDownThenOver, const AbortPoll& poll)
      : m_columnCount(pages.columns.size()),
        m_rowCount(pages.rows.size()),
        m_isDownThenOver(isDownThenOver),
        m_poll(poll) {}

  void Mark(StripSpan columns, StripSpan rows) {
    const StripSpan major = m_isDownThenOver ? columns : rows;
    const StripSpan minor = m_isDownThenOver ? rows : columns;
    const std::size_t minorCount = m_isDownThenOver ? m_rowCount : m_columnCount;
    const auto place = [&](std::size_t line, std::size_t across) {
      return static_cast<std::int64_t>(line * minorCount + across);
    };
    if (minor.first == 0 && minor.last + 1 == minorCount) {
      Add(place(major.first, 0), place(major.last, minor.last));
      return;
    }
    m_poll.Charge(major.last - major.first);
    for (std::size_t line = major.first; line <= major.last; ++line) {
      Add(place(line, minor.first), place(line, minor.last));
    }
  }

  /// Sorts what was marked so far into runs that IsMarked can search.
  void Settle() {
    m_poll.Charge(LoadContext::kStepsPerSortedItem * m_runs.size());
    std::ranges::sort(m_runs, {}, &Run::first);
    std::vector<Run> merged;
    for (const Run& run : m_runs) {
      if (!merged.empty() && run.first <= merged.back().last + 1) {
        merged.back().last = std::max(merged.back().last, run.last);
      } else {
        merged.push_back(run);
      }
    }
    m_runs = std::move(merged);
    m_settled = m_runs.size();
  }

  /// Whether the pages of one row strip from column strip `columns.first` to `columns.last` were all marked
  /// before the last Settle. Only for the order across and then down.
  bool AreAllMarked(StripSpan columns, std::size_t row) const {
    const auto place = [&](std::size_t column) {
      return static_cast<std::int64_t>(row * m_columnCount + column);
    };
    const auto settled = std::span(m_runs).first(m_settled);
    const auto after = std::ranges::upper_bound(settled, place(columns.first), {}, &Run::first);
    return after != settled.begin() && std::prev(after)->last >= place(columns.last);
  }

  /// Whether every page was marked before the last Settle.
  bool AreAllMarked() const {
    const auto count = static_cast<std::int64_t>(m_columnCount * m_rowCount);
    return m_settled == 1 && m_runs.front().first == 0 && m_runs.front().last + 1 >= count;
  }

  std::vector<PageRun> TakeRuns() {
    Settle();
    std::vector<PageRun> runs;
    std::int64_t keptBefore = 0;
    for (const Run& run : m_runs) {
      runs.push_back({run.first, run.last - run.first + 1, keptBefore});
      keptBefore += runs.back().count;
    }
    return runs;
  }

 private:
  struct Run {
    std::int64_t first = 0;
    std::int64_t last = 0;
  };

  /// Cells come in rows, so most marks join the one before.
  void Add(std::int64_t first, std::int64_t last) {
    if (!m_runs.empty() && first <= m_runs.back().last + 1 && last + 1 >= m_runs.back().first) {
      m_runs.back() = {std::min(first, m_runs.back().first), std::max(last, m_runs.back().last)};
    } else {
      m_runs.push_back({first, last});
    }
  }

  std::size_t m_columnCount;
  std::size_t m_rowCount;
  bool m_isDownThenOver;
  const AbortPoll& m_poll;
  std::vector<Run> m_runs;
  std::size_t m_settled = 0;
};

bool FitsAcross(const CellText& text, const Z_RECTD& room) {
  return text.Left() >= room.x && text.Right() <= Right(room);
}

/// Finds what is drawn on the pages of one sheet.
class PageKeeper {
 public:
  PageKeeper(const LoadContext& context, const MyWorksheet& sheet)
      : m_package(context.package),
        m_findInk(context.findInk),
        m_options(context.workbook.Options),
        m_theme(context.workbook.theme),
        m_styles(context.workbook.styles),
        m_sheet(sheet),
        m_grid(sheet.grid),
        m_pages(sheet.pages),
        m_layout(context.workbook, sheet, context.utilEngine),
        m_poll(context.poll),
        m_marks(sheet.pages, sheet.pages.isDownThenOver, m_poll),
        m_columnSpans(GetColumnSpans()),
        m_lastColumnIn(GetLastColumns()),
        m_drawnRows(sheet.pages.columns.size()),
        m_rangeMarks(sheet.mergedCells.All().size()),
        m_hasBackgroundPicture(sheet.relationships.FindRelationshipById(sheet.backgroundPictureId) !=
                               nullptr) {
    if (m_pages.isDownThenOver && m_pages.columns.size() > 1) m_acrossMarks.emplace(m_pages, false, m_poll);
  }

  std::vector<PageRun> Keep() {
    ForEachRow([this](Cells row, const std::optional<StripSpan>& rows) {
      MarkCells(row, rows);
      if (rows) MarkRowFormat(row, *rows);
    });
    MarkTables();
    MarkObjects();
    if (m_pages.columns.size() > 1) {
      Across().Settle();
      if (Across().AreAllMarked()) return m_marks.TakeRuns();
      ForEachRow([this](Cells row, const std::optional<StripSpan>& rows) {
        if (rows) MarkOverflowingTexts(row, *rows);
      });
    }
    MarkDrawingObjects();
    return m_marks.TakeRuns();
  }

 private:
  /// For each column strip, the last column that lies in it alone.
  std::vector<std::uint32_t> GetLastColumns() const {
    std::vector<std::uint32_t> last(m_pages.columns.size());
    for (std::uint32_t col = 1; col < m_columnSpans.size(); ++col) {
      if (m_columnSpans[col] && m_columnSpans[col]->IsOne()) last[m_columnSpans[col]->first] = col;
    }
    return last;
  }

  /// For each column of the grid, from column 0: the column strips that it reaches into.
  std::vector<std::optional<StripSpan>> GetColumnSpans() const {
    const GridAxis& columns = m_grid.columns;
    std::vector<std::optional<StripSpan>> spans(columns.Count() + 1);
    for (std::uint32_t col = 1; col <= columns.Count(); ++col) {
      if (columns.Data(col).bHidden) continue;
      spans[col] =
          StripsReached(m_pages.columns, columns.Offset(col), columns.Offset(col) + columns.Size(col));
    }
    return spans;
  }

  /// Calls `visit` with the stored cells of each row and the row strips that the row reaches into, none
  /// when it is hidden.
  template <typename Visitor>
  void ForEachRow(Visitor visit) const {
    const GridAxis& rows = m_grid.rows;
    StripCursor strips(m_pages.rows);
    m_sheet.cellTable.ForEachRowIn({1, rows.Count(), 1, m_grid.columns.Count()}, [&](Cells row) {
      const std::uint32_t line = row.front().uRow;
      const GridData data = rows.Data(line);
      const double top = rows.Offset(line);
      visit(row, data.bHidden ? std::nullopt : strips.Reached(top, top + data.dDimension));
    });
  }

  /// A fill of the sheet's own colour hides nothing but the grid lines and a background picture.
  bool IsSeen(const _MyBrush& fill) const {
    return fill.kind != BrushKind::None && (fill.kind != BrushKind::Solid ||
                                            fill.foreground != m_sheet.clBackColor || m_hasBackgroundPicture);
  }

  bool PaintsItsRectangle(const MyXlsxObject& cell) const {
    return IsSeen(GetCellFill(m_styles, cell)) || GetCellBorder(m_styles, cell).HasSides();
  }

  /// What of a cell is drawn: nothing, its text, or something anywhere in its rectangle.
  enum class Drawing { None, Text, Rectangle };

  /// A format may show nothing of a value; a data bar may still stand in the cell of a number, and an icon
  /// beside its empty text.
  Drawing GetDrawing(const MyXlsxObject& cell) {
    if (PaintsItsRectangle(cell)) return Drawing::Rectangle;
    if (!m_layout.HasContent(cell)) return Drawing::None;
    const CellText& text = m_layout.FillTextBox(cell, m_grid.GetCellDimensions(cell.Key()));
    const bool showsText =
        std::ranges::any_of(text.box.Lines(), [](const _TEXTLINE& line) { return line.width > 0; });
    if (!cell.IsNumeric()) return showsText ? Drawing::Text : Drawing::None;
    const DataBar* bar = m_sheet.dataBars.FindFirstContaining(cell.Key(), m_poll);
    if ((bar && bar->color) ||
        (!text.box.Lines().empty() && m_sheet.iconSets.FindFirstContaining(cell.Key(), m_poll))) {
      return Drawing::Rectangle;
    }
    return showsText ? Drawing::Text : Drawing::None;
  }

  /// A merged range is drawn by a cell that may lie in a hidden row. A cell that is cut by the edge of a
  /// page marks only the pages that its text reaches, unless it paints more.
  void MarkCells(Cells row, const std::optional<StripSpan>& rows) {
    for (const MyXlsxObject* cell = row.data(); cell != row.data() + row.size(); ++cell) {
      m_poll.CheckTimeoutAt(m_cellCount++);
      if (cell->merged) {
        MarkMergedRange(*cell);
        continue;
      }
      const std::optional<StripSpan>& columns = m_columnSpans[cell->uCol];
      if (!rows || !columns) continue;
      if (IsKnownDrawn(*columns, *rows)) {
        if (columns->IsOne()) cell = PassOverStrip(cell, row, columns->first);
        continue;
      }
      const Drawing drawing = GetDrawing(*cell);
      if (drawing == Drawing::None) continue;
      if (drawing == Drawing::Text && !(columns->IsOne() && rows->IsOne())) {
        const Z_RECTD rect = m_grid.GetCellDimensions(cell->Key());
        MarkBox(Intersection(GetTextBox(m_layout.FillTextBox(*cell, rect)), rect));
      } else {
        Mark(*columns, *rows);
      }
    }
  }

  /// The last cell of the row that lies in that column strip alone, for stepping over the cells of a page
  /// that is known to be drawn. Without merged ranges no cell there can mark another page.
  const MyXlsxObject* PassOverStrip(const MyXlsxObject* cell, Cells row, std::size_t strip) const {
    if (!m_sheet.mergedCells.All().empty()) return cell;
    const MyXlsxObject* end = row.data() + row.size();
    return std::ranges::upper_bound(cell, end, m_lastColumnIn[strip], {}, &MyXlsxObject::uCol) - 1;
  }

  /// Whether every page that a cell in these strips lies on is marked already, as most are once the first
  /// cells of a page are seen. Only for cells across a few column strips, so that it costs little.
  bool IsKnownDrawn(StripSpan columns, StripSpan rows) const {
    if (columns.last - columns.first >= kFewStrips) return false;
    for (std::size_t column = columns.first; column <= columns.last; ++column) {
      const std::optional<StripSpan>& drawn = m_drawnRows[column];
      if (!drawn || drawn->first > rows.first || drawn->last < rows.last) return false;
    }
    return true;
  }

  /// Keeps, for each column strip, the last run of row strips all marked in it. Rows come from the top, so
  /// a run that is not next to the kept one is later than it, or else forgotten.
  void NoteDrawn(StripSpan columns, StripSpan rows) {
    if (columns.last - columns.first >= kFewStrips) return;
    for (std::size_t column = columns.first; column <= columns.last; ++column) {
      std::optional<StripSpan>& drawn = m_drawnRows[column];
      if (drawn && rows.first <= drawn->last + 1 && rows.last + 1 >= drawn->first) {
        drawn = StripSpan{std::min(drawn->first, rows.first), std::max(drawn->last, rows.last)};
      } else if (!drawn || rows.last > drawn->last) {
        drawn = rows;
      }
    }
  }

  /// A fill or a border of a merged range covers it whole; its text only what the text takes up.
  void MarkMergedRange(const MyXlsxObject& cell) {
    const MyCellBounds* range = m_sheet.mergedCells.Find(cell.Key(), m_poll);
    if (!range) return;
    RangeMark& mark = m_rangeMarks[static_cast<std::size_t>(range - m_sheet.mergedCells.All().data())];
    const Z_RECTD rect = m_grid.GetRangeDimensions(*range);
    if (mark != RangeMark::Whole && PaintsItsRectangle(cell)) {
      mark = RangeMark::Whole;
      MarkBox(rect);
    } else if (mark == RangeMark::None && m_layout.HasContent(cell)) {
      mark = RangeMark::Text;
      m_poll.CheckTimeoutAt(m_textCount++);
      MarkBox(Intersection(GetTextBox(m_layout.FillTextBox(cell, rect)), rect));
    }
  }

  static Z_RECTD GetTextBox(const CellText& text) {
    if (text.box.Lines().empty()) return {};
    Z_RECTD box{};
    for (const _TEXTLINE& line : text.box.Lines()) {
      const Z_POINTD at = text.ApplyTextBoxAlignment(line);
      const Z_RECTD lineBox{at.x, at.y, line.width, line.height};
      box = HasArea(box)
                ? RectFromEdges(std::min(box.x, lineBox.x), std::min(box.y, lineBox.y),
                                std::max(Right(box), Right(lineBox)), std::max(Bottom(box), Bottom(lineBox)))
                : lineBox;
    }
    return box;
  }

  /// A row's own format fills the gaps before its last stored cell.
  void MarkRowFormat(Cells row, StripSpan rows) {
    const std::int32_t style = m_grid.rows.Data(row.front().uRow).styleIndex;
    if (style < 0 || row.back().uCol <= 1) return;
    if (style != m_rowStyle) {
      m_rowStyle = style;
      m_isRowStyleShown = !m_styles.IsInvisibleStyle(style, false, m_sheet.clBackColor);
    }
    if (!m_isRowStyleShown) return;
    const std::uint32_t last = std::min<std::uint32_t>(row.back().uCol, m_grid.columns.Count() + 1);
    if (const auto columns = StripsReached(m_pages.columns, 0, m_grid.columns.Offset(last))) {
      Mark(*columns, rows);
    }
  }

  void MarkTables() {
    const MyCellBounds sheet{1, limits::kMaxRow, 1, limits::kMaxColumn};
    m_sheet.styledTables.ForEachIntersecting(sheet, m_poll, [this](const StyledTable& table) {
      const auto paints = [](const TableStyleElement& element) {
        return element.format.fill || element.format.border;
      };
      if (std::ranges::any_of(table.Style().elements, paints))
        MarkBox(m_grid.GetRangeDimensions(table.Ref()));
    });
  }

  /// The objects of the drawing part wait for the rest: an anchor's reach is room for its objects to turn and
  /// stretch, so only one whose reach touches a page that nothing else marks is looked at closer.
  void MarkObjects() {
    for (const DrawingAnchor& anchor : m_sheet.anchors) {
      if (!IsDrawnAnchor(anchor)) continue;
      if (anchor.legacyObject) {
        MarkBox(anchor.reach);
      } else {
        m_objects.push_back(&anchor);
      }
    }
    for (const EmbeddedObject& object : m_sheet.embeddedObjs) MarkBox(object.box);
  }

  /// A chart marks its box if it draws, another object where it leaves ink.
  void MarkDrawingObjects() {
    if (m_objects.empty()) return;
    Across().Settle();
    for (const DrawingAnchor* anchor : m_objects) {
      if (IsMarkedWhole(anchor->reach)) continue;
      if (const XmlNode chart = FindChart(FindAnchoredObject(anchor->element))) {
        if (DrawsChart(chart)) MarkBox(anchor->reach);
      } else {
        MarkBox(FindInk(*anchor).value_or(anchor->reach));
      }
    }
  }

  std::optional<Z_RECTD> FindInk(const DrawingAnchor& anchor) const {
    if (!m_findInk) return std::nullopt;
    return m_findInk(anchor, m_theme, m_options.Resolution(m_sheet.dPrintScale), m_poll);
  }

  /// A chart of a kind that is not drawn leaves even its frame empty, and so does one whose part is missing
  /// or cannot be read, as the page finds it. A part that finds no room here may find it on the page, and
  /// counts as drawn. Each part is read once, however many anchors name it, and what its tree took is given
  /// back.
  bool DrawsChart(XmlNode chart) {
    const std::string_view id = XmlAttribute(chart, "r:id");
    const Relationship* relationship = m_sheet.drawing.relationships.FindRelationshipById(id);
    if (!relationship) return false;
    const auto [known, isNew] = m_drawnCharts.try_emplace(relationship->path, true);
    if (!isNew) return known->second;
    const std::uint64_t kept = m_package.KeptBytes();
    try {
      const XmlDocument part = OpenPartById(m_package, m_sheet.drawing.relationships, id);
      known->second = static_cast<bool>(FindDrawnPlot(XmlChild(part.Top(), "c:chartSpace")).element);
    } catch (const Aborted&) {
      throw;
    } catch (const Failure& failure) {
      known->second = failure.GetStatus() == Status::NoMemory;
    }
    m_package.Release(m_package.KeptBytes() - kept);
    return known->second;
  }

  /// Whether every page that `box` reaches was marked before the last Settle; in grid pixels.
  bool IsMarkedWhole(const Z_RECTD& box) const {
    const auto columns = StripsReached(m_pages.columns, box.x, Right(box));
    const auto rows = StripsReached(m_pages.rows, box.y, Bottom(box));
    if (!columns || !rows) return true;
    m_poll.Charge(rows->last - rows->first);
    for (std::size_t row = rows->first; row <= rows->last; ++row) {
      if (!Across().AreAllMarked(*columns, row)) return false;
    }
    return true;
  }

  /// `box` is in grid pixels.
  void MarkBox(const Z_RECTD& box) {
    const auto columns = StripsReached(m_pages.columns, box.x, Right(box));
    const auto rows = StripsReached(m_pages.rows, box.y, Bottom(box));
    if (columns && rows) Mark(*columns, *rows);
  }

  /// A text runs over the empty cells beside it, up to the nearest cell that stops it. Only a text whose
  /// neighbours lie beyond its column strip can reach a page that nothing else has marked, so only such a
  /// text is laid out.
  void MarkOverflowingTexts(Cells row, StripSpan rows) {
    if (AreAllMarked(rows)) return;
    m_stops.clear();
    for (const MyXlsxObject& cell : row) {
      if (cell.merged || m_layout.HasContent(cell)) m_stops.push_back(&cell);
    }
    for (std::size_t i = 0; i < m_stops.size(); ++i) {
      const MyXlsxObject& cell = *m_stops[i];
      const std::optional<StripSpan>& columns = m_columnSpans[cell.uCol];
      if (cell.merged || !columns) continue;
      const MyXlsxObject* previous = i > 0 ? m_stops[i - 1] : nullptr;
      const MyXlsxObject* next = i + 1 < m_stops.size() ? m_stops[i + 1] : nullptr;
      if (!CanReachAnotherPage(*columns, rows, previous, next)) continue;
      m_poll.CheckTimeoutAt(m_textCount++);
      MarkText(cell, rows, previous, next);
    }
  }

  /// Whether every page of these row strips is marked already, as on most pages of a dense sheet.
  bool AreAllMarked(StripSpan rows) {
    if (rows.first != m_fullRows.first || rows.last != m_fullRows.last) {
      m_fullRows = rows;
      m_areFullRowsMarked = true;
      for (std::size_t row = rows.first; row <= rows.last && m_areFullRowsMarked; ++row) {
        m_areFullRowsMarked = Across().AreAllMarked({0, m_pages.columns.size() - 1}, row);
      }
    }
    return m_areFullRowsMarked;
  }

  /// Whether a page between the cell's column strips and its neighbours, or the sheet's ends, lacks a mark.
  bool CanReachAnotherPage(StripSpan columns, StripSpan rows, const MyXlsxObject* previous,
                           const MyXlsxObject* next) const {
    const GridAxis& axis = m_grid.columns;
    const std::size_t lastStrip = m_pages.columns.size() - 1;
    const auto stripAt = [&](double x) {
      return std::ranges::partition_point(m_pages.columns,
                                          [&](const PageStrip& s) { return EndOf(s) <= x; }) -
             m_pages.columns.begin();
    };
    const auto isOpen = [&](std::size_t first, std::size_t last) {
      if (first > last) return false;
      for (std::size_t row = rows.first; row <= rows.last; ++row) {
        if (!Across().AreAllMarked({first, last}, row)) return true;
      }
      return false;
    };
    const std::size_t rightEnd =
        next ? std::min<std::size_t>(stripAt(axis.Offset(next->uCol)), lastStrip) : lastStrip;
    const std::size_t leftEnd =
        previous ? std::min<std::size_t>(stripAt(axis.Offset(previous->uCol) + axis.Size(previous->uCol)),
                                         lastStrip)
                 : 0;
    return isOpen(columns.last + 1, rightEnd) || (columns.first > 0 && isOpen(leftEnd, columns.first - 1));
  }

  /// As the page draws it: a number that would leave the room beside it is fitted into its own cell.
  void MarkText(const MyXlsxObject& cell, StripSpan rows, const MyXlsxObject* previous,
                const MyXlsxObject* next) {
    const GridAxis& axis = m_grid.columns;
    const Z_RECTD rect = m_layout.GetContinuousCellDimensions(cell, m_grid.GetCellDimensions(cell.Key()));
    const CellText& text = m_layout.FillTextBox(cell, rect);
    if (text.box.Lines().empty() || text.isWrapped || FitsAcross(text, rect)) return;
    const double left = previous ? axis.Offset(previous->uCol) + axis.Size(previous->uCol) : 0;
    const double right = std::max(next ? axis.Offset(next->uCol) : m_sheet.rcSheetSize.width, Right(rect));
    if (cell.IsNumeric() && !FitsAcross(text, RectFromEdges(left, rect.y, right, Bottom(rect)))) return;
    if (const auto columns =
            StripsReached(m_pages.columns, std::max(text.Left(), left), std::min(text.Right(), right))) {
      Mark(*columns, rows);
    }
  }

  void Mark(StripSpan columns, StripSpan rows) {
    NoteDrawn(columns, rows);
    m_marks.Mark(columns, rows);
    if (m_acrossMarks) m_acrossMarks->Mark(columns, rows);
  }

  /// The marks that tell which pages of a row strip are drawn.
  PageMarks& Across() { return m_acrossMarks ? *m_acrossMarks : m_marks; }
  const PageMarks& Across() const { return m_acrossMarks ? *m_acrossMarks : m_marks; }

  XlsxPackage& m_package;
  const AnchorInk& m_findInk;
  const XlsxOptions& m_options;
  const Theme& m_theme;
  const XlsxStyles& m_styles;
  const MyWorksheet& m_sheet;
  const XlsxGrid& m_grid;
  const SheetPages& m_pages;
  CellTextLayout m_layout;
  AbortPoll m_poll;
  PageMarks m_marks;                       ///< in the order of the pages
  std::optional<PageMarks> m_acrossMarks;  ///< when that is down and then over, and text can run across
  std::vector<std::optional<StripSpan>> m_columnSpans;
  std::vector<std::uint32_t> m_lastColumnIn;
  static constexpr std::size_t kFewStrips = 4;
  std::vector<std::optional<StripSpan>> m_drawnRows;  ///< for each column strip, as NoteDrawn keeps them
  /// How much of each merged range is marked.
  enum class RangeMark : std::uint8_t { None, Text, Whole };
  std::vector<RangeMark> m_rangeMarks;
  bool m_hasBackgroundPicture;
  std::int32_t m_rowStyle = kNoIndex;
  bool m_isRowStyleShown = false;
  std::vector<const MyXlsxObject*> m_stops;        ///< the cells of a row that stop a text
  std::vector<const DrawingAnchor*> m_objects;     ///< of the drawing part, for MarkDrawingObjects
  std::map<std::string_view, bool> m_drawnCharts;  ///< by the name of the part
  StripSpan m_fullRows{1, 0};                      ///< the row strips that AreAllMarked last looked at
  bool m_areFullRowsMarked = false;
  std::size_t m_cellCount = 0;
  std::size_t m_textCount = 0;
};

}  // namespace

void KeepDrawnPages(const LoadContext& context, MyWorksheet& sheet) {
  if (!context.workbook.Options.IsPaged() || sheet.IsEmptySheet() || sheet.pages.CutCount() < 2) return;
  std::vector<PageRun> runs = PageKeeper(context, sheet).Keep();
  if (runs.empty()) runs.push_back({0, 1, 0});
  if (runs.front().count == sheet.pages.CutCount()) runs.clear();
  context.package.Keep(runs.size() * sizeof(PageRun));
  sheet.pages.kept = std::move(runs);
}

}  // namespace XlsxMultiplatform
