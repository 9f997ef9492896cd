#include "drawing/text/font_cache.h"

#include <array>
#include <mutex>
#include <utility>

namespace zbdrw {
namespace {

/// More than a workbook uses in earnest; beyond it, a font that has not been asked for lately is dropped.
constexpr std::size_t kMaxFonts = 128;
/// A measuring and a drawing engine for each of 32 threads. Caches beyond these are destroyed when given
/// back.
constexpr std::size_t kMaxIdleCaches = 64;

/// Has no destructor, because engines are still destroyed while the process exits.
class IdleCaches {
 public:
  /// The one given back last, or null.
  FontCache* Take() {
    const std::scoped_lock lock(m_mutex);
    return m_count == 0 ? nullptr : std::exchange(m_caches[--m_count], nullptr);
  }

  bool Keep(FontCache* cache) {
    const std::scoped_lock lock(m_mutex);
    if (m_count == m_caches.size()) return false;
    m_caches[m_count++] = cache;
    return true;
  }

 private:
  std::mutex m_mutex;
  std::array<FontCache*, kMaxIdleCaches> m_caches{};
  std::size_t m_count = 0;
};

constinit IdleCaches idleCaches;

}  // namespace

void FontCache::GiveBack::operator()(FontCache* cache) const {
  if (!idleCaches.Keep(cache)) delete cache;
}

FontCache::Loan FontCache::Borrow() {
  FontCache* const idle = idleCaches.Take();
  return Loan(idle ? idle : new FontCache);
}

std::shared_ptr<ScaledFont> FontCache::FontOf(std::u16string_view face, double em, std::uint32_t style) {
  auto found = std::ranges::find_if(m_fonts, [&](const Entry& entry) {
    return entry.em == em && entry.style == style && entry.face == face;
  });
  if (found == m_fonts.end()) {
    if (m_fonts.size() == kMaxFonts) m_fonts.pop_back();
    m_fonts.push_back(
        {em, style, std::u16string(face), std::make_shared<ScaledFont>(m_typefaces, face, em, style)});
    found = m_fonts.end() - 1;
  }
  std::rotate(m_fonts.begin(), found, found + 1);
  return m_fonts.front().font;
}

}  // namespace zbdrw
