#include "trend_plot.h"

#include "element_tables.h"
#include "shells_picture.h"

#include <string>
#include <vector>

namespace pse::tools {
namespace {

using platform::Canvas;
using platform::Style;

constexpr int kTitlePoints = 12;
constexpr int kLabelPoints = 8;
constexpr int kTickLength = 5;
constexpr int kLabelHeight = 11; // the line height at 8 pt

// Shapes through pixel centres, so that at scale 1 they lie as the pixel rules drew them.
platform::PointF CentreOf(int x, int y) {
    return {x + 0.5, y + 0.5};
}

void DrawAxes(Canvas& canvas, const TrendPlot& plot, const TrendColours& colours) {
    const PlotArea& area = plot.area;
    canvas.SetFont("Verdana", kLabelPoints);
    canvas.SetBrushStyle(Style::Clear);
    for (const Tick& tick : plot.valueAxis.ticks) {
        canvas.SetPenColour(colours.grid);
        canvas.MoveTo(area.left + 1, tick.position);
        canvas.LineTo(area.right, tick.position);
        canvas.SetPenColour(0x000000);
        canvas.MoveTo(area.left - kTickLength, tick.position);
        canvas.LineTo(area.left, tick.position);
        canvas.TextOut(area.left - kTickLength - 3 - ApproxTextWidth(tick.label, kLabelPoints),
                       tick.position - kLabelHeight / 2, tick.label);
    }
    // The noble gases close the periods: a line marks each in a plot of all elements or a period.
    if (plot.selection.kind != TrendSelection::Kind::Group)
        for (const TrendPoint& point : plot.points)
            if (point.nobleGas) // dashes of three pixels, three apart, from the top
                canvas.Line({point.x + 0.5, double(area.top)}, {point.x + 0.5, double(area.bottom)},
                            {colours.grid, 1.0, {3.0, 3.0}, false});

    canvas.SetPenColour(0x000000);
    canvas.MoveTo(area.left, area.top);
    canvas.LineTo(area.left, area.bottom);
    canvas.LineTo(area.right, area.bottom);
    for (const Tick& tick : plot.zTicks) {
        canvas.MoveTo(tick.position, area.bottom);
        canvas.LineTo(tick.position, area.bottom + kTickLength);
        canvas.TextOut(tick.position - ApproxTextWidth(tick.label, kLabelPoints) / 2,
                       area.bottom + kTickLength + 2, tick.label);
    }
    // Element symbols below the numbers: every element of a period or group, the noble gases of
    // the whole table (neighbours there stand too close for more).
    const int symbolY = area.bottom + kTickLength + 4 + kLabelHeight;
    for (const TrendPoint& point : plot.points)
        if (plot.selection.kind != TrendSelection::Kind::All || point.nobleGas) {
            const std::string_view symbol = data::ElementSymbol(point.z);
            canvas.TextOut(point.x - ApproxTextWidth(symbol, kLabelPoints) / 2, symbolY, symbol);
        }

    canvas.SetFontSize(kLabelPoints + 1);
    const std::string_view zTitle = "Ordnungszahl";
    canvas.TextOut((area.left + area.right - ApproxTextWidth(zTitle, kLabelPoints + 1)) / 2,
                   plot.height - 20, zTitle);
    // Above the value axis, as school graphs write it: the canvas draws no turned text.
    canvas.TextOut(8, area.top - 22, plot.valueAxis.title);
    canvas.SetFontSize(kTitlePoints);
    canvas.TextOut((plot.width - ApproxTextWidth(plot.title, kTitlePoints)) / 2, 8, plot.title);
}

void DrawCurve(Canvas& canvas, const TrendPlot& plot, const TrendColours& colours) {
    // Each run of joined points as one line two pixels thick, so that the curve stands out from
    // the one-pixel grid: through the rows of the points and the ones below.
    const platform::Stroke line{colours.curve, 2.0, {}, true};
    std::vector<platform::PointF> run;
    for (std::size_t i = 0; i < plot.points.size(); ++i) {
        const TrendPoint& point = plot.points[i];
        if (i > 0 && !Joined(plot, plot.points[i - 1], point)) {
            canvas.Polyline(run, line);
            run.clear();
        }
        run.push_back({point.x + 0.5, point.y + 1.0});
    }
    canvas.Polyline(run, line);

    canvas.SetPenColour(0x000000);
    for (const TrendPoint& point : plot.points) {
        if (!point.value)
            continue;
        const int r = kMarkerRadius;
        if (point.nobleGas) {
            canvas.SetBrushColour(colours.nobleGas);
            canvas.Rectangle(point.x - r - 1, point.y - r - 1, point.x + r + 2, point.y + r + 2);
        } else {
            canvas.Circle(CentreOf(point.x, point.y), r, {platform::Stroke{}, colours.curve});
        }
    }
    // A period's or group's points carry their symbols beside them.
    if (plot.selection.kind == TrendSelection::Kind::All)
        return;
    canvas.SetBrushStyle(Style::Clear);
    canvas.SetFontSize(kLabelPoints);
    for (const TrendPoint& point : plot.points)
        if (point.value)
            canvas.TextOut(point.x + kMarkerRadius + 3, point.y - kLabelHeight - 2,
                           data::ElementSymbol(point.z));
}

} // namespace

TrendColours TrendColoursOf(table::Palette palette) {
    switch (palette) {
    case table::Palette::Grey:
        return {0x000000, 0xFFFFFF, 0xCCCCCC};
    case table::Palette::Kontrast:
        return {table::kKontrast[9].fill, table::kKontrast[7].fill, 0xCCCCCC};
    case table::Palette::Classic:
        break;
    }
    return {0xC00000, 0x0000FF, 0xDDDDDD};
}

bool Joined(const TrendPlot& plot, const TrendPoint& a, const TrendPoint& b) {
    if (!a.value || !b.value)
        return false;
    return plot.selection.kind == TrendSelection::Kind::Group || a.period == b.period;
}

void DrawTrend(Canvas& canvas, const TrendPlot& plot, const TrendPlotOptions& options) {
    const TrendColours colours = TrendColoursOf(options.palette);
    canvas.SetTextColour(0x000000);
    canvas.SetPenStyle(Style::Solid);
    DrawAxes(canvas, plot, colours);
    if (!options.worksheet)
        DrawCurve(canvas, plot, colours);
}

} // namespace pse::tools
