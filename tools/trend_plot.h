#pragma once

// The drawing of a trend plot (trend.h) through the canvas: title, axes with their ticks and
// German titles, the noble gases marked by a line and their symbol and named in a key, the values
// as points joined within a period, and for a worksheet the axes and element labels with the
// table of values below them.

#include "canvas.h"
#include "palettes.h"
#include "trend.h"

namespace pse::tools {

struct TrendPlotOptions {
    table::Palette palette = table::Palette::Classic;
    // Axes and labels without the curve, and below them the table of values, for pupils to plot
    // by hand.
    bool worksheet = false;
};

struct PictureSize {
    int width = 0, height = 0;
};
// The size of the picture DrawTrend draws: the plot's, and for a worksheet the table of values
// below it.
PictureSize TrendPictureSize(const TrendPlot& plot, const TrendPlotOptions& options);

struct TrendColours {
    platform::Colour curve;    // the lines and points
    platform::Colour nobleGas; // the noble gases' points
    platform::Colour grid;     // the value axis's grid and the noble gases' lines
};
TrendColours TrendColoursOf(table::Palette palette);

// Half the side of a point's marker: a disc, a noble gas's square.
inline constexpr int kMarkerRadius = 3;

// Whether the curve runs from `a` to `b`, neighbours in the plot: both have a value and, in a
// plot of all elements or a period, they stand in the same period.
bool Joined(const TrendPlot& plot, const TrendPoint& a, const TrendPoint& b);

// Draws `plot` onto `canvas`, which the caller has created white and of TrendPictureSize.
void DrawTrend(platform::Canvas& canvas, const TrendPlot& plot,
               const TrendPlotOptions& options = {});

} // namespace pse::tools
