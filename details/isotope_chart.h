#pragma once

// The pie chart of an element's isotope abundances, drawn onto the chart surface beside the
// detail list (105 x 126 pixels).

#include "canvas.h"

#include <array>
#include <vector>

namespace pse::details {

inline constexpr int kChartWidth = 105;

// The fills of the slices (entry 2 + slice) and of a single isotope's disc (entry 3), 0x00BBGGRR.
// Its first entries are the table's classic class colours, as the program has always drawn them;
// entry 11 repeats entry 5 on purpose.
inline constexpr std::array<platform::Colour, 27> kChartPalette{
    0x0000FF00, 0x00FF0000, 0x000000FF, 0x00FF00FF, 0x0000FFFF, 0x00FFFF00, 0x0000FF80,
    0x00CCCCCC, 0x00808080, 0x00FF0000, 0x00000080, 0x00FFFF00, 0x00008080, 0x00C0C0C0,
    0x00808000, 0x000000C0, 0x0000C000, 0x00C00000, 0x0000C0C0, 0x00C000C0, 0x00C0C000,
    0x00FFFFCC, 0x00CCFFFF, 0x00CCFFCC, 0x00CCCCFF, 0x00FFFFFF, 0x00CCCC99,
};
inline constexpr int kChartHeight = 126;

// One slice: the start and end points handed to Canvas::Pie with the box (5, 5)-(81, 81), whose
// centre is (43, 43), and the kChartPalette entry that fills it.
struct Slice {
    int startX, startY, endX, endY;
    int paletteEntry;
};

// The slices for `abundances` (percent, in stored order; at most kMaxIsotopes are taken), one per
// abundance. Angles run counterclockwise from straight up, 3.6 degrees per percent, and are not
// scaled to the sum: a sum below 100 leaves a gap, a sum above 100 overlaps the first slice. A
// slice ends at the running angle, one degree short when its own share rounds to a full circle;
// it starts one pixel right of where the slice before it ended (the first one pixel left of
// straight up), so a share of 0 is a sliver or nearly the whole circle, depending on which side
// of the previous end its start falls. An abundance whose angle is no finite number counts as 0.
std::vector<Slice> SliceGeometry(const std::vector<double>& abundances);

// Draws the chart for `abundances` onto `canvas`, which the caller has created white: nothing for
// no isotope, a full disc for one, the slices of SliceGeometry for more; then the caption
// "Stabile Isotope" 40 pixels above the bottom edge. Leaves the brush clear and the font set.
void DrawIsotopeChart(platform::Canvas& canvas, const std::vector<double>& abundances);

} // namespace pse::details
