// One font file, opened with FreeType and HarfBuzz.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <map>
#include <memory>

#include "drawing/outline.h"
#include "drawing/text/font_catalogue.h"

namespace zbdrw {

/// In ems, each as a positive distance from the baseline.
struct FaceMetrics {
  double ascent;
  double descent;
  double underlineDepth;
  double strikeOutHeight;
  double lineThickness;
};

/// The coverage of one glyph, with its origin at (0, 0).
struct GlyphImage {
  PixelBox box;
  std::vector<std::uint8_t> coverage;
};

enum class Hinting : std::uint8_t {
  None,
  /// Horizontal edges are set on whole pixels.
  Vertical,
  /// The glyph also moves along its baseline, by half a pixel at most, to where its stems are sharpest.
  Full,
};

/// Used by one thread at a time. A glyph's own space has the em as its unit, and y running down.
class Typeface {
 public:
  /// Imitates the kBold and kItalic bits of `imitatedStyle`. Throws when the file cannot be read.
  Typeface(FT_Library library, const FontFile& file, std::uint32_t imitatedStyle);

  FaceMetrics Metrics() const;
  /// 0, the glyph for what is missing, when the face lacks the character.
  std::uint32_t GlyphOf(char32_t character) const { return FT_Get_Char_Index(m_face.get(), character); }
  double AdvanceOf(std::uint32_t glyph) const;
  double UnitsPerEm() const { return m_face->units_per_EM; }
  /// Measures in the units of UnitsPerEm.
  hb_font_t* ShapingFont();

  /// `toDevice` maps the glyph's space to pixels.
  GlyphImage Render(std::uint32_t glyph, const Affine& toDevice, Hinting hinting);
  void AddOutline(std::uint32_t glyph, const Affine& toWorld, Outline& outline);

 private:
  /// Null for a glyph without an outline.
  FT_Outline* Load(std::uint32_t glyph, FT_F26Dot6 size, FT_Int32 flags);

  std::unique_ptr<FT_FaceRec, decltype(&FT_Done_Face)> m_face{nullptr, FT_Done_Face};
  std::unique_ptr<hb_font_t, decltype(&hb_font_destroy)> m_shapingFont{nullptr, hb_font_destroy};
  std::uint32_t m_imitatedStyle;
  FT_F26Dot6 m_size = 0;
};

/// The typefaces opened so far, on a FreeType library of their own. They are as many as the installed fonts
/// at most, and live as long as the set.
class TypefaceSet {
 public:
  TypefaceSet();

  Typeface& Open(const FontFile& file, std::uint32_t style);

 private:
  std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> m_library{nullptr, FT_Done_FreeType};
  std::map<std::pair<const FontFile*, std::uint32_t>, Typeface> m_typefaces;
};

}  // namespace zbdrw
