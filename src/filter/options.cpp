/*
 * Brings the host's page options to inches at one resolution, then turns them into the pixel
 * lengths and switches a workbook is loaded with. NormalizeRasterizeOptions has to run first,
 * because MakeRenderOptions multiplies by the resolution without checking anything. Within it the
 * resolution is settled before the lengths, since the converter takes it, and room is checked
 * last, since that needs inches.
 */
#include "filter/options.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "base/limits.h"
#include "filter/request.h"

namespace XlsxMultiplatform {
namespace {

constexpr std::int32_t kFallbackResolution = 96;

enum class Direction : std::int32_t { Vertical = 0, Horizontal = 1 };

// The larger of the two serves both axes, so 0 and 150 give 150. The screen is asked only when
// both are 0, and 96 stands in when it gives nothing positive.
std::uint32_t ResolutionOf(const _RASTERIZEDOCOPTIONS& options) {
  const std::uint32_t given = std::max(options.uXResolution, options.uYResolution);
  if (given != 0) return given;
  const std::int32_t screen = Z_GetDefaultDpiX();
  return screen > 0 ? screen : kFallbackResolution;
}

void ConvertToInches(_RASTERIZEDOCOPTIONS& page, UnitConvertCallback convert) {
  const auto toInches = [&](double length, Direction direction) {
    return convert(length, static_cast<std::int32_t>(direction), page.uXResolution, page.uUnit,
                   page.uXResolution, RASTERIZEDOC_UNIT_INCH);
  };
  page.dLeftMargin = toInches(page.dLeftMargin, Direction::Horizontal);
  page.dRightMargin = toInches(page.dRightMargin, Direction::Horizontal);
  page.dTopMargin = toInches(page.dTopMargin, Direction::Vertical);
  page.dBottomMargin = toInches(page.dBottomMargin, Direction::Vertical);
  // Without a size mode the host's page size is ignored and Letter is used; the margins are
  // converted either way.
  const bool hasSize = page.uSizeMode != RASTERIZEDOC_SIZEMODE_NONE;
  page.dPageWidth = hasSize ? toInches(page.dPageWidth, Direction::Horizontal) : kLetterInches.x;
  page.dPageHeight = hasSize ? toInches(page.dPageHeight, Direction::Vertical) : kLetterInches.y;
  // The unit changes last because toInches reads it for each conversion.
  page.uUnit = RASTERIZEDOC_UNIT_INCH;
}

/// Whether a side of the page holds a pixel between its margins. The lengths are inches.
bool HasRoom(double side, double firstMargin, double secondMargin, double resolution) {
  // NaN fails this comparison and infinity exceeds the limit, so both are refused.
  const auto isUsable = [&](double length) {
    return std::abs(length * resolution) <= limits::kMaxSheetExtent;
  };
  // Negative margins would make the inner length larger than the side, so the smaller of the two
  // is tested. One inch at 96 dpi with margins of 0.5 and 0.49 leaves 0.96 pixels and is refused.
  return isUsable(side) && isUsable(firstMargin) && isUsable(secondMargin) &&
         std::min(side, side - firstMargin - secondMargin) * resolution >= 1;
}

PageLayout LayoutOf(const _RASTERIZEDOCOPTIONS& page, std::uint32_t flags) {
  // The paged flag wins over any size mode.
  if (flags & ZOZ_PAGED) return PageLayout::Paged;
  return page.uSizeMode == RASTERIZEDOC_SIZEMODE_NONE ? PageLayout::SheetSize : PageLayout::HostPage;
}

}  // namespace

_RASTERIZEDOCOPTIONS NormalizeRasterizeOptions(const _RASTERIZEDOCOPTIONS& options,
                                               UnitConvertCallback convert) {
  _RASTERIZEDOCOPTIONS page = options;
  page.uXResolution = page.uYResolution = ResolutionOf(options);
  // Modes above STRETCH are read as SHRINK, so the later cast to SizeMode does not meet them.
  if (page.uSizeMode > RASTERIZEDOC_SIZEMODE_STRETCH) page.uSizeMode = RASTERIZEDOC_SIZEMODE_SHRINK;
  ConvertToInches(page, Required(convert));
  if (!HasRoom(page.dPageWidth, page.dLeftMargin, page.dRightMargin, page.uXResolution) ||
      !HasRoom(page.dPageHeight, page.dTopMargin, page.dBottomMargin, page.uYResolution)) {
    throw Failure(Status::InvalidArgument);
  }
  return page;
}

bool CompareRasterizeOptions(const _RASTERIZEDOCOPTIONS& a, const _RASTERIZEDOCOPTIONS& b) {
  using Bytes = std::array<std::uint8_t, sizeof a>;
  // Bytes are stricter than values: 0.0 and -0.0 count as different, which costs a new parse but
  // never reuses a wrong one.
  return std::bit_cast<Bytes>(a) == std::bit_cast<Bytes>(b);
}

XlsxOptions MakeRenderOptions(const _RASTERIZEDOCOPTIONS& page, std::uint32_t flags) {
  // All the bits asked for must be set, so ZOZ_SHEET_WIDTH without ZOZ_PAGED has no effect.
  const auto has = [flags](std::uint32_t bits) { return (flags & bits) == bits; };
  // Inches times resolution gives pixels: 8.5 at 96 dpi become 816.
  XlsxOptions options{.dPageWidth = page.dPageWidth * page.uXResolution,
                      .dPageHeight = page.dPageHeight * page.uYResolution,
                      .uXResolution = page.uXResolution,
                      .uYResolution = page.uYResolution,
                      .uFlags = LayoutOf(page, flags),
                      .uSizeMode = static_cast<SizeMode>(page.uSizeMode),
                      .bClipCells = !has(ZOZ_WHOLE_CELLS),
                      .bPageOrderDownThenOver = has(ZOZ_DOWN_THEN_OVER),
                      .bUseSheetWidth = has(ZOZ_PAGED | ZOZ_SHEET_WIDTH),
                      .bShowGridLines = has(ZOZ_GRID_LINES),
                      .showHiddenSheets = has(ZOZ_HIDDEN_SHEETS)};
  // In other layouts, or without ZOZ_MARGINS, the margins keep the defaults of XlsxOptions.
  if (has(ZOZ_PAGED | ZOZ_MARGINS)) {
    options.dLeftMargin = page.dLeftMargin * page.uXResolution;
    options.dRightMargin = page.dRightMargin * page.uXResolution;
    options.dTopMargin = page.dTopMargin * page.uYResolution;
    options.dBottomMargin = page.dBottomMargin * page.uYResolution;
  }
  return options;
}

}  // namespace XlsxMultiplatform
