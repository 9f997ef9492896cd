/*
 * Decodes the fonts, fills, borders and differential formats of a binary workbook into the types
 * that the layout uses. Each parser reads its record front to back through a Cursor, so the order
 * of the reads is the order of the fields, and fields that are not needed must still be read or
 * skipped. Colours, brushes and border sides go through shared helpers, which settle what a
 * missing colour becomes. A differential format is a list of properties instead; DxfBuilder
 * gathers them in any order and decides on the fill at the end.
 */
#include "load/binary/format_reader.h"

#include <algorithm>

#include "biff/values.h"
#include "draw/geometry.h"
#include "style/styles_reader.h"

namespace XlsxMultiplatform {
namespace {

using namespace biff;

constexpr std::size_t kColorSize = 8;

/// Nothing for an automatic colour, and for one of a theme that the workbook lacks.
std::optional<Color> ReadXlsbColor(Cursor& fields, const Palette& palette) {
  using enum ColorRef::Kind;
  constexpr ColorRef::Kind kKinds[] = {Automatic, Indexed, Rgb, Theme};
  constexpr double kFullTint = 32767;
  // The lowest bit is not part of the kind: a byte of 5 gives 2, which is Rgb.
  const std::size_t code = fields.U8() >> 1;
  const std::uint32_t index = fields.U8();
  const double tint = fields.I16() / kFullTint;
  const Color stored = fields.U32();
  // The returns come after all eight bytes have been read, so the cursor stands behind the colour
  // even when there is none.
  if (code >= std::size(kKinds) || kKinds[code] == Automatic) return std::nullopt;
  if (kKinds[code] == Theme && !GetThemeColor(palette.theme, index)) return std::nullopt;
  // Puts red into the highest of the three bytes, the order that ResolveColor is given for an Rgb
  // colour.
  const std::uint32_t rgb = Red(stored) << 16 | Green(stored) << 8 | Blue(stored);
  return ResolveColor({kKinds[code], kKinds[code] == Rgb ? rgb : index, tint}, palette);
}

/// Nothing for a height that no font has.
std::optional<double> ToFontSize(std::uint32_t twips, double dpi) {
  // There are 20 twips to a point, so 220 stand for 11 points.
  const double points = twips / kTwipsPerPoint;
  if (points < 1 || points > limits::kMaxFontPoints) return std::nullopt;
  return PointsToPixels(points, dpi);
}

std::int32_t ReadWeight(Cursor& fields) {
  // Weights outside the range from normal to bold are moved to its nearer end, so a stored 0
  // becomes normal.
  return std::clamp<std::int32_t>(fields.U16(), kNormalWeight, kBoldWeight);
}

std::optional<std::u16string> ToFace(const std::u16string& name) {
  // An empty name gives nothing, which lets the caller keep another face; a long one is cut.
  return name.empty() ? std::nullopt : std::optional(name.substr(0, limits::kMaxFaceName));
}

constexpr std::uint32_t kSolidPattern = 1;
constexpr std::uint32_t kFirstHatchPattern = 2;
constexpr std::uint32_t kGradientPattern = 40;

/// By their numbers.
constexpr Hatch kHatches[] = {
    Hatch::Cross, Hatch::Vertical, Hatch::Vertical,      Hatch::Horizontal, Hatch::Vertical, Hatch::Down,
    Hatch::Up,    Hatch::Cross,    Hatch::DiagonalCross, Hatch::Horizontal, Hatch::Vertical, Hatch::Down,
    Hatch::Up,    Hatch::Cross,    Hatch::DiagonalCross, Hatch::Up,         Hatch::Vertical,
};

_MyBrush MakeBrush(std::uint32_t pattern, std::optional<Color> foreground, std::optional<Color> background) {
  if (pattern == kSolidPattern) {
    // A solid fill without a colour is white, whereas the lines of a hatch without one are black.
    return {BrushKind::Solid, foreground.value_or(kWhite), background.value_or(kWhite)};
  }
  const std::uint32_t hatch = pattern - kFirstHatchPattern;
  // The table covers the patterns 2 to 18. For 0 and 1 the unsigned subtraction wraps round to a
  // huge number, so this one test turns away what lies below the table as well as above it.
  if (hatch >= std::size(kHatches)) return {};
  return {BrushKind::Hatched, foreground.value_or(kBlack), background.value_or(kWhite), kHatches[hatch]};
}

BorderFormat MakeSide(std::uint16_t styleField, std::optional<Color> color) {
  const PenStyle style = MapBorderStyle(styleField);
  // Without a line the colour is dropped too, so that all absent sides are alike.
  return style == PenStyle::None ? BorderFormat() : BorderFormat{style, color.value_or(kBlack)};
}

/// The properties of a differential format that are shown.
enum class XfProperty : std::uint16_t {
  FillPattern = 0,
  FillForeground = 1,
  FillBackground = 2,
  GradientStop = 4,
  FontColor = 5,
  TopBorder = 6,
  BottomBorder = 7,
  LeftBorder = 8,
  RightBorder = 9,
  DiagonalBorder = 10,
  VerticalBorder = 11,
  HorizontalBorder = 12,
  DiagonalUp = 13,
  DiagonalDown = 14,
  FontFace = 24,
  FontWeight = 25,
  Underline = 26,
  Italic = 28,
  StrikeOut = 29,
  CharSet = 34,
  FontSize = 36,
  FormatCode = 38,
  FormatId = 41,
};

/// Gathers the properties of one differential format.
class DxfBuilder {
 public:
  DxfBuilder(const Palette& palette, double dpi, bool hasInnerBorders)
      : m_palette(palette), m_dpi(dpi), m_hasInnerBorders(hasInnerBorders) {}

