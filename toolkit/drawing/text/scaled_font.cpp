/*
 * Picks the typeface for a face name and resolves characters to glyphs with scaled advances,
 * remembering the results. The constructor settles typeface, metrics and line height. After that
 * LookupRare serves the characters that Lookup does not find ready, translating them with Meaning
 * and letting Resolve look for another typeface when the chosen one lacks them.
 */
#include "drawing/text/scaled_font.h"

#include <zembra/drawing.h>

#include <stdexcept>

namespace zbdrw {
namespace {

/// More than the characters of everyday Chinese. A font that has seen more forgets them and starts again.
constexpr std::size_t kMaxRememberedCharacters = 4096;
constexpr std::uint32_t kDesignBits = kBold | kItalic;

/// Scripts that are written from left to right, one glyph for each character.
constexpr std::array kPlainScripts = {HB_SCRIPT_COMMON,   HB_SCRIPT_LATIN,  HB_SCRIPT_GREEK,
                                      HB_SCRIPT_CYRILLIC, HB_SCRIPT_HAN,    HB_SCRIPT_HIRAGANA,
                                      HB_SCRIPT_KATAKANA, HB_SCRIPT_UNKNOWN};

bool IsControl(char32_t character) { return character < 0x20 || (character >= 0x7F && character < 0xA0); }

bool NeedsShaping(char32_t character) {
  const bool isHangulSyllable = character >= 0xAC00 && character <= 0xD7A3;
  if (character < 0x80 || isHangulSyllable) return false;
  hb_unicode_funcs_t* const unicode = hb_unicode_funcs_get_default();
  const hb_unicode_general_category_t category = hb_unicode_general_category(unicode, character);
  return category == HB_UNICODE_GENERAL_CATEGORY_FORMAT ||
         category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
         std::ranges::count(kPlainScripts, hb_unicode_script(unicode, character)) == 0;
}

}  // namespace

ScaledFont::ScaledFont(TypefaceSet& typefaces, std::u16string_view face, double em, std::uint32_t style)
    : m_typefaces(typefaces), m_symbols(FindSymbolFace(face)), m_em(em), m_style(style) {
  // A symbol face asks for an empty name and so gets the general substitute; Meaning translates
  // its characters instead.
  FontChoice choice = FontCatalogue::Instance().Choose(m_symbols ? u"" : face, style & kDesignBits);
  if (!choice.file) throw std::runtime_error("no font is installed");
  m_family = std::move(choice.family);
  m_face = &typefaces.Open(*choice.file, style & kDesignBits);
  m_metrics = m_face->Metrics();
  // Each part is rounded by itself from 8 units up: at 10 units, 0.94 and 0.24 give 9 + 2 = 11,
  // not 12.
  m_lineHeight = Ascent() + ToWorld(m_metrics.descent);
}

// At 10 units, 0.556 em becomes an advance of 6 and a design advance of 5.56.
Glyph ScaledFont::MakeGlyph(Typeface& face, std::uint32_t id, double advanceInEms) const {
  return {&face, id, static_cast<float>(ToWorld(advanceInEms)), static_cast<float>(advanceInEms * m_em)};
}

const Character& ScaledFont::LookupRare(char32_t code) {
  // Clears before the reference below is taken, which would otherwise point to a destroyed entry.
  if (m_others.size() > kMaxRememberedCharacters) m_others.clear();
  Character& character = code < m_latin.size() ? m_latin[code] : m_others[code];
  if (character.isKnown) return character;
  AddCost(cost::kNewCharacter);
  return character = Resolve(Meaning(code));
}

Character ScaledFont::Resolve(char32_t character) const {
  if (IsControl(character)) return {.isKnown = true};
  Typeface* face = m_face;
  // Glyph 0 means that the typeface lacks the character. If no other font has it either, the
  // chosen face stays and its glyph 0 is used.
  if (face->GlyphOf(character) == 0) {
    const FontFile* const fallback =
        FontCatalogue::Instance().FindCharacter(character, m_style & kDesignBits);
    if (fallback) face = &m_typefaces.Open(*fallback, m_style & kDesignBits);
  }
  const std::uint32_t id = face->GlyphOf(character);
  return {MakeGlyph(*face, id, face->AdvanceOf(id)), NeedsShaping(character), true};
}

}  // namespace zbdrw
