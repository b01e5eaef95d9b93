#include "trend.h"

#include "cells.h"
#include "element_tables.h"
#include "numbers.h"
#include "spoken.h"
#include "string_tables.h"
#include "value_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace pse::tools {
namespace {

constexpr std::array<int, 7> kPeriodEnds{2, 10, 18, 36, 54, 86, 118};
// Three decades or more between the smallest and the largest value take a logarithmic axis.
constexpr double kLogarithmicSpan = 1000;
// The temperature the table's values are read at; only the state of matter depends on it.
constexpr double kReadingTemperature = 20;

// The axes' box within the plot: room for the value labels on the left, the title above and the
// atomic numbers, symbols and axis title below.
constexpr int kLeftMargin = 86;
constexpr int kTopMargin = 56;
constexpr int kRightMargin = 24;
constexpr int kBottomMargin = 78;
constexpr int kEndPad = 14; // between the box's sides and the first and last point

std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    return text;
}

bool InSelection(int z, TrendSelection selection) {
    switch (selection.kind) {
    case TrendSelection::Kind::Period:
        return PeriodOf(z) == selection.number;
    case TrendSelection::Kind::Group:
        return GroupOf(z) == selection.number;
    case TrendSelection::Kind::All:
        break;
    }
    return true;
}

std::string Superscript(int exponent) {
    static constexpr std::array<std::string_view, 10> kDigits{"⁰", "¹", "²", "³", "⁴",
                                                              "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string text = exponent < 0 ? "⁻" : "";
    const std::string digits = std::to_string(std::abs(exponent));
    for (const char digit : digits)
        text += kDigits[std::size_t(digit - '0')];
    return text;
}

ValueAxis MakeValueAxis(const std::vector<TrendPoint>& points, const table::Property& property,
                        const PlotArea& area) {
    ValueAxis axis;
    axis.title = AxisTitle(property);
    double low = 0, high = 0;
    bool any = false;
    for (const TrendPoint& point : points)
        if (point.value) {
            low = any ? std::min(low, *point.value) : *point.value;
            high = any ? std::max(high, *point.value) : *point.value;
            any = true;
        }
    const auto place = [&](double value) {
        const double span =
            axis.logarithmic ? std::log10(axis.high / axis.low) : axis.high - axis.low;
        const double offset = axis.logarithmic ? std::log10(value / axis.low) : value - axis.low;
        return area.bottom - int(std::lround(offset / span * (area.bottom - area.top)));
    };
    if (any && low > 0 && high / low >= kLogarithmicSpan) {
        axis.logarithmic = true;
        int first = int(std::floor(std::log10(low)));
        int last = int(std::ceil(std::log10(high)));
        // At most a dozen labelled decades: over more, every second or third; the ends on
        // labelled decades, so that ticks close the axis.
        const int every = std::max(1, (last - first + 11) / 12);
        first -= ((first % every) + every) % every;
        last += ((every - last % every) % every);
        axis.low = std::pow(10.0, first);
        axis.high = std::pow(10.0, last);
        for (int exponent = first; exponent <= last; ++exponent) {
            if (exponent % every != 0)
                continue;
            const double value = std::pow(10.0, exponent);
            const std::string label = exponent >= -3 && exponent <= 4
                                          ? TickLabel(value, std::min(value, 1.0))
                                          : "10" + Superscript(exponent);
            axis.ticks.push_back({value, place(value), label});
        }
        return axis;
    }
    if (!any) {
        low = 0;
        high = 1;
    }
    // A linear axis starts at 0 where all values are positive, as a bar of the same value would.
    if (low > 0)
        low = 0;
    const std::vector<double> values = NiceTicks(low, high, 6);
    axis.low = values.front();
    axis.high = values.back();
    const double step = values.size() > 1 ? values[1] - values[0] : 1;
    for (const double value : values)
        axis.ticks.push_back({value, place(value), TickLabel(value, step)});
    return axis;
}

// "Atomradius – 3. Periode", or spoken "Atomradius, dritte Periode": espeak says "3." as "drei".
std::string TitleOf(const table::Property& property, TrendSelection selection, bool spoken) {
    const std::string caption = table::NamedCaption(property);
    std::string title = spoken ? table::SpokenText(caption) : caption;
    title += spoken ? ", " : " – ";
    const auto nth = [&](std::string_view noun) {
        return (spoken ? data::Ordinal(selection.number, data::Gender::Feminine) + " "
                       : std::to_string(selection.number) + ". ") +
               std::string(noun);
    };
    switch (selection.kind) {
    case TrendSelection::Kind::All:
        break;
    case TrendSelection::Kind::Period:
        return title + nth("Periode");
    case TrendSelection::Kind::Group:
        return title + nth("Gruppe");
    }
    return title + "alle Elemente";
}

} // namespace

int PeriodOf(int z) {
    int period = 1;
    for (const int end : kPeriodEnds) {
        if (z <= end)
            return period;
        ++period;
    }
    return 7;
}

std::optional<int> GroupOf(int z) {
    if (data::IsLanthanide(z) || data::IsActinide(z))
        return std::nullopt;
    return data::GridColumn(z) + 1;
}

bool IsTrendProperty(table::PropertyKind kind) {
    const table::Writing writing = table::PropertyOf(kind).writing;
    return writing == table::Writing::Stored || writing == table::Writing::Density ||
           writing == table::Writing::Temperature || writing == table::Writing::Electronegativity;
}

