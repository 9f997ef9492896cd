#pragma once

#include "base/abort_poll.h"
#include "draw/scopes.h"

namespace XlsxMultiplatform::vml {

/// What the objects of one legacy drawing are drawn with.
struct DrawingContext {
  Engine& engine;
  Z_POINTD resolution;  ///< dots per inch, before the print scale
  double printScale = 1;
  OuterClip outerClip;
  PictureLoader loadPicture;
  AbortPoll poll;
};

}  // namespace XlsxMultiplatform::vml
