// The small languages of VML attributes. Nothing here fails: what cannot be read is 0 or a default.
#pragma once

#include <span>
#include <string_view>

#include "draw/geometry.h"
#include "draw/paint.h"

namespace XlsxMultiplatform::vml {

/// The properties of a `style` attribute that bear on drawing. Lengths are pixels, or the units of a group.
struct _VMLSTYLE {
  bool hidden = false;
  double height = 0;
  double width = 0;
  double top = 0;
  double left = 0;
  double rotation = 0;  ///< degrees, clockwise
  bool flipX = false;
  bool flipY = false;
};

_VMLSTYLE ParseVmlStyle(std::string_view text, Z_POINTD resolution);

/// "#rgb", "#rrggbb" or a name; a palette index may follow after a blank. No text, "auto" and a malformed
/// number are white, and an unknown name is black.
Color ParseVmlColor(std::string_view text);

/// A number with an optional unit. "%" leaves it as it is, and "f" and "fd" count 65536ths.
double VmlLengthToPixels(std::string_view text, double dpi);

/// Reads lengths into `values`; an empty or missing item leaves its value alone.
void VmlParseNumberList(std::string_view text, double dpi, std::span<double> values);

/// Takes one item of a number list or a path, and its separator, off `text`. Nothing is taken at a command.
std::string_view TakeListItem(std::string_view& text);

/// Takes off `text` what stands before the next `delimiter`, and the delimiter.
std::string_view TakeUntil(std::string_view& text, char delimiter);

constexpr bool IsVmlSeparatorChar(char c) { return c == ',' || c == ' '; }
constexpr bool IsVmlPathCommandChar(char c) {
  return std::string_view("mlcxetrvnawq").find(c) != std::string_view::npos;
}

}  // namespace XlsxMultiplatform::vml