std::vector<const table::Property*> TrendProperties() {
    std::vector<const table::Property*> properties;
    for (const table::Property& property : table::kProperties) {
        if (property.kind == table::PropertyKind::Electronegativity)
            properties.push_back(&table::kPaulingElectronegativity);
        if (IsTrendProperty(property.kind))
            properties.push_back(&property);
    }
    return properties;
}

namespace {

// Every element's value under `property` as the table writes it, read at kReadingTemperature.
table::Cells CellsOf(const table::Property& property) {
    table::ViewState view = table::ShownView(property.kind);
    view.temperature = int(kReadingTemperature);
    return table::ShownCells(view, property);
}

} // namespace

std::string AxisTitle(const table::Property& property) {
    std::string_view unit = Trim(property.unit);
    if (property.writing == table::Writing::Density)
        unit = "g/cm³";
    else if (property.writing == table::Writing::Temperature)
        unit = "°C";
    return table::NamedCaption(property) + (unit.empty() ? "" : " in " + std::string(unit));
}

TrendPlot BuildTrend(table::PropertyKind kind, TrendSelection selection, int width, int height) {
    return BuildTrend(table::PropertyOf(kind), selection, width, height);
}

TrendPlot BuildTrend(const table::Property& property, TrendSelection selection, int width,
                     int height) {
    TrendPlot plot;
    plot.property = &property;
    plot.selection = selection;
    plot.width = width;
    plot.height = height;
    plot.area = {kLeftMargin, kTopMargin, width - kRightMargin, height - kBottomMargin};
    plot.title = TitleOf(property, selection, false);

    const table::Cells cells = CellsOf(property);
    for (int z = 1; z <= data::kElementCount; ++z)
        if (InSelection(z, selection)) {
            TrendPoint point;
            point.z = z;
            point.written = cells[std::size_t(z - 1)].written;
            point.value = table::NumericValueOfLine(property, cells[std::size_t(z - 1)].line);
            point.nobleGas = data::IsNobleGas(z);
            point.period = PeriodOf(z);
            plot.points.push_back(point);
        }
    if (plot.points.empty())
        return plot;

    const int firstZ = plot.points.front().z;
    const int lastZ = plot.points.back().z;
    const PlotArea& area = plot.area;
    const auto xOf = [&](int z) {
        if (lastZ == firstZ)
            return (area.left + area.right) / 2;
        const int span = area.right - area.left - 2 * kEndPad;
        return area.left + kEndPad + int(std::lround(double(z - firstZ) * span / (lastZ - firstZ)));
    };
    if (selection.kind == TrendSelection::Kind::All) {
        for (int z = 10; z <= lastZ; z += 10)
            plot.zTicks.push_back({double(z), xOf(z), std::to_string(z)});
    } else {
        for (const TrendPoint& point : plot.points)
            plot.zTicks.push_back({double(point.z), xOf(point.z), std::to_string(point.z)});
    }

    plot.valueAxis = MakeValueAxis(plot.points, property, area);
    const ValueAxis& axis = plot.valueAxis;
    for (TrendPoint& point : plot.points) {
        point.x = xOf(point.z);
        if (!point.value)
            continue;
        const double span =
            axis.logarithmic ? std::log10(axis.high / axis.low) : axis.high - axis.low;
        const double offset =
            axis.logarithmic ? std::log10(*point.value / axis.low) : *point.value - axis.low;
        point.y = area.bottom - int(std::lround(offset / span * (area.bottom - area.top)));
    }
    return plot;
}

std::string PointText(const TrendPoint& point) {
    return std::to_string(point.z) + " " + std::string(data::GermanName(point.z)) + ": " +
           table::DecimalComma(point.written);
}

std::string SpokenPointText(const TrendPoint& point) {
    return std::to_string(point.z) + " " + std::string(data::GermanName(point.z)) + ": " +
           SpokenPointValue(point);
}

std::string SpokenPointValue(const TrendPoint& point) {
    return table::SpokenText(point.written);
}

std::string SpokenTitle(const TrendPlot& plot) {
    return plot.property ? TitleOf(*plot.property, plot.selection, true) : std::string();
}

std::size_t StepPoint(const TrendPlot& plot, std::size_t index, int step) {
    if (plot.points.empty())
        return 0;
    const long long last = (long long)plot.points.size() - 1;
    const long long next = std::clamp((long long)index + step, 0LL, last);
    return std::size_t(next);
}

std::vector<double> NiceTicks(double low, double high, int wanted) {
    if (!(high > low)) {
        const double margin = low == 0 ? 1 : std::abs(low) / 10;
        low -= margin;
        high += margin;
    }
    const double raw = (high - low) / std::max(wanted, 1);
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double fraction = raw / magnitude;
    const double step = magnitude * (fraction < 1.5   ? 1
                                     : fraction < 3.5 ? 2
                                     : fraction < 7.5 ? 5
                                                      : 10);
    const double first = std::floor(low / step + 1e-9);
    const double last = std::ceil(high / step - 1e-9);
    std::vector<double> ticks;
    for (double k = first; k <= last; ++k)
        ticks.push_back(k * step);
    return ticks;
}

std::string TickLabel(double value, double step) {
    const int decimals = step >= 1 ? 0 : int(std::ceil(-std::log10(step) - 1e-9));
    if (std::abs(value) < step / 2)
        value = 0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return data::DecimalComma(buffer);
}

} // namespace pse::tools
