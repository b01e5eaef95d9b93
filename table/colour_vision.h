#pragma once

// The colour science behind the class palettes: sRGB and linear light, CIE L*a*b* (D65), the
// CIEDE2000 difference (Sharma, Wu, Dalal 2005), the simulation of dichromatic vision (Machado,
// Oliveira, Fernandes 2009, severity 1.0) and the WCAG 2 contrast ratio. scripts/palette/ holds
// the same formulas for the palette's design.

#include "canvas.h"

#include <array>
#include <string_view>

namespace pse::table {

// Linear-light sRGB, each channel 0..1.
struct LinearRgb {
    double r = 0.0, g = 0.0, b = 0.0;
};

// CIE 1976 L*a*b* relative to the D65 white: L* 0 for black, 100 for white.
struct Lab {
    double l = 0.0, a = 0.0, b = 0.0;
};

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };
inline constexpr std::array<Vision, 4> kVisions{Vision::Normal, Vision::Protanopia,
                                                Vision::Deuteranopia, Vision::Tritanopia};
std::string_view VisionName(Vision vision);

// The sRGB transfer curve and its inverse, on 0..1.
double SrgbToLinear(double encoded);
double LinearToSrgb(double linear);

LinearRgb ToLinear(platform::Colour colour);
// Each channel clamped to 0..1 and rounded to the nearest 8-bit level.
platform::Colour ToColour(const LinearRgb& rgb);

Lab ToLab(const LinearRgb& rgb);

// CIEDE2000 with the parametric factors kL = kC = kH = 1. Symmetric in its arguments.
double Ciede2000(const Lab& x, const Lab& y);

// `rgb` as a dichromat of that kind sees it, in linear light, each channel clamped to 0..1; Normal
// returns `rgb` itself. Greys, black and white stay as they are.
LinearRgb Simulate(Vision vision, const LinearRgb& rgb);

// The L*a*b* of `colour` as seen in `vision`, and the CIEDE2000 of two colours so seen.
Lab SeenLab(platform::Colour colour, Vision vision);
double SeenDifference(platform::Colour x, platform::Colour y, Vision vision);

// WCAG 2: relative luminance 0 (black) .. 1 (white), and the contrast ratio 1..21 of two colours
// in either order.
double RelativeLuminance(platform::Colour colour);
double ContrastRatio(platform::Colour x, platform::Colour y);

} // namespace pse::table
