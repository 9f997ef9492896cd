#pragma once

#include "draw/adapter.h"
#include "style/formats.h"

namespace XlsxMultiplatform {

/// One pixel wide; nothing for a side without a line.
void DrawBorderLine(Engine& engine, const BorderFormat& side, Z_POINTD from, Z_POINTD to);

/// The four sides and the diagonals.
void DrawBorder(Engine& engine, const MyBorder& border, const Z_RECTD& rect);

}  // namespace XlsxMultiplatform
