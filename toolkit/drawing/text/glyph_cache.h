// Glyphs as they were last drawn.
#pragma once

#include <array>
#include <unordered_map>

#include "drawing/meter.h"
#include "drawing/text/typeface.h"

namespace zbdrw {

/// Everything that decides a glyph's pixels.
struct GlyphKey {
  /// A glyph's origin is placed to one part in this many of a pixel.
  static constexpr int kPhases = 4;

  Typeface* face;
  std::uint32_t id;
  std::uint8_t phaseX;
  std::uint8_t phaseY;
  Hinting hinting;
  bool isSmooth;
  /// m11, m12, m21 and m22 from the glyph's space to pixels.
  std::array<float, 4> matrix;

  bool operator==(const GlyphKey&) const = default;
};

class GlyphCache {
 public:
  /// Valid until the next call.
  const GlyphImage& ImageOf(const GlyphKey& key, Meter& meter);

 private:
  struct Hash {
    std::size_t operator()(const GlyphKey& key) const;
  };

  std::unordered_map<GlyphKey, GlyphImage, Hash> m_images;
  std::size_t m_bytes = 0;
};

}  // namespace zbdrw
