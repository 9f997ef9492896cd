/*
 * Turns the text of VML attributes into pixels, colors and flags by cutting string views off the
 * front of the text. A style is split at semicolons and colons, and each pair goes to SetProperty,
 * which looks up the field to fill. Lengths in styles and in number lists end in
 * VmlLengthToPixels, so both know the same units. TakeUntil and TakeListItem move the caller's
 * view forward, so items come out in reading order and the characters behind the view must outlive
 * what was taken. No state is kept between calls.
 */
#include "vml/syntax.h"

#include <charconv>

#include "base/name_table.h"
#include "base/text.h"

namespace XlsxMultiplatform::vml {
namespace {

constexpr auto kNotFound = std::string_view::npos;

struct Unit {
  std::string_view name;
  // For an inch share, how many of the unit make an inch; otherwise the number is just divided by
  // it.
  double divisor;
  bool isInchShare = true;  ///< the quotient is in inches
};

/// The first of these that occurs in a length is its unit. "em" stands for "emu", and "f" also for "fd".
constexpr Unit kUnits[] = {{"cm", 2.54},           {"mm", 25.4},    {"in", 1},
                           {"pt", kPointsPerInch}, {"pc", 6},       {"px", 96},
                           {"em", kEmuPerInch},    {"%", 1, false}, {"f", 65536, false}};

// Values are 0xRRGGBB. Names must be in lower case here, because the name looked up is lowered
// first.
constexpr Named<std::uint32_t> kColorNames[] = {
    {"black", 0x000000},  {"silver", 0xC0C0C0}, {"gray", 0x808080},   {"white", 0xFFFFFF},
    {"maroon", 0x800000}, {"red", 0xFF0000},    {"purple", 0x800080}, {"fuchsia", 0xFF00FF},
    {"green", 0x008000},  {"lime", 0x00FF00},   {"olive", 0x808000},  {"yellow", 0xFFFF00},
    {"navy", 0x000080},   {"blue", 0x0000FF},   {"teal", 0x008080},   {"aqua", 0x00FFFF},
    {"window", 0xFFFFFF}};

// Ties a style field to the axis whose resolution converts it, as the two directions may differ in
// dots per inch.
struct LengthProperty {
  double _VMLSTYLE::*field;
  double Z_POINTD::*axis;
};

// The angle has an axis only to fill the row: a plain number or one in "fd" is not multiplied by
// the resolution, so "2949120fd" gives 45 degrees on either axis.
constexpr Named<LengthProperty> kLengthProperties[] = {
    {"height", {&_VMLSTYLE::height, &Z_POINTD::y}},     {"width", {&_VMLSTYLE::width, &Z_POINTD::x}},
    {"top", {&_VMLSTYLE::top, &Z_POINTD::y}},           {"left", {&_VMLSTYLE::left, &Z_POINTD::x}},
    {"rotation", {&_VMLSTYLE::rotation, &Z_POINTD::x}}, {"mso-rotate", {&_VMLSTYLE::rotation, &Z_POINTD::x}},
};

std::string_view SkipBlanks(std::string_view text) {
  // Text of blanks alone finds nothing, and the minimum turns that into an empty view where substr
  // would throw.
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

/// `name` and `value` are in lower case.
void SetProperty(_VMLSTYLE& style, std::string_view name, std::string_view value, Z_POINTD resolution) {
  // Assigned, not added, so the last of several equal properties counts. A name that matches no
  // branch leaves the style as it was.
  if (const std::optional<LengthProperty> length = FindNamed(kLengthProperties, name)) {
    style.*length->field = VmlLengthToPixels(value, resolution.*length->axis);
  } else if (name == "visibility") {
    style.hidden = value == "hidden";
  } else if (name == "flip") {
    const bool isBoth = value == "x y" || value == "y x";
    // Flips add up: "flip:x;flip:y" sets both, the same as "flip:x y", and no later value takes
    // one back.
    style.flipX |= isBoth || value == "x";
    style.flipY |= isBoth || value == "y";
  }
}

Color VmlColorFromName(std::string_view name) {
  return FromRgb(FindNamed(kColorNames, ToLowerCopy(name)).value_or(0));
}

std::uint32_t HexDigitValue(char digit) {
  std::uint32_t value = 0;
  // from_chars leaves the value alone when the character is no hexadecimal digit, so such a
  // character counts as 0.
  std::from_chars(&digit, &digit + 1, value, 16);
  return value;
}

Color ColorFromDigits(std::string_view digits) {
  constexpr std::size_t kDigits = 6;
  // Only the characters before a blank are counted, so that a palette index after three digits
  // does not make the color look long.
  const bool isShort = digits.substr(0, digits.find(' ')).size() == kDigits / 2;
  if (!isShort && digits.size() < kDigits) return kWhite;
  std::uint32_t rgb = 0;
  // Halving the index reads each short digit twice: "f80" gives the digits f, f, 8, 8, 0, 0 and so
  // 0xFF8800. In the long form whatever follows the sixth digit is ignored.
  for (std::size_t i = 0; i < kDigits; ++i) rgb = rgb << 4 | HexDigitValue(digits[isShort ? i / 2 : i]);
  return FromRgb(rgb);
}

/// The start of a unit whose second letter must not be taken for a command.
constexpr bool IsVmlUnitChar(char c) { return c == '%' || c == 'i' || c == 'p'; }

}  // namespace

_VMLSTYLE ParseVmlStyle(std::string_view text, Z_POINTD resolution) {
  // The names and values below are views into this copy, so it has to live until the loop is done.
  // The style itself holds only numbers and flags.
  const std::string lowerCase = ToLowerCopy(text);
  _VMLSTYLE style;
  for (std::string_view rest = lowerCase; !rest.empty();) {
    std::string_view value = TakeUntil(rest, ';');
    // Taking the name leaves in `value` what follows the colon. Without a colon nothing is left,
    // and the entry is skipped, as is an empty one between two semicolons.
    const std::string_view name = TakeUntil(value, ':');
    if (!value.empty()) SetProperty(style, SkipBlanks(name), SkipBlanks(value), resolution);
  }
  return style;
}

Color ParseVmlColor(std::string_view text) {
  if (text.empty() || text == "auto") return kWhite;
  // A name is cut at the blank to drop a palette index: "window [65]" is looked up as "window".
  return text.starts_with('#') ? ColorFromDigits(text.substr(1)) : VmlColorFromName(TakeUntil(text, ' '));
}

double VmlLengthToPixels(std::string_view text, double dpi) {
  if (const std::size_t blank = text.find(' '); blank != kNotFound) text.remove_prefix(blank);
  for (const Unit& unit : kUnits) {
    const std::size_t place = text.find(unit.name);
    if (place == kNotFound) continue;
    // Only what stands before the unit is read as the number. At 192 dpi "48px" gives 48 * 192 /
    // 96 = 96, while "32768f" gives 32768 * 1 / 65536 = 0.5 at any resolution.
    return ReadDouble(text.substr(0, place)).value_or(0) * (unit.isInchShare ? dpi : 1) / unit.divisor;
  }
  return ReadDouble(text).value_or(0);
}

void VmlParseNumberList(std::string_view text, double dpi, std::span<double> values) {
  // The caller fills in the defaults beforehand, and the size of the span limits how many items
  // are read. With two values, ",5400" keeps the first and sets the second to 5400.
  for (double& value : values) {
    const std::string_view item = TakeListItem(text);
    if (!item.empty()) value = VmlLengthToPixels(item, dpi);
  }
}

std::string_view TakeListItem(std::string_view& text) {
  std::size_t length = 0;
  std::size_t separatorLength = 0;
  while (length < text.size()) {
    const char c = text[length];
    // "h" and the letter after it are a hint to editors.
    separatorLength = IsVmlSeparatorChar(c) ? 1 : c == 'h' ? 2 : 0;
    // A command letter and a second "@" end the item without being taken: "@0@1" gives "@0" and
    // leaves "@1", and "21600r21600" leaves the "r" for the next reader.
    if (separatorLength > 0 || IsVmlPathCommandChar(c) || (c == '@' && length > 0)) break;
    // The second letter is stepped over with the first, or the "t" of "12pt" and the "x" of "96px"
    // would end the item as commands.
    length += IsVmlUnitChar(c) ? 2 : 1;
  }
  const std::string_view item = text.substr(0, length);
  // The double step can carry the length past the end, as for a "%" in last place, and
  // remove_prefix must not be given more than there is.
  text.remove_prefix(std::min(length + separatorLength, text.size()));
  return item;
}

std::string_view TakeUntil(std::string_view& text, char delimiter) {
  const std::string_view taken = text.substr(0, text.find(delimiter));
  // Without a delimiter all of the text is taken, and adding 1 for the delimiter would then go one
  // past the end.
  text.remove_prefix(std::min(taken.size() + 1, text.size()));
  return taken;
}

}  // namespace XlsxMultiplatform::vml
