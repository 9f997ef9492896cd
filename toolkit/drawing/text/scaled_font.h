// A face at one size and style: its metrics, and the glyph and advance of each character.
#pragma once

#include <array>
#include <string>
#include <unordered_map>

#include "drawing/meter.h"
#include "drawing/text/symbol_faces.h"
#include "drawing/text/typeface.h"

namespace zbdrw {

/// Lengths are in world units.
struct Glyph {
  Typeface* face = nullptr;
  std::uint32_t id = 0;
  /// What the glyph adds to the measured width.
  float advance = 0;
  /// The advance as the face's designer meant it, before rounding.
  float designAdvance = 0;
  Z_POINTD offset{};
};

/// What a character is when it stands alone.
struct Character {
  /// Without a face for a control character, which leaves no trace.
  Glyph glyph;
  /// Whether it can look different, or stand elsewhere, because of its neighbours.
  bool needsShaping = false;
  bool isKnown = false;
};

class ScaledFont {
 public:
  /// `em` is in world units and `style` holds FontStyle bits. Throws when no font can be read.
  ScaledFont(TypefaceSet& typefaces, std::u16string_view face, double em, std::uint32_t style);

  std::u16string_view Family() const { return m_family; }
  double Em() const { return m_em; }
  std::uint32_t Style() const { return m_style; }
  const FaceMetrics& Metrics() const { return m_metrics; }
  double Ascent() const { return ToWorld(m_metrics.ascent); }
  double LineHeight() const { return m_lineHeight; }

  /// Whether lengths are whole units, as on the screen on which a workbook's columns were fitted to its text.
  /// Below the size that can be read, rounding would only distort.
  bool IsOnGrid() const { return m_em >= 8; }
  double ToWorld(double ems) const { return IsOnGrid() ? std::round(ems * m_em) : ems * m_em; }
  Glyph MakeGlyph(Typeface& face, std::uint32_t id, double advanceInEms) const;

  /// The character that is drawn for `code`.
  char32_t Meaning(char32_t code) const { return code == U'\t' ? U' ' : MeaningOf(code, m_symbols); }

  /// Valid until the next call.
  const Character& Lookup(char32_t code) {
    return code < m_latin.size() && m_latin[code].isKnown ? m_latin[code] : LookupRare(code);
  }

  /// A font serves one engine after another, so it keeps what its work costs until that engine takes it.
  void AddCost(double nanoseconds) { m_cost += nanoseconds; }
  double TakeCost() { return std::exchange(m_cost, 0); }

 private:
  const Character& LookupRare(char32_t code);
  Character Resolve(char32_t character) const;

  TypefaceSet& m_typefaces;
  const SymbolFace* m_symbols;
  double m_em;
  std::uint32_t m_style;
  std::u16string m_family;
  Typeface* m_face;
  FaceMetrics m_metrics;
  double m_lineHeight;
  double m_cost = cost::kNewFont;
  std::array<Character, 128> m_latin;
  std::unordered_map<char32_t, Character> m_others;
};

}  // namespace zbdrw
