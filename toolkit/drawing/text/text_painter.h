#pragma once

#include "drawing/canvas.h"
#include "drawing/shape_painter.h"
#include "drawing/text/glyph_cache.h"
#include "drawing/text/text_layout.h"

namespace zbdrw {

/// Draws lines of one font under one transform. Only glyphs that can reach the clip are rendered.
class TextPainter {
 public:
  TextPainter(Canvas& canvas, const Affine& transform, GlyphCache& cache, const ScaledFont& font,
              const Paint& paint, bool isSmooth);

  void Draw(const TextLine& line) const;

 private:
  void DrawOnGrid(const TextLine& line) const;
  void DrawFreely(const Glyph& glyph, Z_POINTD origin) const;
  void DrawImage(const Glyph& glyph, Z_POINTD position, double widening, Hinting hinting) const;

  Canvas& m_canvas;
  const Affine& m_transform;
  GlyphCache& m_cache;
  const ScaledFont& m_font;
  const Paint& m_paint;
  bool m_isSmooth;
  ShapePainter m_shapes;
  /// The pixels that an em spans along the baseline, and across it.
  double m_emWidth;
  double m_emHeight;
  bool m_isHinted;
  /// A glyph whose origin is outside this box cannot be seen.
  PixelBox m_reach;
};

}  // namespace zbdrw
