#include "chart/pie_3d.h"

#include "base/limits.h"
#include "base/status.h"
#include "base/text.h"
#include "chart/legend.h"
#include "chart/pie.h"
#include "chart/symbols.h"
#include "chart/text_block.h"
#include "style/hsl.h"

namespace XlsxMultiplatform::chart {
namespace {

/// The two faces of the pie.
struct Ellipses {
  Z_RECTD top;
  Z_RECTD bottom;
};

/// The pie as seen from `elevation` degrees above its plane: 90 from straight above, 0 edge-on. Its faces
/// are flattened to the sine of that angle, and its side shows by the cosine.
Ellipses PIE3DGet3DBounds(const Z_RECTD& pie, double elevation) {
  constexpr double kUsualElevation = 30;
  constexpr double kUsualSide = 75.0 / 85 * kUsualElevation;  // pixels, the side seen from that elevation
  const double radians = elevation * kRadiansPerDegree;
  const double flattening = pie.height * (1 - std::sin(radians)) / 2;
  const double side = kUsualSide * std::cos(radians) / std::cos(kUsualElevation * kRadiansPerDegree);
  const double halfDepth = std::min(side / 2, flattening);
  const Z_RECTD face = Inflated(pie, 0, -flattening);
  return {{face.x, face.y - halfDepth, face.width, face.height},
          {face.x, face.y + halfDepth, face.width, face.height}};
}

/// The angle at which a direction on the round pie is seen on its ellipse. Seen edge-on, the ellipse is a
/// line, and an arc on it takes the angle of the round pie.
double InclineAngle(double degrees, const Z_RECTD& face) {
  if (face.height == 0) return degrees;
  return StretchedAngle(degrees * kRadiansPerDegree, {face.width, face.height}) / kRadiansPerDegree;
}

/// A side wall is darker than its slice, and has a lighter edge.
void PIE3DDraw3DStyleArc(Engine& engine, const Ellipses& faces, Color color, double from, double to) {
  constexpr double kWallShade = 50.0 / 255;
  constexpr double kEdgeTint = 120.0 / 255;
  const DrawPath path = CreateDrawPath(engine);
  Check(path->AddArc(faces.bottom, from, to - from));
  Check(path->AddArc(faces.top, to, from - to));
  Check(path->CloseFigure());
  StrokeAndFillDrawPath(engine, path, SetDrawPen(engine, SolidPen(Blended(color, kWhite, kEdgeTint))),
                        SetDrawBrush(engine, SolidFill(Blended(color, kBlack, kWallShade))));
}

void DrawPie(Engine& engine, const _PlotArea& plotArea, const Ellipses& faces) {
  std::vector<Slice> slices = CutSlices(plotArea);
  const auto colorOf = [&](const Slice& slice) {
    return plotArea.series.front().LookOf(slice.point).brush.foreground;
  };
  for (Slice& slice : slices) {
    const double start = InclineAngle(slice.start, faces.top);
    const double end = InclineAngle(slice.start + slice.sweep, faces.top);
    slice = {slice.point, start, end - start};
    // Walls show in the front half, the first 180 degrees of a turn; a slice can reach into two of them.
    const double turn = 360 * std::floor(start / 360);
    for (const double front : {turn, turn + 360}) {
      const double from = std::max(start, front);
      const double to = std::min(end, front + 180);
      if (from < to) PIE3DDraw3DStyleArc(engine, faces, colorOf(slice), from, to);
    }
  }
  for (const Slice& slice : slices) {
    DrawSlice(engine, {SolidPen(colorOf(slice)), SolidFill(colorOf(slice))}, faces.top, slice.start,
              slice.sweep);
  }
}

/// The chart's title or else the name of its series, always in the same font.
TextBlock LayOutPieTitle(const _CHARTSPACE& space, double maxWidth, const GeneralProperties& context) {
  const Series& series = space.plotArea.series.front();
  Title::_Run run{{}, {{.dHeight = context.FontHeight(18), .lfWeight = kBoldWeight, .lfFaceName = u"Arial"}}};
  if (space.title) {
    for (const Title::_Run& own : space.title->runs) {
      run.text += Head(own.text, limits::kMaxChartText + 1 - run.text.size());
    }
  } else if (!series.defaultName) {
    run.text = series.name;
  }
  if (!run.text.empty() && !run.text.ends_with(u'\n')) run.text += u'\n';
  return LayOutText({&run, 1}, maxWidth, context.utilEngine);
}

/// The keys, in centred rows.
struct KeyRows {
  struct Key {
    std::u16string name;
    Color color = 0;
    double left = 0;  ///< in its row
  };
  struct Row {
    std::vector<Key> keys;
    double width = 0;
  };

