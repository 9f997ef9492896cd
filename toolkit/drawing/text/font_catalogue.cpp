#include "drawing/text/font_catalogue.h"

#include <zembra/drawing.h>

#include <algorithm>
#include <array>
#include <bit>

#include "kernel/unicode.h"

namespace zbdrw {
namespace {

struct Substitute {
  /// Found anywhere in the key of the face's name.
  std::string_view word;
  std::u16string_view family;
};

constexpr std::u16string_view kSans = u"Liberation Sans";
constexpr std::u16string_view kSerif = u"Liberation Serif";
constexpr std::u16string_view kMono = u"Liberation Mono";
constexpr std::u16string_view kWideSans = u"DejaVu Sans";

/// The first that matches and is installed counts; the last matches every name.
constexpr auto kSubstitutes = std::to_array<Substitute>({
    {"mono", kMono},         {"courier", kMono},
    {"consol", kMono},       {"typewriter", kMono},
    {"calibri", u"Carlito"}, {"aptos", u"Carlito"},
    {"candara", u"Carlito"}, {"corbel", u"Carlito"},
    {"narrow", u"Carlito"},  {"condensed", u"Carlito"},
    {"cambria", u"Caladea"}, {"georgia", u"Caladea"},
    {"verdana", kWideSans},  {"sans", kSans},
    {"times", kSerif},       {"serif", kSerif},
    {"garamond", kSerif},    {"palatino", kSerif},
    {"antiqua", kSerif},     {"bookman", kSerif},
    {"baskerville", kSerif}, {"", kSans},
});

/// Words by which a face's name says that it is heavy, whatever style is asked for.
constexpr std::array<std::string_view, 3> kHeavyWords = {"bold", "black", "heavy"};

std::string KeyOf(std::string_view name) {
  std::string key;
  for (const char letter : name) {
    if (letter != ' ') key += letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
  }
  return key;
}

const char* TextOf(FcPattern* font, const char* property, int index = 0) {
  FcChar8* text = nullptr;
  FcPatternGetString(font, property, index, &text);
  return reinterpret_cast<const char*>(text);
}

int NumberOf(FcPattern* font, const char* property, int absent) {
  FcPatternGetInteger(font, property, 0, &absent);
  return absent;
}

/// Glyphs are drawn from outlines in one colour, and shaped from OpenType tables.
bool IsUsable(FcPattern* font) {
  FcBool hasOutlines = FcFalse;
  FcBool isColored = FcFalse;
  FcPatternGetBool(font, FC_OUTLINE, 0, &hasOutlines);
  FcPatternGetBool(font, FC_COLOR, 0, &isColored);
  const std::string_view format = TextOf(font, FC_FONTFORMAT) ? TextOf(font, FC_FONTFORMAT) : "";
  return hasOutlines && !isColored && TextOf(font, FC_FILE) && (format == "TrueType" || format == "CFF");
}

/// A style can be imitated but not taken away, so a design with too little of it is preferred to one with too
/// much.
const FontFile& BestOf(const std::vector<FontFile>& family, std::uint32_t style) {
  return *std::ranges::min_element(family, {}, [style](const FontFile& file) {
    return std::tuple(std::popcount(file.style & ~style), std::popcount(style & ~file.style), file.oddness,
                      std::string_view(file.path));
  });
}

}  // namespace

const FontCatalogue& FontCatalogue::Instance() {
  // Never destroyed: other threads may still draw while the process exits.
  static const auto* const catalogue = new FontCatalogue;
  return *catalogue;
}

FontCatalogue::FontCatalogue() {
  // A configuration of its own leaves alone the one that the host may be using.
  const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(),
                                                                     FcConfigDestroy);
  if (const FcFontSet* const fonts = config ? FcConfigGetFonts(config.get(), FcSetSystem) : nullptr) {
    std::for_each_n(fonts->fonts, fonts->nfont, [this](FcPattern* font) { Add(font); });
  }
  for (const std::u16string_view name : {kSans, kWideSans}) {
    if (const Family* const family = Find(zbkrn::ToUtf8(name))) m_fallbacks.push_back(family);
  }
  for (const auto& [name, family] : m_families) m_fallbacks.push_back(&family);
}

void FontCatalogue::Add(FcPattern* font) {
  FcCharSet* characters = nullptr;
  if (!IsUsable(font) || FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) != FcResultMatch) return;
  const int weight = NumberOf(font, FC_WEIGHT, FC_WEIGHT_THIN);
  const bool isBold = weight >= FC_WEIGHT_DEMIBOLD;
  const bool isItalic = NumberOf(font, FC_SLANT, FC_SLANT_ROMAN) != FC_SLANT_ROMAN;
  const FontFile file = {.path = TextOf(font, FC_FILE),
                         .index = NumberOf(font, FC_INDEX, 0),
                         .style = (isBold ? kBold : 0U) | (isItalic ? kItalic : 0U),
                         .oddness = std::abs(weight - (isBold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR)) +
                                    std::abs(NumberOf(font, FC_WIDTH, FC_WIDTH_NORMAL) - FC_WIDTH_NORMAL),
                         .characters = {FcCharSetCopy(characters), FcCharSetDestroy}};
  for (int i = 0; const char* const name = TextOf(font, FC_FAMILY, i); ++i) {
    m_families[KeyOf(name)].push_back(file);
  }
}

const FontCatalogue::Family* FontCatalogue::Find(std::string_view name) const {
  const auto found = m_families.find(KeyOf(name));
  return found == m_families.end() ? nullptr : &found->second;
}

FontChoice FontCatalogue::Choose(std::u16string_view face, std::uint32_t style) const {
  const std::string key = KeyOf(zbkrn::ToUtf8(face));
  if (const Family* const family = Find(key)) return {std::u16string(face), &BestOf(*family, style)};

  const auto isInName = [&key](std::string_view word) { return key.find(word) != std::string::npos; };
  if (std::ranges::any_of(kHeavyWords, isInName)) style |= kBold;
  for (const Substitute& substitute : kSubstitutes) {
    const Family* const family = isInName(substitute.word) ? Find(zbkrn::ToUtf8(substitute.family)) : nullptr;
    if (family) return {std::u16string(substitute.family), &BestOf(*family, style)};
  }
  return {u"", FindCharacter(U'0', style)};
}

const FontFile* FontCatalogue::FindCharacter(char32_t character, std::uint32_t style) const {
  // A family's regular design often has more characters than the others.
  for (const Family* const family : m_fallbacks) {
    for (const FontFile* const file : {&BestOf(*family, style), &BestOf(*family, 0)}) {
      if (FcCharSetHasChar(file->characters.get(), character)) return file;
    }
  }
  return nullptr;
}

}  // namespace zbdrw
