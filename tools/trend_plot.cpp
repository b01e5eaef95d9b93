#include "trend_plot.h"

#include "element_tables.h"
#include "numbers.h"
#include "shells_picture.h"

#include <algorithm>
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

// The worksheet's table of values below the plot: blocks of rows side by side, at most
// kTableBlocks, each of at least kTableRowsWanted rows before another block starts.
constexpr int kTableBlocks = 4;
constexpr int kTableRowsWanted = 10;
constexpr int kTableBlockWidth = 195;
constexpr int kTableRowHeight = 14;
constexpr int kTableHeading = 40; // the table's title and its column heads
constexpr int kTableMargin = 16;  // above and below the table

struct ValueTableLayout {
    int blocks = 0, rows = 0;
    int top = 0, left = 0; // the table's title
    int height = 0;        // what the table adds to the picture, margins included
};

ValueTableLayout LayoutValueTable(const TrendPlot& plot) {
    ValueTableLayout layout;
    const int count = int(plot.points.size());
    if (count == 0)
        return layout;
    layout.blocks = std::clamp((count + kTableRowsWanted - 1) / kTableRowsWanted, 1, kTableBlocks);
    layout.rows = (count + layout.blocks - 1) / layout.blocks;
    layout.top = plot.height + kTableMargin;
    layout.left = plot.area.left;
    layout.height = kTableMargin + kTableHeading + layout.rows * kTableRowHeight + kTableMargin;
    return layout;
}

// Shapes through pixel centres, so that at scale 1 they lie as the pixel rules drew them.
platform::PointF CentreOf(int x, int y) {
    return {x + 0.5, y + 0.5};
}

// Dashes of three pixels, three apart, from the top.
platform::Stroke NobleGasLine(const TrendColours& colours) {
    return {colours.grid, 1.0, {3.0, 3.0}, false};
}

