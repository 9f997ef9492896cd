// The outline of a shape before it has a size. Presets and custom geometries are the same thing.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "shapes/guides.h"

namespace XlsxMultiplatform::shapes {

enum class PathVerb : std::uint8_t { MoveTo, LineTo, QuadBezierTo, CubicBezierTo, ArcTo, Close };

struct PathCommand {
  PathVerb verb;
  /// The x and y of each point; of an arc the two radii, the start and the sweep.
  std::array<Operand, 6> operands;
};

/// What a path makes of its shape's fill.
enum class PathFill : std::uint8_t { Normal, None, Darken, DarkenLess, Lighten, LightenLess };

struct _SHAPEPATH {
  std::vector<PathCommand> commands;
  PathFill fill = PathFill::Normal;
  bool stroke = true;
  Z_POINTD size{};  ///< the box in the path's own units; 0 where those are the units of the guides
};

struct Geometry {
  /// Reads the children of an `a:custGeom`.
  explicit Geometry(XmlNode element);

  Guides guides;
  std::vector<_SHAPEPATH> paths;
};

}  // namespace XlsxMultiplatform::shapes
