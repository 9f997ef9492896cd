#include "chart/legend.h"

#include <cstdlib>

#include "base/limits.h"
#include "chart/symbols.h"
#include "chart/text_block.h"

namespace XlsxMultiplatform::chart {
namespace {

using Entries = std::vector<LegendLayout::Entry>;

/// In points: the largest marker of a key, whose line is three times as long, and the thickest line.
constexpr double kKeySize = 6;
constexpr double kMaxKeyLineWidth = 3.5;

constexpr double kLineSpacing = 1.15;

/// In pixels: a single row of narrower entries is spread out further.
constexpr double kNarrowEntry = 30;

/// What all entries are laid out by: the sizes of the widest text and of the widest key.
struct EntrySize {
  double text = 0;
  double key = 0;
  double character = 0;  ///< the average width of one
  double height = 0;     ///< of a row
  double overhang = 0;   ///< by which a line key reaches on towards its text

  double Width() const { return text + key; }
  /// From the left of the key to the left of the text.
  double Indent() const { return character / 2 + 1.5 * key; }
  /// The least room in which an entry stays clear of its neighbours.
  double TightWidth() const { return Indent() + text + character / 2; }
  double TightHeight() const { return 0.75 * height; }
  /// From one column to the next.
  double Pitch() const { return std::max(Width() + 1.2 * character, TightWidth() + character / 2); }
};

struct Grid {
  Z_RECTD box{};
  int columns = 1;
};

LegendLayout::Entry MakeEntry(const _PlotArea& plotArea, std::size_t index,
                              const GeneralProperties& context) {
  const bool isPoint = plotArea.HasLegendOfPoints();
  const Series& series = plotArea.series[isPoint ? 0 : index];
  LegendLayout::Entry entry;
  entry.text = isPoint ? PointName(plotArea, index) : series.name;
  std::ranges::replace(entry.text, u'\n', u' ');
  if (plotArea.HasLines()) {
    entry.look.pen = series.shapePr.pen;
    entry.look.pen.width = std::min(entry.look.pen.width, context.WholePixels(kMaxKeyLineWidth));
    entry.marker = series.marker;
    entry.marker.size = std::min(entry.marker.size, Truncate<std::uint32_t>(context.WholePixels(kKeySize)));
  } else {
    entry.look.brush = isPoint ? series.LookOf(index).brush : series.shapePr.brush;
  }
  return entry;
}

Entries MakeEntries(const Legend& legend, const _PlotArea& plotArea, const GeneralProperties& context) {
  const std::size_t count =
      plotArea.HasLegendOfPoints() ? plotArea.series[0].points.size() : plotArea.series.size();
  Entries entries;
  for (std::size_t i = 0; i < std::min(count, limits::kMaxLegendEntries); ++i) {
    const auto own = legend.entries.find(i);
    if (own != legend.entries.end() && own->second.deleted) continue;
    entries.push_back(MakeEntry(plotArea, i, context));
    entries.back().runPr = own == legend.entries.end() ? legend.runPr : own->second.runPr;
  }
  return entries;
}

/// Gives each key its size.
EntrySize Measure(Entries& entries, bool hasLines, const GeneralProperties& context) {
  EntrySize size;
  for (LegendLayout::Entry& entry : entries) {
    const DrawFont font(context.utilEngine, entry.runPr.font);
    const std::u16string_view text = entry.text.empty() ? std::u16string_view(u"e") : entry.text;
    const Z_POINTD extent = font.Measure(text);
    if (extent.x > size.text) {
      size.text = extent.x;
      size.character = extent.x / static_cast<double>(text.size());
    }
    if (hasLines) {
      entry.key.width = context.WholePixels(kKeySize) * (entry.look.pen.style == PenStyle::None ? 1 : 3);
    } else {
      entry.key.width = entry.key.height = font.Measure(u"e").y / 2;
    }
    size.key = std::max(size.key, entry.key.width);
    size.height = std::max(size.height, kLineSpacing * extent.y);
  }
  if (hasLines) size.overhang = std::min(size.character, size.key / 2);
  return size;
}

Z_POINTD MaxAutoSize(Side side, const Z_RECTD& remaining, double gap) {
  if (IsHorizontal(side)) return {0.85 * remaining.width, 0.66 * remaining.height};
  return {remaining.width / 3, remaining.height - 2.5 * gap};
}

/// The size that the box can have at most.
Z_POINTD LargestBox(const Legend& legend, const Z_RECTD& frame, const Z_RECTD& remaining, double gap) {
  const Z_RECTD place = legend.layout.value_or(_LAYOUT{}).In(frame);
  if (HasArea(place)) return {place.width, place.height};
  return MaxAutoSize(legend.position, remaining, gap);
}

/// Texts that are too wide for the box take more lines, where it has the height for them.
void WrapEntries(Entries& entries, const EntrySize& size, Z_POINTD box, Engine& utilEngine) {
  const Z_POINTD room{box.x - (size.TightWidth() - size.text), box.y / static_cast<double>(entries.size())};
  for (LegendLayout::Entry& entry : entries) {
    entry.text = Wrapped(std::move(entry.text), room, DrawFont(utilEngine, entry.runPr.font));
  }
}

int DivideUp(int count, int by) { return (count + by - 1) / by; }

/// At least one.
int CountFitting(double room, double size) {
  constexpr double kRoundingMargin = 1e-6;
  return Truncate(std::clamp(room / size + kRoundingMargin, 1.0, double{limits::kMaxLegendEntries}));
}

/// Above or below the plot: one row where it fits, else as few as it takes.
Grid PlaceRows(Side side, int count, const EntrySize& size, const Z_RECTD& remaining, double gap) {
  const auto [maxWidth, maxHeight] = MaxAutoSize(side, remaining, gap);
  const double cell = std::max(1.5 * size.Width(), size.Pitch());
  Grid grid{.columns = count};
  grid.box.width = count * (size.Width() < kNarrowEntry ? std::max(1.8 * size.Width(), cell) : cell);
  grid.box.height = kLineSpacing * size.height;
  if (count * cell > maxWidth) {
    grid.columns = CountFitting(maxWidth, size.Pitch());
    const int rows = DivideUp(count, grid.columns);
    if (count % rows == 0) grid.columns = count / rows;
    grid.box.width = std::min(grid.columns * cell, maxWidth);
    grid.box.height = std::min(rows * grid.box.height, maxHeight);
  }
  grid.box.x = Center(remaining).x - grid.box.width / 2;
  grid.box.y = side == Side::Top ? remaining.y + gap : Bottom(remaining) - gap - grid.box.height;
  return grid;
}

Grid PlaceColumn(const Legend& legend, int count, const EntrySize& size, const Z_RECTD& remaining,
                 double gap) {
  const auto [maxWidth, maxHeight] = MaxAutoSize(legend.position, remaining, gap);
  const double fullHeight = count * size.height;
  Z_RECTD box{};
  box.width = std::min(maxWidth, std::max(1.5 * size.Width(), size.character + size.Pitch()));
  box.height = std::min(maxHeight, fullHeight);
  box.x = legend.position == Side::Left ? remaining.x + gap : Right(remaining) - gap - box.width;
  box.y = legend.isInTopCorner || box.height < fullHeight ? remaining.y + gap
                                                          : Center(remaining).y - box.height / 2;
  return {box};
}

/// A low legend in the top corner takes its room from the top as well as from the side.
void TakeRoom(const Legend& legend, const Z_RECTD& box, Z_RECTD& remaining) {
  const bool isLow = box.height <= 0.27 * remaining.height;
  remaining = WithEdge(remaining, legend.position, Edge(box, Opposite(legend.position)));
  if (legend.isInTopCorner && isLow) remaining = WithEdge(remaining, Side::Top, Bottom(box));
}

/// The author's box has as many columns as it takes to show every entry and as its width allows. Where that
/// is not enough it grows.
Grid PlaceManually(const Z_RECTD& place, const Grid& automatic, int count, const EntrySize& size) {
  if (!HasArea(place)) {
    return {{place.x, place.y, automatic.box.width, automatic.box.height}, automatic.columns};
  }
  const int needed = DivideUp(count, CountFitting(place.height, size.TightHeight()));
  const int columns =
      std::min(std::max(needed, automatic.columns), CountFitting(place.width, size.TightWidth()));
  const double lackingWidth = std::max(size.TightWidth() - place.width, 0.0);
  const double lackingHeight = std::max(DivideUp(count, columns) * size.TightHeight() - place.height, 0.0);
  return {Inflated(place, lackingWidth / 2, lackingHeight / 2), columns};
}

/// Rows and columns close up when the box is small; the rows that it still cannot hold are left out.
void PlaceEntries(Entries& entries, const Grid& grid, const EntrySize& size, Engine& utilEngine) {
  const int count = static_cast<int>(entries.size());
  const int rows = std::min(DivideUp(count, grid.columns), CountFitting(grid.box.height, size.TightHeight()));
  entries.resize(std::min(count, rows * grid.columns));

  const double cell = grid.box.width / grid.columns;
  const Z_POINTD pitch{std::min(size.Pitch(), cell), std::min(size.height, grid.box.height / rows)};
  const double spare = grid.box.width - (grid.columns - 1) * pitch.x - size.Indent() - size.text;
  const double margin =
      std::min(grid.columns > 1 ? cell - size.Width() : size.character, spare - size.character / 4);
  for (int i = 0; i < std::ssize(entries); ++i) {
    LegendLayout::Entry& entry = entries[i];
    const auto [row, column] = std::div(i, grid.columns);
    const double left = grid.box.x + std::max(margin, size.character / 4) + column * pitch.x;
    const double middle = grid.box.y + (row + 0.5) * pitch.y;
    entry.key = {left, middle - entry.key.height / 2, entry.key.width + size.overhang, entry.key.height};
    entry.markerCenter = {left + (size.key + size.overhang) / 2, middle};
    entry.textOrigin = {left + size.Indent(), middle};
    entry.text =
        Shortened(std::move(entry.text), pitch.x - size.Indent(), DrawFont(utilEngine, entry.runPr.font));
  }
}

}  // namespace

std::u16string PointName(const _PlotArea& plotArea, std::size_t point) {
  std::u16string name;
  for (const CategoryLevel& level : plotArea.levels) {
    const auto text = level.find(point);
    if (text == level.end()) continue;
    if (!name.empty()) name.insert(0, 1, u' ');
    name.insert(0, text->second);
  }
  const std::optional<double> x = plotArea.series[0].points[point].x;
  return plotArea.levels.empty() && x ? NumberFormat().Format(*x) : name;
}

std::optional<LegendLayout> LayOutLegend(const Legend& legend, const _PlotArea& plotArea,
                                         const Z_RECTD& frame, Z_RECTD& remaining,
                                         const GeneralProperties& context) {
  Entries entries = MakeEntries(legend, plotArea, context);
  const EntrySize unwrapped = Measure(entries, plotArea.HasLines(), context);
  if (unwrapped.text <= 0) return std::nullopt;
  WrapEntries(entries, unwrapped, LargestBox(legend, frame, remaining, context.Gap()), context.utilEngine);
  const EntrySize size = Measure(entries, plotArea.HasLines(), context);

  const auto count = static_cast<int>(entries.size());
  Grid grid = IsHorizontal(legend.position)
                  ? PlaceRows(legend.position, count, size, remaining, context.Gap())
                  : PlaceColumn(legend, count, size, remaining, context.Gap());
  if (!legend.overlay) TakeRoom(legend, grid.box, remaining);
  if (legend.layout) grid = PlaceManually(legend.layout->In(frame), grid, count, size);
  if (!HasArea(grid.box)) return std::nullopt;
  grid.box = Intersection(MovedInto(grid.box, frame), frame);
  PlaceEntries(entries, grid, size, context.utilEngine);
  return LegendLayout{grid.box, legend.shapePr, std::move(entries)};
}

void DrawLegend(Engine& engine, const OuterClip& clip, const LegendLayout& legend) {
  DrawBox(engine, legend.shapePr, legend.box);
  const ClipScope box(engine, clip, legend.box);
  for (const LegendLayout::Entry& entry : legend.entries) {
    const Z_RECTD& key = entry.key;
    AddDrawRectangle(engine, {}, SetDrawBrush(engine, entry.look.brush), key);
    AddDrawLine(engine, SetDrawPen(engine, entry.look.pen), {key.x, key.y}, {Right(key), key.y});
    MarkerPainter(engine, entry.marker).DrawMarker(entry.markerCenter);
    AddDrawText(engine, entry.text, entry.runPr.font, entry.textOrigin, entry.runPr.color,
                {.vertical = zbdrw::Alignment::Center});
  }
}

}  // namespace XlsxMultiplatform::chart