// A noble gas's marker, a square a pixel larger than a point's disc.
void NobleGasSquare(Canvas& canvas, int x, int y, const TrendColours& colours) {
    const int r = kMarkerRadius;
    canvas.SetPenColour(0x000000);
    canvas.SetBrushColour(colours.nobleGas);
    canvas.Rectangle(x - r - 1, y - r - 1, x + r + 2, y + r + 2);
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
    if (!DownAGroup(plot.selection))
        for (const TrendPoint& point : plot.points)
            if (point.nobleGas)
                canvas.Line({point.x + 0.5, double(area.top)}, {point.x + 0.5, double(area.bottom)},
                            NobleGasLine(colours));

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
    // Element symbols below the numbers: every element of a period, the noble gases of the whole
    // table (neighbours there stand too close for more); down a group the ticks are the symbols.
    const int symbolY = area.bottom + kTickLength + 4 + kLabelHeight;
    for (const TrendPoint& point : plot.points)
        if (plot.selection.kind == TrendSelection::Kind::Period ||
            (plot.selection.kind == TrendSelection::Kind::All && point.nobleGas)) {
            const std::string_view symbol = data::ElementSymbol(point.z);
            canvas.TextOut(point.x - ApproxTextWidth(symbol, kLabelPoints) / 2, symbolY, symbol);
        }

    canvas.SetFontSize(kLabelPoints + 1);
    canvas.TextOut((area.left + area.right - ApproxTextWidth(plot.zTitle, kLabelPoints + 1)) / 2,
                   plot.height - 20, plot.zTitle);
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
        if (point.nobleGas)
            NobleGasSquare(canvas, point.x, point.y, colours);
        else
            canvas.Circle(CentreOf(point.x, point.y), kMarkerRadius,
                          {platform::Stroke{}, colours.curve});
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

// The key to the noble gases' marks, right above the axes' box: their dashed line where the plot
// draws one, their square where it draws points.
void DrawLegend(Canvas& canvas, const TrendPlot& plot, const TrendColours& colours,
                bool worksheet) {
    const auto nobleGas = [](const TrendPoint& point) {
        return point.nobleGas;
    };
    const auto nobleGasValue = [](const TrendPoint& point) {
        return point.nobleGas && point.value.has_value();
    };
    const bool lines = !DownAGroup(plot.selection) && std::ranges::any_of(plot.points, nobleGas);
    const bool squares = !worksheet && std::ranges::any_of(plot.points, nobleGasValue);
    if (!lines && !squares)
        return;
    constexpr std::string_view kText = "Edelgase";
    canvas.SetFontSize(kLabelPoints + 1);
    const int textX = plot.area.right - ApproxTextWidth(kText, kLabelPoints + 1);
    const int y = plot.area.top - 22;
    const int markX = textX - 12;
    const int markY = y + kLabelHeight / 2 + 1;
    if (lines)
        canvas.Line({markX + 0.5, double(markY - 14)}, {markX + 0.5, double(markY + 13)},
                    NobleGasLine(colours));
    if (squares)
        NobleGasSquare(canvas, markX, markY, colours);
    canvas.SetBrushStyle(Style::Clear);
    canvas.TextOut(textX, y, kText);
}

// The worksheet's values to plot from: the atomic number, the symbol and the value with its unit
// as the value list writes it, numbers and values right-aligned.
void DrawValueTable(Canvas& canvas, const TrendPlot& plot) {
    const ValueTableLayout layout = LayoutValueTable(plot);
    if (layout.blocks == 0)
        return;
    canvas.SetBrushStyle(Style::Clear);
    canvas.SetPenColour(0x000000);
    canvas.SetFontSize(kLabelPoints + 1);
    canvas.TextOut(layout.left, layout.top, "Wertetabelle: " + plot.valueAxis.title);
    canvas.SetFontSize(kLabelPoints);
    const int headY = layout.top + kTableHeading - kTableRowHeight - 4;
    const int firstRowY = layout.top + kTableHeading;
    constexpr int kNumberRight = 24, kSymbolX = 36, kValueRight = kTableBlockWidth - 20;
    const auto right = [&](int x, int y, std::string_view text) {
        canvas.TextOut(x - ApproxTextWidth(text, kLabelPoints), y, text);
    };
    for (int block = 0; block < layout.blocks; ++block) {
        const int x = layout.left + block * kTableBlockWidth;
        right(x + kNumberRight, headY, "Z");
        canvas.TextOut(x + kSymbolX, headY, "Symbol");
        right(x + kValueRight, headY, "Wert");
        canvas.MoveTo(x, firstRowY - 3);
        canvas.LineTo(x + kValueRight + 4, firstRowY - 3);
    }
    for (std::size_t i = 0; i < plot.points.size(); ++i) {
        const TrendPoint& point = plot.points[i];
        const int x = layout.left + int(i) / layout.rows * kTableBlockWidth;
        const int y = firstRowY + int(i) % layout.rows * kTableRowHeight;
        right(x + kNumberRight, y, std::to_string(point.z));
        canvas.TextOut(x + kSymbolX, y, data::ElementSymbol(point.z));
        right(x + kValueRight, y, data::DecimalComma(point.written));
    }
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
    return DownAGroup(plot.selection) || a.period == b.period;
}

PictureSize TrendPictureSize(const TrendPlot& plot, const TrendPlotOptions& options) {
    return {plot.width, plot.height + (options.worksheet ? LayoutValueTable(plot).height : 0)};
}

void DrawTrend(Canvas& canvas, const TrendPlot& plot, const TrendPlotOptions& options) {
    const TrendColours colours = TrendColoursOf(options.palette);
    canvas.SetTextColour(0x000000);
    canvas.SetPenStyle(Style::Solid);
    DrawAxes(canvas, plot, colours);
    if (options.worksheet)
        DrawValueTable(canvas, plot);
    else
        DrawCurve(canvas, plot, colours);
    DrawLegend(canvas, plot, colours, options.worksheet);
}

} // namespace pse::tools
