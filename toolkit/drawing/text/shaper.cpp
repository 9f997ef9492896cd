#include "drawing/text/shaper.h"

#include <fribidi.h>

#include <new>

#include "kernel/unicode.h"

namespace zbdrw {
namespace {

/// Ordering and shaping can cost the square of the length, so a line longer than a page can show goes in
/// pieces.
constexpr std::size_t kMaxPieceLength = 1024;
/// No script piles more marks on one letter; further ones would only be painted over each other.
constexpr std::size_t kMaxPiledMarks = 8;

constexpr std::array<hb_feature_t, 3> kFeaturesOff = {{
    {HB_TAG('k', 'e', 'r', 'n'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('c', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
}};

using Characters = std::vector<std::uint32_t>;

/// Characters of one direction, script and typeface.
struct Run {
  unsigned start;
  int length;
  /// Odd for right to left.
  FriBidiLevel level;
  hb_script_t script;
  Typeface* face;
};

/// Visits the glyph of each character. Gives up, with false, at one that needs shaping.
template <typename Visit>
bool ForEachPlainGlyph(ScaledFont& font, std::u16string_view line, const Visit& visit) {
  while (!line.empty()) {
    const Character& character = font.Lookup(zbkrn::TakeCharacter(line));
    if (character.needsShaping) return false;
    if (character.glyph.face) visit(character.glyph);
  }
  return true;
}

/// A letter and its accent become one character where they can, so that one typeface draws both.
Characters TakePiece(ScaledFont& font, std::u16string_view& line) {
  Characters piece;
  while (!line.empty() && piece.size() < kMaxPieceLength) {
    const char32_t code = zbkrn::TakeCharacter(line);
    hb_codepoint_t composed = 0;
    if (!piece.empty() && hb_unicode_compose(hb_unicode_funcs_get_default(), piece.back(), code, &composed)) {
      piece.back() = composed;
    } else if (font.Lookup(code).glyph.face) {
      piece.push_back(code);
    }
  }
  return piece;
}

/// The first letter that has a direction gives the line its own.
std::vector<FriBidiLevel> LevelsOf(const Characters& text) {
  const auto length = static_cast<FriBidiStrIndex>(text.size());
  std::vector<FriBidiCharType> types(length);
  std::vector<FriBidiBracketType> brackets(length);
  std::vector<FriBidiLevel> levels(length);
  FriBidiParType direction = FRIBIDI_PAR_ON;
  fribidi_get_bidi_types(text.data(), length, types.data());
  fribidi_get_bracket_types(text.data(), length, types.data(), brackets.data());
  if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                           levels.data())) {
    throw std::bad_alloc();
  }
  return levels;
}

bool IsNeutral(hb_script_t script) { return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED; }

/// Marks and joiners stay with their letter, unless only another typeface can draw them.
bool StaysInFace(const Typeface& face, char32_t code, hb_script_t script, const Glyph& alone) {
  if (alone.face == &face) return true;
  const bool isAttached = script == HB_SCRIPT_INHERITED || alone.designAdvance == 0;
  return isAttached && (alone.id == 0 || face.GlyphOf(code) != 0);
}

std::vector<Run> SplitIntoRuns(ScaledFont& font, const Characters& text) {
  const std::vector<FriBidiLevel> levels = LevelsOf(text);
  std::vector<Run> runs;
  for (unsigned i = 0; i < text.size(); ++i) {
    const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), text[i]);
    const Glyph& alone = font.Lookup(text[i]).glyph;
    Run* const run = runs.empty() ? nullptr : &runs.back();
    if (run && run->level == levels[i] && StaysInFace(*run->face, text[i], script, alone) &&
        (script == run->script || IsNeutral(script) || IsNeutral(run->script))) {
      ++run->length;
      if (!IsNeutral(script)) run->script = script;
    } else {
      runs.push_back({i, 1, levels[i], script, alone.face});
    }
  }
  return runs;
}

/// Rule L2 of the Unicode bidirectional algorithm: from the highest level down, reverse what is at it or
/// above.
void PutInVisualOrder(std::vector<Run>& runs) {
  for (FriBidiLevel level = std::ranges::max(runs, {}, &Run::level).level; level > 0; --level) {
    const auto isInside = [level](const Run& run) { return run.level >= level; };
    for (auto end = runs.begin(); end != runs.end();) {
      const auto start = std::find_if(end, runs.end(), isInside);
      end = std::find_if_not(start, runs.end(), isInside);
      std::reverse(start, end);
    }
  }
}

void ShapeRun(const ScaledFont& font, const Characters& text, const Run& run, std::vector<Glyph>& glyphs) {
  const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> owner(hb_buffer_create(),
                                                                         hb_buffer_destroy);
  hb_buffer_t* const buffer = owner.get();
  hb_buffer_add_codepoints(buffer, text.data(), static_cast<int>(text.size()), run.start, run.length);
  hb_buffer_set_direction(buffer, run.level % 2 == 1 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer, run.script);
  hb_shape(run.face->ShapingFont(), buffer, kFeaturesOff.data(), kFeaturesOff.size());

  unsigned count = 0;
  const hb_glyph_info_t* const infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* const positions = hb_buffer_get_glyph_positions(buffer, nullptr);
  const double units = run.face->UnitsPerEm();
  const auto isMark = [](const Glyph& glyph) { return glyph.designAdvance == 0; };
  for (unsigned i = 0; i < count; ++i) {
    Glyph glyph = font.MakeGlyph(*run.face, infos[i].codepoint, positions[i].x_advance / units);
    glyph.offset = {positions[i].x_offset / units * font.Em(), -positions[i].y_offset / units * font.Em()};
    const bool isPiledUp = isMark(glyph) && glyphs.size() >= kMaxPiledMarks &&
                           std::ranges::all_of(std::span(glyphs).last(kMaxPiledMarks), isMark);
    if (!isPiledUp) glyphs.push_back(glyph);
  }
}

void ShapeInContext(ScaledFont& font, std::u16string_view line, std::vector<Glyph>& glyphs) {
  for (Characters text; !(text = TakePiece(font, line)).empty();) {
    std::vector<Run> runs = SplitIntoRuns(font, text);
    font.AddCost(cost::kShapedCharacter * static_cast<double>(text.size()) +
                 cost::kShapedRun * static_cast<double>(runs.size()));
    PutInVisualOrder(runs);
    for (std::uint32_t& code : text) code = font.Meaning(code);
    for (const Run& run : runs) ShapeRun(font, text, run, glyphs);
  }
}

}  // namespace

void ShapeLine(ScaledFont& font, std::u16string_view line, std::vector<Glyph>& glyphs) {
  glyphs.clear();
  glyphs.reserve(line.size());
  if (ForEachPlainGlyph(font, line, [&glyphs](const Glyph& glyph) { glyphs.push_back(glyph); })) return;
  glyphs.clear();
  ShapeInContext(font, line, glyphs);
}

double WidthOf(std::span<const Glyph> glyphs) {
  double width = 0;
  for (const Glyph& glyph : glyphs) width += glyph.advance;
  return width;
}

double MeasureLine(ScaledFont& font, std::u16string_view line) {
  double width = 0;
  if (ForEachPlainGlyph(font, line, [&width](const Glyph& glyph) { width += glyph.advance; })) return width;
  std::vector<Glyph> glyphs;
  ShapeInContext(font, line, glyphs);
  return WidthOf(glyphs);
}

}  // namespace zbdrw
