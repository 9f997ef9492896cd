#include "chart/title.h"

#include "chart/symbols.h"

namespace XlsxMultiplatform::chart {
namespace {

TextBlock WrapTitle(const Title& title, double frameWidth, Engine& utilEngine) {
  const double wide = 0.8 * frameWidth;
  const double unwrapped = LayOutText(title.runs, std::numeric_limits<double>::max(), utilEngine).size.x;
  return LayOutText(title.runs, unwrapped > wide + 0.5 ? wide : 0.69 * frameWidth, utilEngine);
}

/// To the left and to the right of the text: half a digit of the tallest run.
double Padding(const Title& title, Engine& utilEngine) {
  const auto tallest =
      std::ranges::max_element(title.runs, {}, [](const auto& run) { return run.runPr.font.dHeight; });
  return GetDrawTextExtent(utilEngine, u"0", tallest->runPr.font).x / 2;
}

}  // namespace

std::optional<TitleLayout> LayOutTitle(const Title& title, const Z_RECTD& frame, Z_RECTD& remaining,
                                       const GeneralProperties& context) {
  TextBlock text = WrapTitle(title, frame.width, context.utilEngine);
  Z_RECTD box{Center(frame).x - text.size.x / 2, frame.y + context.Gap(), text.size.x, 1.05 * text.size.y};
  if (title.layout) {
    if (title.layout->shares.x < 0 || title.layout->shares.y < 0) return std::nullopt;
    box.x = title.layout->In(frame).x;
    box.y = title.layout->In(frame).y;
  }
  box = MovedInto(Inflated(box, Padding(title, context.utilEngine), 0), frame);
  // Below a title that was moved to the lower half there would be no room for the plot.
  if (!title.overlay && box.y < Center(frame).y) remaining = WithEdge(remaining, Side::Top, Bottom(box));
  return TitleLayout{std::move(text), box, title.shapePr};
}

TitleLayout LayOutAxisTitle(const Title& title, Side axPos, const Z_RECTD& frame,
                            const GeneralProperties& context) {
  const bool isUpright = !IsHorizontal(axPos);
  TextBlock text = LayOutText(title.runs, isUpright ? frame.height : frame.width, context.utilEngine);
  const Z_RECTD place = title.layout.value_or(_LAYOUT{}).In(frame);
  const Z_POINTD size = PointBy(axPos, text.size.x, text.size.y);
  return {.text = std::move(text),
          .box = MovedInto({place.x, place.y, size.x, size.y}, frame),
          .isUpright = isUpright};
}

void DrawTitle(Engine& engine, const TitleLayout& title) {
  const Z_RECTD& box = title.box;
  DrawBox(engine, title.shapePr, box);
  if (!title.isUpright) {
    return DrawTextBlock(engine, title.text, {Center(box).x - title.text.size.x / 2, box.y});
  }
  const Z_POINTD corner{box.x, Bottom(box)};
  const TransformScope turned(engine, TurnAbout(corner, -90));
  DrawTextBlock(engine, title.text, corner);
}

}  // namespace XlsxMultiplatform::chart
