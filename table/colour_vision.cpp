#include "colour_vision.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pse::table {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira, Fernandes 2009, table of severity 1.0. Each row sums to 1, which keeps greys
// grey.
constexpr Matrix kProtanopia{{
    {0.152286, 1.052583, -0.204868},
    {0.114503, 0.786281, 0.099216},
    {-0.003882, -0.048116, 1.051998},
}};
constexpr Matrix kDeuteranopia{{
    {0.367322, 0.860646, -0.227968},
    {0.280085, 0.672501, 0.047413},
    {-0.011820, 0.042940, 0.968881},
}};
constexpr Matrix kTritanopia{{
    {1.255528, -0.076749, -0.178779},
    {-0.078411, 0.930809, 0.147602},
    {0.004733, 0.691367, 0.303900},
}};

// Linear sRGB to XYZ (IEC 61966-2-1 primaries), and the D65 white the L*a*b* is relative to.
constexpr Matrix kToXyz{{
    {0.4124564, 0.3575761, 0.1804375},
    {0.2126729, 0.7151522, 0.0721750},
    {0.0193339, 0.1191920, 0.9503041},
}};
constexpr double kWhiteX = 0.95047, kWhiteY = 1.0, kWhiteZ = 1.08883;

LinearRgb Apply(const Matrix& m, const LinearRgb& v) {
    auto row = [&](std::size_t i) {
        return m[i][0] * v.r + m[i][1] * v.g + m[i][2] * v.b;
    };
    return {row(0), row(1), row(2)};
}

double Clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}

double Degrees(double radians) {
    return radians * 180.0 / std::numbers::pi;
}
double Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

// The cube root above (6/29)^3, a straight line below it, so that L* is linear near black.
double LabCurve(double t) {
    constexpr double delta = 6.0 / 29.0;
    return t > delta * delta * delta ? std::cbrt(t) : t / (3.0 * delta * delta) + 4.0 / 29.0;
}

// Hue angle in degrees 0..360; 0 for a colour without chroma.
double HueAngle(double b, double aPrime) {
    if (b == 0.0 && aPrime == 0.0)
        return 0.0;
    const double h = Degrees(std::atan2(b, aPrime));
    return h < 0.0 ? h + 360.0 : h;
}

} // namespace

std::string_view VisionName(Vision vision) {
    switch (vision) {
    case Vision::Normal:
        return "normal vision";
    case Vision::Protanopia:
        return "protanopia";
    case Vision::Deuteranopia:
        return "deuteranopia";
    case Vision::Tritanopia:
        return "tritanopia";
    }
    return "";
}

double SrgbToLinear(double encoded) {
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

double LinearToSrgb(double linear) {
    return linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1.0 / 2.4) - 0.055;
}

LinearRgb ToLinear(platform::Colour colour) {
    auto channel = [&](int shift) {
        return SrgbToLinear(double((colour >> shift) & 0xFF) / 255.0);
    };
    return {channel(0), channel(8), channel(16)};
}

platform::Colour ToColour(const LinearRgb& rgb) {
    auto level = [](double v) {
        return platform::Colour(std::lround(LinearToSrgb(Clamp01(v)) * 255.0));
    };
    return level(rgb.r) | level(rgb.g) << 8 | level(rgb.b) << 16;
}

