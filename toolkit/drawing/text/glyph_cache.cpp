#include "drawing/text/glyph_cache.h"

#include <bit>

namespace zbdrw {
namespace {

/// Some ten thousand glyphs of a cell's size. A cache that has grown beyond it starts again.
constexpr std::size_t kMaxBytes = 2 * 1024 * 1024;

GlyphImage Render(const GlyphKey& key) {
  constexpr double kPhase = 1.0 / GlyphKey::kPhases;
  const auto [m11, m12, m21, m22] = key.matrix;
  GlyphImage image =
      key.face->Render(key.id, {m11, m12, m21, m22, key.phaseX * kPhase, key.phaseY * kPhase}, key.hinting);
  if (!key.isSmooth) {
    for (std::uint8_t& coverage : image.coverage) coverage = coverage > kFull / 2 ? kFull : 0;
  }
  return image;
}

}  // namespace

std::size_t GlyphCache::Hash::operator()(const GlyphKey& key) const {
  constexpr std::size_t kPrime = 1'000'003;
  std::size_t hash = std::hash<Typeface*>()(key.face);
  // Adding zero turns -0 into 0, to which it is equal.
  for (const float element : key.matrix) hash = hash * kPrime + std::bit_cast<std::uint32_t>(element + 0.0F);
  return ((hash * kPrime + key.id) * GlyphKey::kPhases + key.phaseX) * GlyphKey::kPhases + key.phaseY;
}

const GlyphImage& GlyphCache::ImageOf(const GlyphKey& key, Meter& meter) {
  meter.Charge(cost::kGlyph);
  if (const auto found = m_images.find(key); found != m_images.end()) return found->second;
  if (m_bytes > kMaxBytes) *this = {};
  const GlyphImage& image = m_images.emplace(key, Render(key)).first->second;
  m_bytes += sizeof key + sizeof image + image.coverage.size();
  meter.Charge(cost::kNewGlyph + cost::kNewGlyphPixel * static_cast<double>(image.coverage.size()));
  return image;
}

}  // namespace zbdrw
