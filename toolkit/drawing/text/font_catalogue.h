// Which installed font stands for a face name, and which has a character that the chosen one lacks.
#pragma once

#include <fontconfig/fontconfig.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zbdrw {

struct FontFile {
  std::string path;
  int index;
  /// The kBold and kItalic bits that the design has.
  std::uint32_t style;
  /// How far the design is from an ordinary regular or bold of normal width.
  int oddness;
  std::shared_ptr<FcCharSet> characters;
};

struct FontChoice {
  std::u16string family;
  /// Null when no font is installed at all.
  const FontFile* file;
};

/// Read from Fontconfig once and never changed, so that any thread may ask without a lock. Styles are the
/// kBold and kItalic bits.
class FontCatalogue {
 public:
  static const FontCatalogue& Instance();

  /// The face itself when it is installed, otherwise the nearest in its widths.
  FontChoice Choose(std::u16string_view face, std::uint32_t style) const;
  /// Null when no font has the character.
  const FontFile* FindCharacter(char32_t character, std::uint32_t style) const;

 private:
  using Family = std::vector<FontFile>;

  FontCatalogue();
  void Add(FcPattern* font);
  const Family* Find(std::string_view name) const;

  /// By name, in lower case and without blanks.
  std::map<std::string, Family> m_families;
  /// In the order in which they are asked for a missing character.
  std::vector<const Family*> m_fallbacks;
};

}  // namespace zbdrw