  void Add(XfProperty property, Cursor data) {
    // The three share one cursor, yet each property is read by at most one of them, which
    // therefore finds the cursor at the start of the data. Properties that are not listed fall
    // through every switch.
    AddToFill(property, data);
    AddToBorder(property, data);
    AddToFont(property, data);
    if (property == XfProperty::FormatCode) m_dxf.numberFormat = NumberFormat(data.ReadXlsbShortString());
    // A format code that is spelled out wins over an id, whichever of the two comes first.
    if (property == XfProperty::FormatId && !m_dxf.numberFormat) {
      if (const auto code = BuiltinFormatCode(data.U16())) m_dxf.numberFormat = NumberFormat(*code);
    }
  }

  Dxf Finish() {
    // A gradient is shown as a solid fill in the colour of its first stop, and goes before any
    // pattern.
    if (m_firstStop) {
      m_dxf.fill = MakeBrush(kSolidPattern, m_firstStop, m_firstStop);
    } else if (m_pattern || m_foreground || m_background) {
      // A solid fill need not name its pattern, and has its colour as the background.
      const std::uint32_t pattern = m_pattern.value_or(kSolidPattern);
      // A solid fill with only a red background becomes solid red, and one with only a foreground
      // keeps that. A hatch keeps its two colours apart.
      m_dxf.fill = MakeBrush(pattern, pattern == kSolidPattern && m_background ? m_background : m_foreground,
                             m_background);
    }
    // Moves the result out, so the builder is used up after one call.
    return std::move(m_dxf);
  }

 private:
  void AddToFill(XfProperty property, Cursor& data) {
    constexpr std::size_t kStopPositionSize = 10;
    switch (property) {
      case XfProperty::FillPattern: m_pattern = data.U8(); break;
      case XfProperty::FillForeground: m_foreground = ReadXlsbColor(data, m_palette); break;
      case XfProperty::FillBackground: m_background = ReadXlsbColor(data, m_palette); break;
      case XfProperty::GradientStop:
        if (!m_firstStop) {
          // White stands in for an automatic colour so that m_firstStop is set in any case;
          // otherwise the second stop would pass for the first.
          m_firstStop = ReadXlsbColor(data.Skip(kStopPositionSize), m_palette).value_or(kWhite);
        }
        break;
      default: break;
    }
  }

  void AddToBorder(XfProperty property, Cursor& data) {
    switch (property) {
      case XfProperty::TopBorder: Border().top = ReadSide(data); break;
      case XfProperty::BottomBorder: Border().bottom = ReadSide(data); break;
      case XfProperty::LeftBorder: Border().left = ReadSide(data); break;
      case XfProperty::RightBorder: Border().right = ReadSide(data); break;
      case XfProperty::DiagonalBorder: Border().diagonal = ReadSide(data); break;
      case XfProperty::VerticalBorder:
        // Lines between the cells count only if the format's flags say that it has them.
        if (m_hasInnerBorders) Border().vertical = ReadSide(data);
        break;
      case XfProperty::HorizontalBorder:
        if (m_hasInnerBorders) Border().horizontal = ReadSide(data);
        break;
      case XfProperty::DiagonalUp: Border().diagonalUp = data.U8() != 0; break;
      case XfProperty::DiagonalDown: Border().diagonalDown = data.U8() != 0; break;
      default: break;
    }
  }

  void AddToFont(XfProperty property, Cursor& data) {
    switch (property) {
      // An automatic colour sets black here and does not leave the colour of the cell's font in
      // place.
      case XfProperty::FontColor: Font().color = ReadXlsbColor(data, m_palette).value_or(kBlack); break;
      case XfProperty::FontFace: Font().face = ToFace(data.ReadXlsbShortString()); break;
      case XfProperty::FontWeight: Font().weight = ReadWeight(data); break;
      case XfProperty::Underline: Font().underline = data.U8() != 0; break;
      case XfProperty::Italic: Font().italic = data.U8() != 0; break;
      case XfProperty::StrikeOut: Font().strikeOut = data.U8() != 0; break;
      case XfProperty::CharSet: Font().charSet = data.U8(); break;
      case XfProperty::FontSize: Font().size = ToFontSize(data.U32(), m_dpi); break;
      default: break;
    }
  }

  BorderFormat ReadSide(Cursor& data) const {
    // The colour comes before the style here, while ParseXlsbBorder finds the style first.
    const std::optional<Color> color = ReadXlsbColor(data, m_palette);
    return MakeSide(data.U16(), color);
  }

