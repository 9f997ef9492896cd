/*
 * Opens font files with FreeType, reports their measures in ems, and turns glyphs into coverage
 * images or outlines. Render and AddOutline both go through Load, which leaves the outline in the
 * face's single glyph slot, so each must finish with it before the next Load. Render changes that
 * outline in place and rasterizes it; AddOutline copies it through OutlineReader. TypefaceSet owns
 * the library and keeps one Typeface for each pair of file and imitated style.
 */
#include "drawing/text/typeface.h"

#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include <hb-ft.h>
#include <zembra/drawing.h>

#include <numeric>
#include <stdexcept>

namespace zbdrw {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr FT_F26Dot6 kPixel = 64;
/// The size at which outlines are read for scaling: large enough for those 64ths to be exact.
constexpr FT_F26Dot6 kOutlineSize = 1024 * kPixel;
/// An imitated bold is wider by one part in this many of the em.
constexpr FT_Pos kBoldParts = 28;
/// A shift disturbs the spacing: one of a whole pixel would have to gain this share of sharpness.
constexpr double kShiftCost = 0.3;
/// An imitated italic leans by 12 degrees.
constexpr FT_Matrix kItalicShear = {0x10000, 0x366A, 0, 0x10000};

/// From FreeType's coordinates at a size, with y running up, to the glyph's space.
Affine FromSize(FT_F26Dot6 size) {
  // At a size of 65536 the point (32768, 65536) becomes (0.5, -1): half an em to the right and one
  // em above the baseline.
  const double unit = 1 / static_cast<double>(size);
  return Affine::Scaling(unit, -unit);
}

Z_POINTD ToPoint(const FT_Vector& vector) {
  return {static_cast<double>(vector.x), static_cast<double>(vector.y)};
}

/// Receives an outline from FT_Outline_Decompose. Its steps are noted in space reserved before, because no
/// exception may pass through FreeType.
class OutlineReader {
 public:
  static void Read(FT_Outline& source, const Affine& transform, Outline& outline) {
    OutlineReader reader;
    // A contour gives at most one step for each point and one for its Move, so push_back never has
    // to allocate. A square takes five: the Move, three lines and the line that closes it.
    reader.m_steps.reserve(source.n_points + 2 * source.n_contours);
    const FT_Outline_Funcs functions = {Move, Line, Conic, Cubic};
    FT_Outline_Decompose(&source, &functions, &reader);
    for (const auto& [verb, end, controls] : reader.m_steps) {
      // A Move ends the figure before it and then goes on to LineTo, which gives the new figure
      // its first point.
      if (verb == Outline::Verb::Move) outline.CloseFigure();
      if (verb == Outline::Verb::Curve) {
        outline.CurveTo(transform.Map(controls[0]), transform.Map(controls[1]), transform.Map(end));
      } else {
        outline.LineTo(transform.Map(end));
      }
    }
    outline.CloseFigure();
  }

 private:
  static int Note(void* reader, const Outline::Step& step) {
    static_cast<OutlineReader*>(reader)->m_steps.push_back(step);
    return 0;
  }

  static int Move(const FT_Vector* to, void* reader) {
    return Note(reader, {Outline::Verb::Move, ToPoint(*to)});
  }

  static int Line(const FT_Vector* to, void* reader) {
    return Note(reader, {Outline::Verb::Line, ToPoint(*to)});
  }

  static int Conic(const FT_Vector* control, const FT_Vector* to, void* reader) {
    // A quadratic curve is the cubic whose controls lie two thirds of the way from each end to the
    // single control. From (0, 0) to (60, 0) with the control (30, 60), they are (20, 40) and (40,
    // 40).
    const auto towardsControl = [control](Z_POINTD end) { return Between(end, ToPoint(*control), 2.0 / 3); };
    // The curve starts where the last step ended. There is one, as FreeType begins each contour
    // with a Move.
    const Z_POINTD from = static_cast<OutlineReader*>(reader)->m_steps.back().end;
    return Note(reader,
                {Outline::Verb::Curve, ToPoint(*to), {towardsControl(from), towardsControl(ToPoint(*to))}});
  }

  static int Cubic(const FT_Vector* control1, const FT_Vector* control2, const FT_Vector* to, void* reader) {
    return Note(reader, {Outline::Verb::Curve, ToPoint(*to), {ToPoint(*control1), ToPoint(*control2)}});
  }

