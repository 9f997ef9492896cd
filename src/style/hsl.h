// Colours by hue, saturation and luminance, in which files say "lighter" and "darker".
#pragma once

#include "draw/paint.h"

namespace XlsxMultiplatform {

/// Each from 0 to 1; the hue is a share of the full turn, from red.
struct Hsl {
  double hue = 0;
  double saturation = 0;
  double luminance = 0;
};

/// A share from 0 to 1 as a byte of a colour, the fraction cut off.
std::uint8_t ToChannel(double share);

Hsl RGB2HSL(Color color);

/// The hue goes round; everything else is held within 0 to 1.
Color FromHSLA(const Hsl& hsl, double alpha = 1);

/// Moves the luminance that share of the way to white, or for a negative tint to black.
Color ApplyColorTint(Color color, double tint);

/// Mixes the colour with black in linear light, keeping that share of it: a DrawingML shade. The alpha stays.
Color Shaded(Color color, double share);

/// Moves red, green and blue that share of the way to those of `target`. The alpha stays.
Color Blended(Color color, Color target, double share);

}  // namespace XlsxMultiplatform