  // The border, like the font below, is made by the first property that needs it. A format without
  // such properties leaves it empty, and GetCellBorder then falls back on the cell's own.
  MyBorder& Border() { return m_dxf.border ? *m_dxf.border : m_dxf.border.emplace(); }
  Dxf::DxfFont& Font() { return m_dxf.font ? *m_dxf.font : m_dxf.font.emplace(); }

  const Palette& m_palette;
  double m_dpi;
  bool m_hasInnerBorders;
  Dxf m_dxf;
  std::optional<std::uint32_t> m_pattern;
  std::optional<Color> m_foreground;
  std::optional<Color> m_background;
  std::optional<Color> m_firstStop;
};

}  // namespace

MyLogFont ParseXlsbFont(const XlsbRecord& record, const Palette& palette, double dpi,
                        const MyLogFont& fallback) {
  // Height, flags, weight and script take two bytes each; underline, family and character set take
  // one each.
  constexpr std::size_t kSizeBeforeColor = 11;
  constexpr int kItalicBit = 1;
  constexpr int kStrikeOutBit = 3;
  if (record.payload.empty()) return fallback;
  Cursor fields = record.FieldsOfAtLeast(kSizeBeforeColor);

  MyLogFont font;
  // A size that no font has is replaced by that of the fallback, as an empty name is below.
  font.lf.dHeight = ToFontSize(fields.U16(), dpi).value_or(fallback.lf.dHeight);
  const std::uint16_t flags = fields.U16();
  font.lf.lfItalic = HasBit(flags, kItalicBit);
  font.lf.lfStrikeOut = HasBit(flags, kStrikeOutBit);
  font.lf.lfWeight = ReadWeight(fields);
  fields.U16();  // superscript or subscript
  font.lf.lfUnderline = fields.U8() != 0;
  fields.U8();  // the family
  font.lf.lfCharSet = fields.U8();
  font.color = ReadXlsbColor(fields.Skip(1), palette).value_or(kBlack);
  // Checked as soon as the colour is read: a record that ends before this point makes the whole
  // load fail, instead of giving a font of made-up values.
  if (fields.HasOverrun()) throw Failure(Status::InvalidFile);
  fields.U8();  // the theme's font that it stands for
  font.lf.lfFaceName = ToFace(fields.ReadXlsbWideString()).value_or(fallback.lf.lfFaceName);
  return font;
}

_MyBrush ParseXlsbFill(const XlsbRecord& record, const Palette& palette) {
  constexpr std::size_t kGradientHeaderSize = 48;  // its kind, its geometry and the count of its stops
  Cursor fields = record.Fields();
  const std::uint32_t pattern = fields.U32();
  if (pattern == kGradientPattern) {
    const std::optional<Color> firstStop =
        ReadXlsbColor(fields.Skip(2 * kColorSize + kGradientHeaderSize), palette);
    return MakeBrush(kSolidPattern, firstStop, firstStop);
  }
  // Read in a statement of its own because the order in which arguments are evaluated is not
  // fixed, and the background follows the foreground in the record.
  const std::optional<Color> foreground = ReadXlsbColor(fields, palette);
  return MakeBrush(pattern, foreground, ReadXlsbColor(fields, palette));
}

MyBorder ParseXlsbBorder(const XlsbRecord& record, const Palette& palette) {
  constexpr int kDiagonalDownBit = 0;
  constexpr int kDiagonalUpBit = 1;
  Cursor fields = record.Fields();
  const std::uint8_t flags = fields.U8();
  MyBorder border{.diagonalDown = HasBit(flags, kDiagonalDownBit),
                  .diagonalUp = HasBit(flags, kDiagonalUpBit)};
  // The sides are listed in the order in which the record stores them.
  for (BorderFormat* side : {&border.top, &border.bottom, &border.left, &border.right, &border.diagonal}) {
    const std::uint16_t style = fields.U16();
    *side = MakeSide(style, ReadXlsbColor(fields, palette));
  }
  return border;
}

Dxf ParseXlsbDxf(const XlsbRecord& record, const Palette& palette, double dpi) {
  constexpr int kInnerBordersBit = 15;
  constexpr std::size_t kPropertyHeaderSize = 4;
  Cursor fields = record.Fields();
  DxfBuilder builder(palette, dpi, HasBit(fields.U32(), kInnerBordersBit));
  for (std::uint16_t left = fields.U16(); left > 0; --left) {
    const auto property = static_cast<XfProperty>(fields.U16());
    // The stored size includes the property's own header of four bytes, so a size of 12 leaves 8
    // bytes of data, one colour.
    const Bytes data = fields.Take(fields.U16() - kPropertyHeaderSize);
    // A list that breaks off keeps the properties read so far; unlike a font cut short, it does
    // not fail the load.
    if (fields.HasOverrun()) break;
    // Each property gets a cursor over its own data alone, so one that is unknown or only partly
    // read does not shift the next.
    builder.Add(property, Cursor(data));
  }
  return builder.Finish();
}

}  // namespace XlsxMultiplatform
