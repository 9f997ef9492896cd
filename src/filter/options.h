// From the host's page options and flags to what a workbook is loaded for.
#pragma once

#include <zfxlxu/records.h>

#include <cstdint>

#include "model/options.h"

namespace XlsxMultiplatform {

/// The same options in inches and at one resolution. Throws Status::InvalidArgument without a converter, for
/// a length that is no usable number, and when the margins leave no room on the page.
_RASTERIZEDOCOPTIONS NormalizeRasterizeOptions(const _RASTERIZEDOCOPTIONS& options,
                                               UnitConvertCallback convert);

/// Whether all their bytes are equal.
bool CompareRasterizeOptions(const _RASTERIZEDOCOPTIONS& a, const _RASTERIZEDOCOPTIONS& b);

/// `page` is normalised; `flags` holds ZOZ_ bits.
XlsxOptions MakeRenderOptions(const _RASTERIZEDOCOPTIONS& page, std::uint32_t flags);

}  // namespace XlsxMultiplatform
