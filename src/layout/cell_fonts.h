#pragma once

#include <unordered_map>

#include "draw/text.h"
#include "format/general.h"

namespace XlsxMultiplatform {

/// A font on the measuring engine, with the widths that every cell asks of it.
struct CellFont {
  CellFont(Engine& utilEngine, const _DOC_LOGFONT& font);

  double Width(std::u16string_view text) const { return measurer.Measure(text).x; }

  _DOC_LOGFONT lf;
  DrawFont measurer;
  GeneralMetrics widths;
  double padding = 0;     ///< between the text and each side of its cell
  double indentStep = 0;  ///< one level of indent
};

/// The fonts that one page, or one pass over a sheet, has met.
class CellFonts {
 public:
  explicit CellFonts(Engine& utilEngine) : m_utilEngine(utilEngine) {}
  CellFonts(const CellFonts&) = delete;
  CellFonts& operator=(const CellFonts&) = delete;

  /// `font` at `scale` times its size; it lives as long as this object.
  const CellFont& Get(const _DOC_LOGFONT& font, double scale);

 private:
  struct Hash {
    std::size_t operator()(const _DOC_LOGFONT& font) const;
  };

  Engine& m_utilEngine;
  std::unordered_map<_DOC_LOGFONT, CellFont, Hash> m_fonts;
  _DOC_LOGFONT m_key;  ///< kept so that a lookup allocates nothing
  const CellFont* m_last = nullptr;
};

}  // namespace XlsxMultiplatform
