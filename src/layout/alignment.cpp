/*
 * Settles the side of the cell on which a text stands and the height at which its first line
 * begins. The side is taken from the format, or else from the kind of value, or else from the
 * direction of the text. The height depends on the total of the box, so the lines must have been
 * made before it is asked for.
 */
#include "layout/alignment.h"

#include <algorithm>

namespace XlsxMultiplatform {
namespace {

bool IsRightToLeft(std::u16string_view text, const _DOC_LOGFONT& font) {
  constexpr std::uint8_t kHebrewCharSet = 177;
  constexpr std::uint8_t kArabicCharSet = 178;
  // One such letter anywhere is enough. Hebrew letters are not looked for, so Hebrew is known by
  // its character set alone.
  const auto isArabicLetter = [](char16_t c) { return c >= u'\u0627' && c <= u'\u0649'; };
  return font.lfCharSet == kHebrewCharSet || font.lfCharSet == kArabicCharSet ||
         std::ranges::any_of(text, isArabicLetter);
}

HorizontalAlignment GetHorizontalAlignment(const CellXf& format, CellType type) {
  using enum HorizontalAlignment;
  const HorizontalAlignment given = format.applyAlignment ? format.alignment.horizontal : NotGiven;
  // General counts as no choice. A plain text leaves here as General again, and GetTextSide then
  // goes by its direction.
  if (given != NotGiven && given != General) return given;
  if (type == CellType::Boolean || type == CellType::Error) return Center;
  return type == CellType::Number || type == CellType::Date ? Right : General;
}

}  // namespace

TextSide GetTextSide(const CellXf& format, CellType type, std::u16string_view text,
                     const _DOC_LOGFONT& font) {
  switch (GetHorizontalAlignment(format, type)) {
    case HorizontalAlignment::Left: return TextSide::Left;
    case HorizontalAlignment::Center:
    case HorizontalAlignment::CenterContinuous: return TextSide::Center;
    case HorizontalAlignment::Right: return TextSide::Right;
    default: return IsRightToLeft(text, font) ? TextSide::Right : TextSide::Left;
  }
}

double GetTextTop(const CellXf& format, FileFormat fileFormat, const _XLSTEXTBOX& box, const Z_RECTD& rect) {
  const VerticalAlignment given =
      format.applyAlignment ? format.alignment.vertical : VerticalAlignment::NotGiven;
  // Negative for a text taller than its rectangle: 26 in a height of 20 starts 3 above it when
  // centred, and 6 above when at the bottom.
  const double slack = rect.height - box.TotalHeight();
  if (given == VerticalAlignment::Center) return rect.y + slack / 2;
  if (given != VerticalAlignment::Bottom && given != VerticalAlignment::NotGiven) return rect.y;

  // A text of which little can be seen shows its beginning, unless its format asks for the bottom. A binary
  // format cannot leave the alignment out, so its "bottom" asks for nothing.
  constexpr double kLeastShareSeen = 0.515;
  const bool isAskedFor = given == VerticalAlignment::Bottom && fileFormat == FileFormat::Xlsx;
  // With a total of 40 the limit is 20.6, so a height of 20 shows the beginning and one of 21 the
  // end.
  const bool isMostlyHidden = box.Lines().size() > 1 && rect.height < kLeastShareSeen * box.TotalHeight();
  return isMostlyHidden && !isAskedFor ? rect.y : rect.y + slack;
}

}  // namespace XlsxMultiplatform
