#include "isotope_chart.h"

#include "listing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pse::details {

namespace {

// The box the disc is inscribed in; right and bottom exclusive.
constexpr int kBoxLeft = 5;
constexpr int kBoxTop = 5;
constexpr int kBoxRight = 81;
constexpr int kBoxBottom = 81;
constexpr int kCentre = 43; // of the box, in x and y
// The radial points lie this far from the centre, outside the disc; only their direction counts.
constexpr double kRadialReach = 100;
constexpr double kDegreesPerPercent = 3.6;
constexpr int kSingleIsotopeEntry = 3;
constexpr int kFirstSliceEntry = 2;

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

// Nearest integer, halves to the even neighbour, whatever rounding mode is set.
double RoundHalfEven(double v) {
    const double down = std::floor(v);
    const double fraction = v - down; // exact
    if (fraction > 0.5)
        return down + 1;
    if (fraction < 0.5)
        return down;
    return std::fmod(down, 2.0) == 0.0 ? down : down + 1;
}

} // namespace

std::vector<Slice> SliceGeometry(const std::vector<double>& abundances) {
    const std::size_t n = std::min(abundances.size(), kMaxIsotopes);
    std::vector<Slice> slices;
    slices.reserve(n);
    double angle = 0.0; // degrees, counterclockwise from straight up
    int sx = 1;         // the start point's offsets, subtracted from the centre
    int sy = 100;
    for (std::size_t k = 0; k < n; ++k) {
        const double share = abundances[k] * kDegreesPerPercent;
        double next = angle + share;
        if (!std::isfinite(Radians(next)))
            next = angle;
        else if (RoundHalfEven(share) == 360.0)
            next -= 1.0;
        const double radians = Radians(next);
        const int ex = int(RoundHalfEven(std::sin(radians) * kRadialReach));
        const int ey = int(RoundHalfEven(std::cos(radians) * kRadialReach));
        slices.push_back(
            {kCentre - sx, kCentre - sy, kCentre - ex, kCentre - ey, kFirstSliceEntry + int(k)});
        sx = ex - 1;
        sy = ey;
        angle = next;
    }
    return slices;
}

void DrawIsotopeChart(platform::Canvas& canvas, const std::vector<double>& abundances) {
    canvas.SetPenStyle(platform::Style::Solid);
    canvas.SetPenColour(0x000000);
    if (abundances.size() == 1) {
        canvas.SetBrushColour(kChartPalette[kSingleIsotopeEntry]);
        canvas.Ellipse(kBoxLeft, kBoxTop, kBoxRight, kBoxBottom);
    } else {
        for (const Slice& s : SliceGeometry(abundances)) {
            canvas.SetBrushColour(kChartPalette[std::size_t(s.paletteEntry)]);
            canvas.Pie(kBoxLeft, kBoxTop, kBoxRight, kBoxBottom, s.startX, s.startY, s.endX,
                       s.endY);
        }
    }
    canvas.SetBrushStyle(platform::Style::Clear);
    canvas.SetFont("Verdana", 8);
    canvas.TextOut(5, canvas.Height() - 40, "Stabile Isotope");
}

} // namespace pse::details
