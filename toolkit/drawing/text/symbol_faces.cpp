#include "drawing/text/symbol_faces.h"

#include <algorithm>
#include <array>

namespace zbdrw {

struct SymbolFace {
  std::u16string_view name;
  /// Each code, followed by its meaning.
  std::u32string_view pairs;
  /// Whether a code that is not listed means itself; otherwise it is a picture, and shown as a bullet.
  bool keepsOthers;
};

namespace {

/// Symbol faces have their codes a second time in the private-use area, from here on.
constexpr char32_t kPrivateCodes = 0xF000;
constexpr char32_t kCodeCount = 0x100;

constexpr SymbolFace kWingdings = {
    u"Wingdings",
    U"\"✂(☎*✉J☺K😐L☹l●m❍n■o□p□q❑r❒s⬧t⧫u◆v❖w⬥x☒¡○¤◉§▪¨☐«★Ø➢ß←à→á↑â↓ç←è→é↑ê↓ë↖ì↗í↙î↘ï⇦ð⇨ñ⇧ò⇩û✗ü✓ý☒þ☑", false};

constexpr std::array kSymbolFaces = {
    kWingdings,
    SymbolFace{u"Wingdings 2", U"O✗P✓Q☒R☑S☒T☒£☐¢■", false},
    SymbolFace{u"Wingdings 3", U"!←\"→#↑$↓f←g→h↑i↓p▲q▼r△s▽t◀u▶v◁w▷", false},
    SymbolFace{u"Webdings", U"3◀4▶5▲6▼<■=●a✓c□g■n●r✗", false},
    SymbolFace{u"Marlett", U"3◀4▶5▲6▼a✓b✓g■n●r✗", false},
    SymbolFace{
        u"Symbol",
        U"AΑBΒCΧDΔEΕFΦGΓHΗIΙJϑKΚLΛMΜNΝOΟPΠQΘRΡSΣTΤUΥVςWΩXΞYΨZΖaαbβcχdδeεfφgγhηiιjϕkκlλmμnνoοpπqθrρsσtτuυvϖwω"
        U"xξyψzζ\"∀$∃-−@≅^⊥¢′£≤¥∞§♣¨♦©♥ª♠«↔¬←\u00AD↑®→¯↓²″³≥´×µ∝¶∂·•¸÷¹≠º≡»≈¼…Æ∅Ç∩È∪Î∈Ñ∇Ò®Ó©Ô™Õ∏Ö√Û⇔Þ⇒å∑ò∫",
        true},
};

}  // namespace

const SymbolFace* FindSymbolFace(std::u16string_view name) {
  const auto* const found = std::ranges::find(kSymbolFaces, name, &SymbolFace::name);
  return found == kSymbolFaces.end() ? nullptr : found;
}

char32_t MeaningOf(char32_t code, const SymbolFace* face) {
  if (code >= kPrivateCodes && code < kPrivateCodes + kCodeCount) {
    return MeaningOf(code - kPrivateCodes, face ? face : &kWingdings);
  }
  if (!face || code <= U' ' || code >= kCodeCount) return code;
  for (std::size_t i = 0; i < face->pairs.size(); i += 2) {
    if (face->pairs[i] == code) return face->pairs[i + 1];
  }
  return face->keepsOthers ? code : U'•';
}

}  // namespace zbdrw
