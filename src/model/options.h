#pragma once

#include <zembra/kernel.h>

#include <cstdint>

#include "draw/paint.h"

namespace XlsxMultiplatform {

/// The page when the host names no size, and the least of a page that has its sheet's size.
inline constexpr Z_POINTD kLetterInches{8.5, 11};

enum class PageLayout {
  SheetSize,  ///< one page for each sheet, of the sheet's own size
  HostPage,   ///< one page for each sheet, of the host's size
  Paged,      ///< sheets are printed at their scale and cut into pages
};

/// How a sheet is scaled onto a page of the host's size.
enum class SizeMode { None, Shrink, Fit, FitWidth, Stretch };

/// What a workbook is loaded and drawn for. Lengths are pixels.
struct XlsxOptions {
  double dPageWidth = 816;
  double dPageHeight = 1056;
  std::uint32_t uXResolution = 96;
  std::uint32_t uYResolution = 96;
  PageLayout uFlags = PageLayout::SheetSize;
  SizeMode uSizeMode = SizeMode::None;
  double dLeftMargin = 0;
  double dTopMargin = 0;
  double dRightMargin = 0;
  double dBottomMargin = 0;
  bool bClipCells = true;  ///< pages are cut at their own size, through cells
  bool bPageOrderDownThenOver = false;
  bool bUseSheetWidth = false;
  bool bShowGridLines = false;
  bool showHiddenSheets = false;
  Color gridColor = 0xFFC0C0C0;

  bool IsPaged() const { return uFlags == PageLayout::Paged; }
  /// The pixels, across and down, in an inch of a sheet that is printed at that scale.
  Z_POINTD Resolution(double printScale) const {
    return {uXResolution * printScale, uYResolution * printScale};
  }
};

}  // namespace XlsxMultiplatform
