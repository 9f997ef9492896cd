#include "layout/cell_fonts.h"

namespace XlsxMultiplatform {
namespace {

/// The digits and the blank of a symbol font are pictures, so it is padded and indented as a text font is.
_DOC_LOGFONT GetSpacingFont(_DOC_LOGFONT font) {
  if (font.lfFaceName.find(u"Wingdings") != std::u16string::npos) font.lfFaceName = u"Calibri";
  return font;
}

}  // namespace

CellFont::CellFont(Engine& utilEngine, const _DOC_LOGFONT& font)
    : lf(font), measurer(utilEngine, font), widths{Width(u"0"), Width(u"."), Width(u"#")} {
  constexpr int kBlanksPerIndent = 3;
  const DrawFont spacing(utilEngine, GetSpacingFont(font));
  const double twoDigits = spacing.Measure(u"00").x;
  padding = twoDigits / 8;
  indentStep = kBlanksPerIndent * (spacing.Measure(u"0 0").x - twoDigits);
}

static_assert(sizeof(_DOC_LOGFONT) == 16 + sizeof(std::u16string), "Get compares each field of a font");

const CellFont& CellFonts::Get(const _DOC_LOGFONT& font, double scale) {
  // Neighbouring cells mostly share their font, and hashing its name, or even copying it, costs more than
  // comparing it.
  const auto isLast = [&] {
    const _DOC_LOGFONT& last = m_last->lf;
    return last.dHeight == font.dHeight * scale && last.lfWeight == font.lfWeight &&
           last.lfItalic == font.lfItalic && last.lfUnderline == font.lfUnderline &&
           last.lfStrikeOut == font.lfStrikeOut && last.lfCharSet == font.lfCharSet &&
           last.lfFaceName == font.lfFaceName;
  };
  if (m_last == nullptr || !isLast()) {
    m_key = font;
    m_key.dHeight *= scale;
    m_last = &m_fonts.try_emplace(m_key, m_utilEngine, m_key).first->second;
  }
  return *m_last;
}

std::size_t CellFonts::Hash::operator()(const _DOC_LOGFONT& font) const {
  return std::hash<std::u16string>()(font.lfFaceName) ^ std::hash<double>()(font.dHeight) ^
         (std::hash<std::int32_t>()(font.lfWeight) << 8 | font.lfCharSet);
}

}  // namespace XlsxMultiplatform
