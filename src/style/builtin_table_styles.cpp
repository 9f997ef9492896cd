// The table styles that a workbook may name without defining them.
#include <optional>
#include <string_view>

#include "base/name_table.h"
#include "style/color.h"
#include "style/hsl.h"
#include "style/table_style.h"

namespace XlsxMultiplatform {
namespace {

using enum TablePart;

/// A colour of the theme: its light one, its dark one, or the accent of the style that uses it.
struct Ink {
  // MakeFormat casts the first two straight to a theme index, so their values must stay. Accent is
  // replaced there by the style's own slot, and its value is not used.
  enum class Base { Light = 0, Dark = 1, Accent };  ///< the first two are theme indexes

  Base base = Base::Dark;
  double tint = 0;
};

// In SpreadsheetML a tint below zero darkens and one above zero lightens: -0.1499 turns white into
// a light grey, 0.7999 an accent into a pale shade of it.
constexpr Ink Light(double tint = 0) { return {Ink::Base::Light, tint}; }
constexpr Ink Dark() { return {Ink::Base::Dark}; }
constexpr Ink Accent(double tint = 0) { return {Ink::Base::Accent, tint}; }

// One ink serves all the sides named. Without sides the ink is not used, so a look without lines
// need not give one.
struct Lines {
  std::string_view sides;  ///< letters of kSides
  Ink ink;
};

// MakeFormat searches a look's sides for each of these letters and sets the member beside it. H
// and V are the inner lines, the others the edges.
constexpr Named<BorderFormat MyBorder::*> kSides[] = {
    {"L", &MyBorder::left},   {"R", &MyBorder::right},      {"T", &MyBorder::top},
    {"B", &MyBorder::bottom}, {"H", &MyBorder::horizontal}, {"V", &MyBorder::vertical},
};

// How one part of a table looks, before accent and theme are known. What is left empty stays unset
// in the format. Text is given either plain or bold; were both given, the bold would replace the
// plain.
struct Look {
  TablePart part;
  std::optional<Ink> text;
  std::optional<Ink> boldText;
  std::optional<Ink> fill;
  Lines lines;
};

constexpr Look kLight1[] = {
    {.part = WholeTable, .text = Dark(), .lines = {"TB", Dark()}},
    {.part = HeaderRow, .boldText = Dark(), .lines = {"TB", Dark()}},
    {.part = TotalRow, .boldText = Dark(), .lines = {"TB", Dark()}},
    {.part = FirstColumn, .boldText = Dark()},
    {.part = LastColumn, .boldText = Dark()},
    {.part = FirstRowStripe, .fill = Light(-0.1499)},
    {.part = FirstColumnStripe, .fill = Light(-0.1499)},
};

constexpr Look kLight19[] = {
    {.part = WholeTable, .text = Dark(), .lines = {"LRTBHV", Accent()}},
    {.part = HeaderRow, .boldText = Dark(), .lines = {"B", Accent()}},
    {.part = TotalRow, .boldText = Dark(), .lines = {"T", Accent()}},
    {.part = FirstColumn, .boldText = Dark()},
    {.part = LastColumn, .boldText = Dark()},
    {.part = FirstRowStripe, .fill = Accent(0.7999)},
    {.part = FirstColumnStripe, .fill = Accent(0.7999)},
};

// Several styles share these looks and differ only in their accent. There is no V, so lines part
// the rows but not the columns.
constexpr Look kMedium2[] = {
    {.part = WholeTable, .text = Dark(), .lines = {"LRTBH", Accent(0.3999)}},
    {.part = HeaderRow, .boldText = Light(), .fill = Accent()},
    {.part = TotalRow, .boldText = Dark(), .lines = {"T", Accent()}},
    {.part = FirstColumn, .boldText = Dark()},
    {.part = LastColumn, .boldText = Dark()},
    {.part = FirstRowStripe, .fill = Accent(0.7999)},
    {.part = FirstColumnStripe, .fill = Accent(0.7999)},
};

// As kMedium2, but with the lines in the full accent and none of its own for the total row.
constexpr Look kMedium7[] = {
    {.part = WholeTable, .text = Dark(), .lines = {"LRTBH", Accent()}},
    {.part = HeaderRow, .boldText = Light(), .fill = Accent()},
    {.part = TotalRow, .boldText = Dark()},
    {.part = FirstColumn, .boldText = Dark()},
    {.part = LastColumn, .boldText = Dark()},
    {.part = FirstRowStripe, .fill = Accent(0.7999)},
    {.part = FirstColumnStripe, .fill = Accent(0.7999)},
};

// The whole table is filled here, so the stripes take a stronger shade, 0.5999 against 0.7999, to
// show on it. Unlike the headers of the other looks, this one sets no bold weight.
constexpr Look kMedium9[] = {
    {.part = WholeTable, .text = Dark(), .fill = Accent(0.7999), .lines = {"HV", Light()}},
    {.part = HeaderRow, .text = Light(), .fill = Accent(), .lines = {"B", Light()}},
    {.part = TotalRow, .boldText = Light(), .fill = Accent(), .lines = {"T", Light()}},
    {.part = FirstColumn, .boldText = Light(), .fill = Accent()},
    {.part = LastColumn, .boldText = Light(), .fill = Accent()},
    {.part = FirstRowStripe, .fill = Accent(0.5999)},
    {.part = FirstColumnStripe, .fill = Accent(0.5999)},
};

constexpr Look kMedium15[] = {
    {.part = WholeTable, .text = Dark(), .lines = {"LRTBHV", Dark()}},
    {.part = HeaderRow, .boldText = Light(), .fill = Dark(), .lines = {"B", Dark()}},
    {.part = TotalRow, .lines = {"T", Dark()}},
    {.part = FirstColumn, .boldText = Light(), .fill = Dark()},
    {.part = LastColumn, .boldText = Light(), .fill = Dark()},
    {.part = FirstRowStripe, .fill = Light(-0.1499)},
    {.part = FirstColumnStripe, .fill = Light(-0.1499)},
};

constexpr Look kMedium17[] = {
    {.part = WholeTable, .text = Dark(), .lines = {"TB", Dark()}},
    {.part = HeaderRow, .boldText = Light(), .fill = Accent(), .lines = {"B", Dark()}},
    {.part = TotalRow, .boldText = Light(), .fill = Accent()},
    {.part = FirstColumn, .lines = {"T", Dark()}},
    {.part = LastColumn, .boldText = Light(), .fill = Accent()},
    {.part = FirstRowStripe, .fill = Light(-0.1499)},
    {.part = FirstColumnStripe, .fill = Light(-0.1499)},
};

// The stripes are grey whatever the accent, which marks only the header and the outer columns.
constexpr Look kMedium20[] = {
    {.part = WholeTable, .text = Dark(), .lines = {"TB", Dark()}},
    {.part = HeaderRow, .boldText = Light(), .fill = Accent()},
    {.part = TotalRow, .lines = {"T", Dark()}},
    {.part = FirstColumn, .boldText = Light(), .fill = Accent()},
    {.part = LastColumn, .boldText = Light(), .fill = Accent()},
    {.part = FirstRowStripe, .fill = Light(-0.15)},
    {.part = FirstColumnStripe, .fill = Light(-0.15)},
};

// There is no look for the whole table, so cells outside the parts listed get nothing from this
// style.
constexpr Look kPivotLight16[] = {
    {.part = HeaderRow, .boldText = Dark(), .fill = Accent(0.7999), .lines = {"B", Accent(0.3999)}},
    {.part = TotalRow, .fill = Accent(0.7999)},
    {.part = FirstRowStripe, .fill = Light(-0.15), .lines = {"LR", Light(-0.25)}},
    {.part = FirstColumnStripe, .fill = Light(-0.15)},
};

// Only the second row stripe has a fill, so the first shows that of the whole table.
constexpr Look kPivotMedium27[] = {
    {.part = WholeTable, .text = Accent(-0.2499), .fill = Accent(0.7999), .lines = {"V", Light()}},
    {.part = HeaderRow, .boldText = Accent(-0.2499)},
    {.part = TotalRow, .boldText = Accent(-0.2499)},
    {.part = FirstColumn, .boldText = Accent(-0.2499), .fill = Accent(0.5999)},
    {.part = SecondRowStripe, .fill = Accent(0.5999)},
    {.part = SecondColumnStripe, .boldText = Dark()},
    {.part = FirstSubtotalRow, .boldText = Dark()},
    {.part = FirstRowSubheading, .boldText = Dark()},
};

// Ties a name to its looks, which are a view of one of the constant arrays above, so that styles
// can share them.
struct BuiltinStyle {
  const char16_t* name;
  std::span<const Look> looks;
  SchemeSlot accent = SchemeSlot::Accent1;
  bool stripesCrossOuterColumns = false;
};

// Where the looks use no accent, as in kLight1 and kMedium15, the slot stays at its default and
// has no effect.
constexpr BuiltinStyle kBuiltinStyles[] = {
    {.name = u"TableStyleLight1", .looks = kLight1, .stripesCrossOuterColumns = true},
    {u"TableStyleLight19", kLight19, SchemeSlot::Accent4},
    {u"TableStyleMedium2", kMedium2, SchemeSlot::Accent1},
    {u"TableStyleMedium3", kMedium2, SchemeSlot::Accent2},
    {u"TableStyleMedium5", kMedium2, SchemeSlot::Accent4},
    {u"TableStyleMedium7", kMedium7, SchemeSlot::Accent6},
    {u"TableStyleMedium9", kMedium9, SchemeSlot::Accent1},
    {u"TableStyleMedium15", kMedium15},
    {u"TableStyleMedium17", kMedium17, SchemeSlot::Accent2},
    {u"TableStyleMedium20", kMedium20, SchemeSlot::Accent5},
    {u"PivotStyleLight16", kPivotLight16, SchemeSlot::Accent1},
    {u"PivotStyleMedium27", kPivotMedium27, SchemeSlot::Accent5},
};

/// Stands in for the accents of a workbook without a theme. Light text lies on them, so white will not do.
constexpr Color kNeutralAccent = FromRgb(0x808080);

// Turns a look into a format with fixed colours. For the header of TableStyleMedium2, the fill
// becomes the theme's Accent1 and the bold text its colour 0.
Dxf MakeFormat(const Look& look, SchemeSlot accent, const Theme& theme) {
  const auto resolve = [&](const Ink& ink) {
    const int index = ink.base == Ink::Base::Accent ? static_cast<int>(accent) : static_cast<int>(ink.base);
    // The grey stands in where the theme yields no colour, and is tinted like any other, so that
    // full and pale shades still differ.
    return ApplyColorTint(GetThemeColor(theme, index).value_or(kNeutralAccent), ink.tint);
  };
  Dxf format;
  if (look.text) format.font = {.color = resolve(*look.text)};
  if (look.boldText) format.font = {.color = resolve(*look.boldText), .weight = kBoldWeight};
  if (look.fill) format.fill = {BrushKind::Solid, resolve(*look.fill), resolve(*look.fill)};
  MyBorder border;
  for (const auto& [letter, side] : kSides) {
    if (look.lines.sides.find(letter) != std::string_view::npos) {
      border.*side = {PenStyle::Solid, resolve(look.lines.ink)};
    }
  }
  // A look without lines leaves the border unset instead of setting an empty one.
  if (border.HasSides()) format.border = border;
  return format;
}

TableStyle MakeStyle(const BuiltinStyle& builtin, const Theme& theme) {
  TableStyle style;
  for (const Look& look : builtin.looks) {
    const Dxf format = MakeFormat(look, builtin.accent, theme);
    style.AddElement(look.part, 1, &format);
  }
  style.hasHeaderRow = false;  // their inner lines, and the fonts of their columns, run through the header
  if (builtin.stripesCrossOuterColumns) style.hasFirstColumn = style.hasLastColumn = false;
  return style;
}

}  // namespace

// The colours are worked out here, so the theme must be complete before the call; a later change
// to it does not reach the styles already added.
void RegisterBuiltinTableStyles(TableStyles& styles, const Theme& theme) {
  for (const BuiltinStyle& builtin : kBuiltinStyles) styles.Add(builtin.name, MakeStyle(builtin, theme));
}

}  // namespace XlsxMultiplatform
