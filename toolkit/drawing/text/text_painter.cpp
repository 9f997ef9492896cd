#include "drawing/text/text_painter.h"

namespace zbdrw {
namespace {

/// Glyphs with an em of more pixels are too large to keep, and are filled as shapes.
constexpr double kLargestCachedEm = 160;
/// Hinting helps between these sizes, in pixels.
constexpr double kSmallestHintedEm = 7;
constexpr double kLargestHintedEm = 48;
/// How many ems a glyph may stretch from its origin.
constexpr double kGlyphReach = 3;

}  // namespace

TextPainter::TextPainter(Canvas& canvas, const Affine& transform, GlyphCache& cache, const ScaledFont& font,
                         const Paint& paint, bool isSmooth)
    : m_canvas(canvas),
      m_transform(transform),
      m_cache(cache),
      m_font(font),
      m_paint(paint),
      m_isSmooth(isSmooth),
      m_shapes(canvas, transform, isSmooth),
      m_emWidth(font.Em() * std::hypot(transform.m11, transform.m12)),
      m_emHeight(font.Em() * std::hypot(transform.m21, transform.m22)),
      m_isHinted((KeepsAxes(transform) || SwapsAxes(transform)) && m_emHeight >= kSmallestHintedEm &&
                 m_emHeight <= kLargestHintedEm),
      m_reach(canvas.Visible().Grown(Snap(kGlyphReach * std::max(m_emWidth, m_emHeight)) + 1)) {}

void TextPainter::Draw(const TextLine& line) const {
  if (!(m_emWidth > 0 && m_emHeight > 0) || m_canvas.Visible().IsEmpty()) return;
  if (m_isHinted && m_font.IsOnGrid() && AreEqual(m_emWidth, m_font.Em())) {
    DrawOnGrid(line);
  } else {
    ForEachEvenGlyph(line, [this](const Glyph& glyph, Z_POINTD origin) { DrawFreely(glyph, origin); });
  }
  for (const Z_RECTD& bar : DecorationsOf(line, m_font)) m_shapes.DrawRectangle(bar, {.fill = m_paint});
}

/// Each glyph starts on a whole pixel, so that a letter looks the same wherever it stands, and is widened or
/// narrowed to its rounded advance, so that the gaps between letters stay as they were designed.
void TextPainter::DrawOnGrid(const TextLine& line) const {
  double x = line.origin.x;
  for (const Glyph& glyph : line.glyphs) {
    const Z_POINTD position = m_transform.Map({x + glyph.offset.x, line.origin.y + glyph.offset.y});
    x += glyph.advance;
    if (!m_reach.Contains(position.x, position.y)) continue;
    DrawImage(glyph, {static_cast<double>(Snap(position.x)), static_cast<double>(Snap(position.y))},
              glyph.advance > 0 ? glyph.advance / glyph.designAdvance : 1, Hinting::Full);
  }
}

void TextPainter::DrawFreely(const Glyph& glyph, Z_POINTD origin) const {
  Z_POINTD position = m_transform.Map(origin);
  if (!m_reach.Contains(position.x, position.y)) return;
  if (std::max(m_emWidth, m_emHeight) > kLargestCachedEm) {
    m_canvas.GetMeter().Charge(cost::kNewGlyph);
    Outline outline;
    AddGlyphOutline(glyph, origin, m_font, outline);
    return m_shapes.Draw(outline, {.fill = m_paint, .fillMode = FillMode::Winding});
  }
  if (m_isHinted) {
    double& baseline = KeepsAxes(m_transform) ? position.y : position.x;
    baseline = Snap(baseline);
  }
  DrawImage(glyph, position, 1, m_isHinted ? Hinting::Vertical : Hinting::None);
}

void TextPainter::DrawImage(const Glyph& glyph, Z_POINTD position, double widening, Hinting hinting) const {
  const auto split = [](double coordinate) {
    const int pixel = Snap(coordinate + 0.5 / GlyphKey::kPhases - 0.5);
    return std::pair(pixel, static_cast<std::uint8_t>(Snap((coordinate - pixel) * GlyphKey::kPhases)));
  };
  const auto [x, phaseX] = split(position.x);
  const auto [y, phaseY] = split(position.y);
  const auto element = [this](double value) { return static_cast<float>(value * m_font.Em()); };
  const GlyphImage& image =
      m_cache.ImageOf({glyph.face,
                       glyph.id,
                       phaseX,
                       phaseY,
                       hinting,
                       m_isSmooth,
                       {element(m_transform.m11 * widening), element(m_transform.m12 * widening),
                        element(m_transform.m21), element(m_transform.m22)}},
                      m_canvas.GetMeter());
  m_canvas.Fill(
      Mask{image.box.Moved(x, y), image.coverage.data(), static_cast<std::size_t>(image.box.Width())},
      m_paint);
}

}  // namespace zbdrw