  std::vector<Outline::Step> m_steps;
};

/// The outline must be in 64ths of device pixels.
GlyphImage Rasterize(FT_Library library, FT_Outline& outline) {
  FT_BBox bounds{};
  FT_Outline_Get_CBox(&outline, &bounds);
  // The shift rounds down, for negative positions too: -10 falls in pixel -1. The far edges add 63
  // first and so round up: 65 gives 2.
  const auto pixelOf = [](FT_Pos position) { return static_cast<int>(position >> 6); };
  GlyphImage image = {{pixelOf(bounds.xMin), pixelOf(bounds.yMin), pixelOf(bounds.xMax + kPixel - 1),
                       pixelOf(bounds.yMax + kPixel - 1)}};
  image.coverage.resize(image.box.Area());
  FT_Outline_Translate(&outline, -image.box.left * kPixel, -image.box.top * kPixel);
  // A negative pitch makes the first row the one with the lowest y.
  const FT_Bitmap target = {.rows = static_cast<unsigned>(image.box.Height()),
                            .width = static_cast<unsigned>(image.box.Width()),
                            .pitch = -image.box.Width(),
                            .buffer = image.coverage.data(),
                            .num_grays = kFull + 1,
                            .pixel_mode = FT_PIXEL_MODE_GRAY};
  FT_Outline_Get_Bitmap(library, &outline, &target);
  // The outline goes back to its place, because RasterizeSharpest rasterizes it again with other
  // shifts.
  FT_Outline_Translate(&outline, image.box.left * kPixel, image.box.top * kPixel);
  return image;
}

/// Tries each quarter of a pixel along the baseline. The same ink in fewer pixels has the larger sum of
/// squares.
GlyphImage RasterizeSharpest(FT_Library library, FT_Outline& outline, bool isHorizontal) {
  GlyphImage best;
  double bestScore = -1;
  // No shift comes first and wins a tie. Half a pixel is tried one way only, as the other way
  // differs by a whole pixel and is just as sharp.
  for (const FT_Pos shift : {FT_Pos{0}, -kPixel / 4, kPixel / 4, -kPixel / 2}) {
    const FT_Vector move = {isHorizontal ? shift : 0, isHorizontal ? 0 : shift};
    FT_Outline_Translate(&outline, move.x, move.y);
    GlyphImage image = Rasterize(library, outline);
    FT_Outline_Translate(&outline, -move.x, -move.y);
    const double sharpness =
        std::inner_product(image.coverage.begin(), image.coverage.end(), image.coverage.begin(), 0.0);
    // A quarter of a pixel scales the sum by 0.925 and half a pixel by 0.85, so they must gain
    // about 8 and 18 percent to win. An image without ink scores 0, which still beats the initial
    // -1.
    const double score = sharpness * (1 - kShiftCost * static_cast<double>(std::abs(shift)) / kPixel);
    if (score > bestScore) {
      bestScore = score;
      best = std::move(image);
    }
  }
  return best;
}

}  // namespace

Typeface::Typeface(FT_Library library, const FontFile& file, std::uint32_t imitatedStyle)
    : m_imitatedStyle(imitatedStyle) {
  FT_Face face = nullptr;
  if (FT_New_Face(library, file.path.c_str(), file.index, &face) != 0) {
    throw std::runtime_error("unreadable font");
  }
  m_face.reset(face);
}

FaceMetrics Typeface::Metrics() const {
  const double em = UnitsPerEm();
  // Font files give the descender and the underline position as negative when below the baseline,
  // hence the signs. The strike-out starts as a third of the ascent, for fonts whose table has no
  // position for it.
  FaceMetrics metrics = {m_face->ascender / em, -m_face->descender / em, -m_face->underline_position / em,
                         m_face->ascender / em / 3, m_face->underline_thickness / em};
  // Workbooks were laid out with the metrics of this table.
  const auto* const os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(m_face.get(), FT_SFNT_OS2));
  if (os2 && os2->usWinAscent > 0) {
    metrics.ascent = os2->usWinAscent / em;
    metrics.descent = os2->usWinDescent / em;
  }
  if (os2 && os2->yStrikeoutPosition > 0) metrics.strikeOutHeight = os2->yStrikeoutPosition / em;
  return metrics;
}

