// Measuring and drawing text through the adapter.
#pragma once

#include <string_view>

#include "draw/adapter.h"

namespace XlsxMultiplatform {

/// Which corner, edge or centre of a text lies on its point, or where in its rectangle it stands.
struct TextAlignment {
  zbdrw::Alignment horizontal = zbdrw::Alignment::Near;
  zbdrw::Alignment vertical = zbdrw::Alignment::Near;
};

/// A font made on one engine, for callers that use it for many texts. When the engine has no font to give,
/// texts measure nothing and are not drawn.
class DrawFont {
 public:
  DrawFont(Engine& engine, const _DOC_LOGFONT& font);

  /// Width and height; an estimate when the engine cannot measure.
  Z_POINTD Measure(std::u16string_view text) const;
  /// The length of the longest start of `text` that is no wider than `width` and ends with a whole character.
  /// It costs what fits, however long the text is.
  std::size_t CountFitting(std::u16string_view text, double width) const;
  void Draw(std::u16string_view text, Z_POINTD origin, Color color, TextAlignment alignment = {}) const;
  /// Wraps the text at the rectangle's width.
  void Draw(std::u16string_view text, const Z_RECTD& rect, Color color, TextAlignment alignment = {}) const;
  /// The outline of what Draw would draw at `origin`.
  DrawPath GetDrawStringPath(std::u16string_view text, Z_POINTD origin, TextAlignment alignment = {}) const;

 private:
  Engine* m_engine;
  EngineObject<zbdrw::Font> m_font;
  double m_height;
};

inline Z_POINTD GetDrawTextExtent(Engine& engine, std::u16string_view text, const _DOC_LOGFONT& font) {
  return DrawFont(engine, font).Measure(text);
}

inline void AddDrawText(Engine& engine, std::u16string_view text, const _DOC_LOGFONT& font, Z_POINTD origin,
                        Color color, TextAlignment alignment = {}) {
  DrawFont(engine, font).Draw(text, origin, color, alignment);
}

inline void AddDrawText(Engine& engine, std::u16string_view text, const _DOC_LOGFONT& font,
                        const Z_RECTD& rect, Color color, TextAlignment alignment = {}) {
  DrawFont(engine, font).Draw(text, rect, color, alignment);
}

}  // namespace XlsxMultiplatform
