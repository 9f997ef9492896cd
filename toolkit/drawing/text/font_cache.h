// All that is remembered about fonts. An engine borrows one cache for its life and has it to itself, so
// drawing takes no lock; the cache then waits, still warm, for the next engine on any thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "drawing/text/glyph_cache.h"
#include "drawing/text/scaled_font.h"

namespace zbdrw {

class FontCache {
 public:
  struct GiveBack {
    void operator()(FontCache* cache) const;
  };
  using Loan = std::unique_ptr<FontCache, GiveBack>;

  static Loan Borrow();

  /// The font must be let go before the loan ends.
  std::shared_ptr<ScaledFont> FontOf(std::u16string_view face, double em, std::uint32_t style);
  GlyphCache& Glyphs() { return m_glyphs; }

 private:
  struct Entry {
    double em;
    std::uint32_t style;
    std::u16string face;
    std::shared_ptr<ScaledFont> font;
  };

  TypefaceSet m_typefaces;
  /// Those in use gather at the front, where the search starts.
  std::vector<Entry> m_fonts;
  GlyphCache m_glyphs;
};

}  // namespace zbdrw
