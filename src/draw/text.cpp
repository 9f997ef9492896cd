/*
 * Makes an engine font from a font record, then measures, fits, draws or outlines text with it.
 * The engine font may be missing, so the methods test it before use. CountFitting is built on
 * Measure alone, and both Draw forms and the outline make a fresh string format for each call.
 */
#include "draw/text.h"

#include <numeric>
#include <string>

#include "base/status.h"
#include "base/text.h"

namespace XlsxMultiplatform {
namespace {

struct FontSubstitute {
  std::u16string_view name;  ///< without blanks
  std::u16string_view substitute;
};

/// Faces that are asked for again under another name when the engine does not have them.
constexpr FontSubstitute kFontSubstitutes[] = {
    {u"CourierNew", u"Courier New"},
    {u"CourierNewPSMT", u"Courier New"},
    {u"Courier", u"Courier New"},
    {u"TimesNewRoman", u"Times New Roman"},
    {u"Ubuntu", u"Times New Roman"},
    {u"TimesNewRomanPSMT", u"Times New Roman"},
    {u"TimesNewRomanPS", u"Times New Roman"},
    {u"Times-Roman", u"Times New Roman"},
    {u"Times", u"Times New Roman"},
    {u"Times-Bold", u"Times New Roman"},
    {u"Times-Italic", u"Times New Roman"},
    {u"Times-BoldItalic", u"Times New Roman"},
    {u"TimesNewRomanPS-BoldMT", u"Times New Roman"},
    {u"TimesLTStd-Bold", u"Times New Roman"},
    {u"TimesLTStd-Roman", u"Times New Roman"},
    {u"ArialBlack", u"Arial Black"},
    {u"Arial-Black", u"Arial Black"},
    {u"DroidSerif", u"Droid Serif"},
    {u"TheSansMonoCondensed", u"Droid Serif"},
    {u"TheSansMonoCondensed-Plain", u"Droid Serif"},
    {u"Arial", u"Arial"},
    {u"HelveticaNeue-Medium", u"Arial"},
};

/// The face itself when the table has no other for it.
std::u16string_view SubstituteFace(std::u16string_view face) {
  // Blanks are dropped only for the lookup, so "Courier New" finds the row "CourierNew"; case
  // still counts. The result views the caller's string or the static table, not this local copy.
  std::u16string name(face);
  std::erase(name, u' ');
  const auto* row = std::ranges::find(kFontSubstitutes, name, &FontSubstitute::name);
  return row == std::end(kFontSubstitutes) ? face : row->substitute;
}

std::uint32_t StyleBits(const _DOC_LOGFONT& font) {
  constexpr std::int32_t kMediumWeight = 500;
  // The engine knows only bold or not: 500 stays regular, 600 becomes bold.
  return (font.lfWeight > kMediumWeight ? zbdrw::kBold : 0U) | (font.lfItalic ? zbdrw::kItalic : 0U) |
         (font.lfUnderline ? zbdrw::kUnderline : 0U) | (font.lfStrikeOut ? zbdrw::kStrikeOut : 0U);
}

EngineObject<zbdrw::Font> CreateDrawFont(Engine& engine, const _DOC_LOGFONT& font) {
  // Pixels to points: 16 pixels at 96 dpi are 12 points.
  const double points = std::abs(font.dHeight) * kPointsPerInch / engine.GetDpi();
  const auto create = [&](std::u16string_view face) {
    return MakeEngineObject(engine, &Engine::CreateFont, face, points, StyleBits(font));
  };
  auto made = create(font.lfFaceName);
  // A different family name means that the engine fell back to a face of its own. Only then is the
  // table tried, and that fallback is kept when the table has nothing else to offer.
  if (!made || made->GetFamilyName() == font.lfFaceName) return made;
  const std::u16string_view substitute = SubstituteFace(font.lfFaceName);
  return substitute == font.lfFaceName ? std::move(made) : create(substitute);
}

EngineObject<zbdrw::StringFormat> CreateDrawFormat(Engine& engine, TextAlignment alignment) {
  auto format =
      MakeEngineObject(engine, &Engine::CreateStringFormat, alignment.horizontal, alignment.vertical, 0U);
  // Callers dereference the format at once, so a missing one has to throw here.
  if (!format) throw Failure(Status::NoMemory);
  return format;
}

}  // namespace

// The engine is kept by address and has to outlive the font.
DrawFont::DrawFont(Engine& engine, const _DOC_LOGFONT& font)
    : m_engine(&engine), m_font(CreateDrawFont(engine, font)), m_height(std::abs(font.dHeight)) {}

Z_POINTD DrawFont::Measure(std::u16string_view text) const {
  constexpr double kAverageAdvance = 0.67;  // of the em size
  Z_POINTD extent{};
  // Without a font the extent stays zero; the estimate is only for a font whose measuring fails.
  // Four UTF-16 units at height 10 then give 26.8 by 10.
  if (!m_font || Succeeded(m_engine->MeasureString(text, *m_font, &extent))) return extent;
  return {m_height * kAverageAdvance * static_cast<double>(text.size()), m_height};
}

std::size_t DrawFont::CountFitting(std::u16string_view text, double width) const {
  constexpr std::size_t kFirstTry = 64;
  std::size_t fitting = 0;
  // `fitting` units are known to fit and `tooMany` are known or taken not to; one past the end
  // stands for "no limit found yet". The loop ends when the two are neighbours, at once for empty
  // text.
  std::size_t tooMany = text.size() + 1;
  // The count doubles until it is too many; from then on the gap is halved.
  while (fitting + 1 < tooMany) {
    // With 1000 units of which 100 fit, the tries are 64, 128, 96, 112, 104, 100, 102 and 101.
    // This relies on the width not shrinking as text is added.
    const std::size_t count = tooMany > text.size() ? std::min(std::max(2 * fitting, kFirstTry), text.size())
                                                    : std::midpoint(fitting, tooMany);
    (Measure(text.substr(0, count)).x <= width ? fitting : tooMany) = count;
  }
  // The search counts UTF-16 units and may stop inside a surrogate pair, which must not be split.
  return Head(text, fitting).size();
}

void DrawFont::Draw(std::u16string_view text, Z_POINTD origin, Color color, TextAlignment alignment) const {
  if (text.empty() || !m_font) return;
  const DrawBrush brush = SetDrawBrush(*m_engine, SolidFill(color));
  if (brush) {
    // The temporary format lives until the whole statement ends, so it outlasts the engine's call.
    Check(m_engine->DrawStringAt(text, *m_font, *brush, origin, *CreateDrawFormat(*m_engine, alignment)));
  }
}

void DrawFont::Draw(std::u16string_view text, const Z_RECTD& rect, Color color,
                    TextAlignment alignment) const {
  // A rectangle without any extent is a point: the text is aligned on it and not wrapped. When
  // just one side is zero, it is still drawn as a rectangle.
  if (rect.width == 0 && rect.height == 0) return Draw(text, Z_POINTD{rect.x, rect.y}, color, alignment);
  if (text.empty() || !m_font) return;
  const DrawBrush brush = SetDrawBrush(*m_engine, SolidFill(color));
  if (brush) {
    Check(m_engine->DrawStringInRect(text, *m_font, *brush, rect, *CreateDrawFormat(*m_engine, alignment)));
  }
}

DrawPath DrawFont::GetDrawStringPath(std::u16string_view text, Z_POINTD origin,
                                     TextAlignment alignment) const {
  DrawPath path = CreateDrawPath(*m_engine);
  // Without a font the caller still gets a path, to which no text was added.
  if (m_font) {
    Check(path->AddString(*m_engine, text, *m_font, origin, *CreateDrawFormat(*m_engine, alignment)));
  }
  return path;
}

}  // namespace XlsxMultiplatform