  _DOC_LOGFONT font;
  double keySize = 0;
  double rowHeight = 0;
  std::vector<Row> rows;

  double Height() const { return static_cast<double>(rows.size()) * rowHeight; }
};

/// The keys take at most two fifths of the frame's height.
KeyRows LayOutKeys(const _PlotArea& plotArea, const Z_RECTD& frame, const GeneralProperties& context) {
  KeyRows keys{
      {.dHeight = context.FontHeight(9), .lfFaceName = u"Calibri"}, std::floor(0.01 * frame.width), 0, {}};
  const DrawFont font(context.utilEngine, keys.font);
  keys.rowHeight = std::max(font.Measure(u"0").y, keys.keySize);
  const double maxWidth = 0.95 * frame.width;
  const double indent = 1.5 * keys.keySize;
  const double gap = 1.3 * keys.keySize;
  const Series& series = plotArea.series.front();
  for (std::size_t i = 0; i < std::min(series.points.size(), limits::kMaxLegendEntries); ++i) {
    std::u16string name = Shortened(PointName(plotArea, i), maxWidth - indent, font);
    const double width = indent + font.Measure(name).x;
    if (keys.rows.empty() || keys.rows.back().width + gap + width > maxWidth) {
      if (keys.Height() + keys.rowHeight > 0.4 * frame.height) break;
      keys.rows.push_back({{}, -gap});
    }
    KeyRows::Row& row = keys.rows.back();
    row.keys.push_back({std::move(name), series.LookOf(i).brush.foreground, row.width + gap});
    row.width += gap + width;
  }
  return keys;
}

void PIE3DDrawLabels(Engine& engine, const KeyRows& keys, Z_POINTD topCenter) {
  constexpr Color kNameColor = FromRgb(0x595959);
  const DrawFont font(engine, keys.font);
  const double size = keys.keySize;
  double middle = topCenter.y + keys.rowHeight / 2;
  for (const KeyRows::Row& row : keys.rows) {
    for (const auto& [name, color, left] : row.keys) {
      const double x = topCenter.x - row.width / 2 + left;
      DrawBox(engine, {SolidPen(kWhite), SolidFill(color)}, {x, middle - size / 2, size, size});
      font.Draw(name, Z_POINTD{x + 1.5 * size, middle}, kNameColor, {.vertical = zbdrw::Alignment::Center});
    }
    middle += keys.rowHeight;
  }
}

}  // namespace

void PIE3DDraw(Engine& engine, const _CHARTSPACE& space, const Z_RECTD& frame,
               const GeneralProperties& context) {
  if (space.plotArea.series.empty()) return;
  const TextBlock title = LayOutPieTitle(space, 0.95 * frame.width, context);
  const KeyRows keys = LayOutKeys(space.plotArea, frame, context);
  // The bands above and below the pie grow with what they hold.
  const double above = std::max(0.24 * frame.height, title.size.y);
  const double below = std::max(0.14 * frame.height, keys.Height() + keys.rowHeight / 2);
  const Z_RECTD pie{frame.x + 0.05 * frame.width, frame.y + above, 0.62 * frame.width,
                    frame.height - above - below};
  if (HasArea(pie)) DrawPie(engine, space.plotArea, PIE3DGet3DBounds(pie, space.plotArea.pie.tilt));

  const double titleTop = frame.y + std::min(title.size.y, (above - title.size.y) / 2);
  DrawTextBlock(engine, title, {Center(frame).x - title.size.x / 2, titleTop});
  PIE3DDrawLabels(engine, keys, {Center(frame).x, Bottom(frame) - (below + keys.Height()) / 2});
}

}  // namespace XlsxMultiplatform::chart
