#pragma once

#include "draw/scopes.h"
#include "style/theme.h"

namespace XlsxMultiplatform::shapes {

/// What the objects of one drawing are drawn with.
struct DrawingContext {
  Engine& engine;
  Engine& utilEngine;  ///< measures text
  const Theme& theme;
  Z_POINTD dpi;             ///< the resolution times the sheet's print scale
  _DOC_LOGFONT normalFont;  ///< at that scale
  Color sheetColor = kWhite;
  OuterClip outerClip;
  PictureLoader loadPicture;
  AbortPoll poll;
};

}  // namespace XlsxMultiplatform::shapes
