#pragma once

#include "chart/general_properties.h"
#include "chart/text_block.h"

namespace XlsxMultiplatform::chart {

struct TitleLayout {
  TextBlock text;
  Z_RECTD box{};  ///< as it stands on the page; the text is in its middle, along its first edge
  _SHAPEPR shapePr{};
  bool isUpright = false;  ///< it reads from the bottom up
};

/// The title of a chart, which takes its room from the top of `remaining`. None when its place is outside
/// the frame.
std::optional<TitleLayout> LayOutTitle(const Title& title, const Z_RECTD& frame, Z_RECTD& remaining,
                                       const GeneralProperties& context);

/// The title of an axis at that side.
TitleLayout LayOutAxisTitle(const Title& title, Side axPos, const Z_RECTD& frame,
                            const GeneralProperties& context);

void DrawTitle(Engine& engine, const TitleLayout& title);

}  // namespace XlsxMultiplatform::chart