double Typeface::AdvanceOf(std::uint32_t glyph) const {
  FT_Fixed advance = 0;
  // Font units do not depend on the size that Load has set. Imitated bold adds nothing here, since
  // only Load applies it.
  FT_Get_Advance(m_face.get(), glyph, FT_LOAD_NO_SCALE, &advance);
  return static_cast<double>(advance) / UnitsPerEm();
}

hb_font_t* Typeface::ShapingFont() {
  if (!m_shapingFont) {
    hb_face_t* const face = hb_ft_face_create_referenced(m_face.get());
    m_shapingFont.reset(hb_font_create(face));
    // The font holds its own reference to the face, so this one can go at once.
    hb_face_destroy(face);
  }
  return m_shapingFont.get();
}

FT_Outline* Typeface::Load(std::uint32_t glyph, FT_F26Dot6 size, FT_Int32 flags) {
  // A width of 0 means the same as the height, and a resolution of 0 means 72 dpi, at which a
  // point is a pixel. m_size changes only after success, so a size that failed is tried again.
  if (size != m_size && FT_Set_Char_Size(m_face.get(), 0, size, 0, 0) != 0) return nullptr;
  m_size = size;
  if (FT_Load_Glyph(m_face.get(), glyph, flags | FT_LOAD_NO_BITMAP) != 0) return nullptr;
  FT_Outline* const outline = &m_face->glyph->outline;
  if (m_face->glyph->format != FT_GLYPH_FORMAT_OUTLINE || outline->n_points == 0) return nullptr;
  // Only the width grows: at 28 pixels, 1792 / 28 = 64, which is one pixel. Bold goes before the
  // slant, while the stems are still upright.
  if (m_imitatedStyle & kBold) FT_Outline_EmboldenXY(outline, size / kBoldParts, 0);
  if (m_imitatedStyle & kItalic) FT_Outline_Transform(outline, &kItalicShear);
  return outline;
}

GlyphImage Typeface::Render(std::uint32_t glyph, const Affine& toDevice, Hinting hinting) {
  const bool isHinted = hinting != Hinting::None;
  // Hinting fits edges to the pixels of one size, so the glyph must load at its final height.
  // Without hinting, one large size serves every transform.
  const FT_F26Dot6 size =
      isHinted ? std::lround(std::hypot(toDevice.m21, toDevice.m22) * kPixel) : kOutlineSize;
  FT_Outline* const outline = Load(glyph, size, isHinted ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING);
  if (!outline) return {};
  // Dividing by the size and scaling to the device cancel out vertically, so hinted edges stay on
  // whole pixels. With m22 = 12 the size is 768, and an edge at 512 maps to -512, which is 8
  // pixels up. Widening alters only the horizontal.
  const Affine transform = FromSize(size).Then(toDevice).Then(Affine::Scaling(kPixel, kPixel));
  for (FT_Vector& point : std::span(outline->points, outline->n_points)) {
    const Z_POINTD mapped = transform.Map(ToPoint(point));
    point = {std::lround(mapped.x), std::lround(mapped.y)};
  }
  FT_Library library = m_face->glyph->library;
  return hinting == Hinting::Full ? RasterizeSharpest(library, *outline, KeepsAxes(toDevice))
                                  : Rasterize(library, *outline);
}

void Typeface::AddOutline(std::uint32_t glyph, const Affine& toWorld, Outline& outline) {
  if (FT_Outline* const source = Load(glyph, kOutlineSize, FT_LOAD_NO_HINTING)) {
    OutlineReader::Read(*source, FromSize(kOutlineSize).Then(toWorld), outline);
  }
}

TypefaceSet::TypefaceSet() {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw std::bad_alloc();
  m_library.reset(library);
}

Typeface& TypefaceSet::Open(const FontFile& file, std::uint32_t style) {
  // Only what the file lacks is imitated: bold italic asked of a bold file leaves kItalic.
  const std::uint32_t imitated = style & ~file.style;
  // The key holds the file's address, so the FontFile must stay where it is. A map never moves its
  // elements, so references given out earlier stay valid, and a constructor that throws adds
  // nothing.
  return m_typefaces.try_emplace({&file, imitated}, m_library.get(), file, imitated).first->second;
}

}  // namespace zbdrw
