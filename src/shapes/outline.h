// Drawing a geometry into a frame.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "draw/adapter.h"
#include "shapes/frame.h"
#include "shapes/geometry.h"

namespace XlsxMultiplatform::shapes {

/// What a shape's geometry is drawn into and with.
struct _MYSHAPE {
  Frame frame;
  tagLOGPEN pen;
  _MyBrush brush;
};

/// Draws the preset of that name; an unknown name draws nothing.
void DrawMLShape(Engine& engine, const _MYSHAPE& shape, std::string_view presetName,
                 std::span<const AdjustValue> adjustValues = {});

/// Draws an `a:custGeom`, whose lengths are EMU at `dpi`. Only paths that close a figure are filled.
void DrawCustomGeometry(Engine& engine, const _MYSHAPE& shape, XmlNode element, Z_POINTD dpi);

/// A box around all that DrawMLShape would draw, strokes included; none when it draws nothing.
std::optional<Z_RECTD> FindMLShapeInk(const _MYSHAPE& shape, std::string_view presetName,
                                      std::span<const AdjustValue> adjustValues = {});

/// The same for DrawCustomGeometry.
std::optional<Z_RECTD> FindCustomGeometryInk(const _MYSHAPE& shape, XmlNode element, Z_POINTD dpi);

}  // namespace XlsxMultiplatform::shapes