Lab ToLab(const LinearRgb& rgb) {
    const LinearRgb xyz = Apply(kToXyz, rgb);
    const double fx = LabCurve(xyz.r / kWhiteX);
    const double fy = LabCurve(xyz.g / kWhiteY);
    const double fz = LabCurve(xyz.b / kWhiteZ);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

double Ciede2000(const Lab& x, const Lab& y) {
    constexpr double k25To7 = 6103515625.0; // 25^7
    const double cMean = (std::hypot(x.a, x.b) + std::hypot(y.a, y.b)) / 2.0;
    const double cMean7 = std::pow(cMean, 7.0);
    const double g = 0.5 * (1.0 - std::sqrt(cMean7 / (cMean7 + k25To7)));
    const double a1 = (1.0 + g) * x.a, a2 = (1.0 + g) * y.a;
    const double c1 = std::hypot(a1, x.b), c2 = std::hypot(a2, y.b);
    const double h1 = HueAngle(x.b, a1), h2 = HueAngle(y.b, a2);
    const bool achromatic = c1 * c2 == 0.0;

    const double dL = y.l - x.l;
    const double dC = c2 - c1;
    double dh = achromatic ? 0.0 : h2 - h1;
    if (dh > 180.0)
        dh -= 360.0;
    else if (dh < -180.0)
        dh += 360.0;
    const double dH = 2.0 * std::sqrt(c1 * c2) * std::sin(Radians(dh / 2.0));

    const double lMean = (x.l + y.l) / 2.0;
    const double cPrimeMean = (c1 + c2) / 2.0;
    // The mean hue goes the short way round the circle.
    double hMean = h1 + h2;
    if (!achromatic) {
        if (std::abs(h1 - h2) > 180.0)
            hMean += hMean < 360.0 ? 360.0 : -360.0;
        hMean /= 2.0;
    }
    const double t =
        1.0 - 0.17 * std::cos(Radians(hMean - 30.0)) + 0.24 * std::cos(Radians(2.0 * hMean)) +
        0.32 * std::cos(Radians(3.0 * hMean + 6.0)) - 0.20 * std::cos(Radians(4.0 * hMean - 63.0));
    const double rotation = 30.0 * std::exp(-std::pow((hMean - 275.0) / 25.0, 2.0));
    const double cPrimeMean7 = std::pow(cPrimeMean, 7.0);
    const double rC = 2.0 * std::sqrt(cPrimeMean7 / (cPrimeMean7 + k25To7));
    const double l50 = (lMean - 50.0) * (lMean - 50.0);
    const double sL = 1.0 + 0.015 * l50 / std::sqrt(20.0 + l50);
    const double sC = 1.0 + 0.045 * cPrimeMean;
    const double sH = 1.0 + 0.015 * cPrimeMean * t;
    const double rT = -std::sin(Radians(2.0 * rotation)) * rC;

    const double l = dL / sL, c = dC / sC, h = dH / sH;
    return std::sqrt(l * l + c * c + h * h + rT * c * h);
}

LinearRgb Simulate(Vision vision, const LinearRgb& rgb) {
    const Matrix* m = nullptr;
    switch (vision) {
    case Vision::Normal:
        return rgb;
    case Vision::Protanopia:
        m = &kProtanopia;
        break;
    case Vision::Deuteranopia:
        m = &kDeuteranopia;
        break;
    case Vision::Tritanopia:
        m = &kTritanopia;
        break;
    }
    const LinearRgb seen = Apply(*m, rgb);
    return {Clamp01(seen.r), Clamp01(seen.g), Clamp01(seen.b)};
}

Lab SeenLab(platform::Colour colour, Vision vision) {
    return ToLab(Simulate(vision, ToLinear(colour)));
}

double SeenDifference(platform::Colour x, platform::Colour y, Vision vision) {
    return Ciede2000(SeenLab(x, vision), SeenLab(y, vision));
}

double RelativeLuminance(platform::Colour colour) {
    // WCAG 2 linearises below 0.03928 rather than 0.04045; no 8-bit level lies between the two.
    const LinearRgb rgb = ToLinear(colour);
    return 0.2126 * rgb.r + 0.7152 * rgb.g + 0.0722 * rgb.b;
}

double ContrastRatio(platform::Colour x, platform::Colour y) {
    const double lx = RelativeLuminance(x), ly = RelativeLuminance(y);
    return (std::max(lx, ly) + 0.05) / (std::min(lx, ly) + 0.05);
}

} // namespace pse::table
