#pragma once

// The drawing of a trend plot (trend.h) through the canvas: title, axes with their ticks and
// German titles, the noble gases marked by a line and their symbol, the values as points joined
// within a period, and for a worksheet the axes and element labels alone.

#include "canvas.h"
#include "palettes.h"
#include "trend.h"

namespace pse::tools {

struct TrendPlotOptions {
    table::Palette palette = table::Palette::Classic;
    bool worksheet = false; // axes and labels only, for pupils to plot by hand
};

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

// Draws `plot` onto `canvas`, which the caller has created white and plot.width x plot.height.
void DrawTrend(platform::Canvas& canvas, const TrendPlot& plot,
               const TrendPlotOptions& options = {});

} // namespace pse::tools
