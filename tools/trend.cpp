#include "trend.h"

#include "cells.h"
#include "element_tables.h"
#include "numbers.h"
#include "spoken.h"
#include "string_tables.h"
#include "value_text.h"

#include <algorithm>
#include <array>
#include <cctype>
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
    case TrendSelection::Kind::Family:
        // Hydrogen heads group 1 but is no alkali metal (IUPAC Red Book 2005, IR-3.5).
        return GroupOf(z) == selection.number && !(selection.number == 1 && z == 1);
    case TrendSelection::Kind::All:
        break;
    }
    return true;
}

// How a plot writes its property's values: in the unit German school books print, with one
// number of decimals for every value, so that a column of values reads alike.
struct ValueStyle {
    std::string_view quantity = "";       // empty: the table's caption with its scale
    std::string_view spokenQuantity = ""; // as a screen reader says `quantity`
    std::string_view unit = "";           // empty: no unit
    std::string_view spokenUnit = "";     // where SpokenText does not know `unit`
    double factor = 1;                    // from the unit of table::NumericValue to `unit`
    int decimals = 0;
    bool powersOfTen = false; // a mantissa with `decimals` places times a power of ten
};

// 1 Å = 10⁻¹⁰ m = 100 pm exactly (IUPAC Green Book, 3rd ed., 2007, 7.2); school books give radii
// in whole pm (Elemente Chemie, Klett; Duden Basiswissen Schule Chemie).
constexpr double kPicometresPerAngstrom = 100;
// An ionisation potential U in volts takes e·U per atom, e·N_A·U per mole: e·N_A = 96 485.332 12
// J/mol per volt (CODATA 2018, exact since the SI of 2019), so 1 eV is 96.485 kJ/mol. School books
// print ionisation energies in whole kJ/mol (hydrogen's 1312 kJ/mol).
constexpr double kKilojoulesPerMoleAndVolt = 96.48533212;

ValueStyle StyleOf(const table::Property& property) {
    using K = table::PropertyKind;
    switch (property.kind) {
    case K::AtomicRadius:
    case K::IonicRadius:
        return {.unit = "pm", .spokenUnit = "Pikometer", .factor = kPicometresPerAngstrom};
    case K::IonisationEnergy:
        return {.quantity = "1. Ionisierungsenergie",
                .spokenQuantity = "Erste Ionisierungsenergie",
                .unit = "kJ/mol",
                .factor = kKilojoulesPerMoleAndVolt};
    case K::SecondIonisation:
        return {.quantity = "2. Ionisierungsenergie",
                .spokenQuantity = "Zweite Ionisierungsenergie",
                .unit = "kJ/mol",
                .factor = kKilojoulesPerMoleAndVolt};
    case K::ThirdIonisation:
        return {.quantity = "3. Ionisierungsenergie",
                .spokenQuantity = "Dritte Ionisierungsenergie",
                .unit = "kJ/mol",
                .factor = kKilojoulesPerMoleAndVolt};
    case K::Electronegativity: // Pauling's and Allred and Rochow's values, two decimals
        return {.decimals = 2};
    case K::Density: // g/cm³, a gas g/l as the table writes it: "7.87 g/cm³", "0.09 g/l"
        return {.unit = "g/cm³", .decimals = 2};
    case K::MeltingPoint:
    case K::BoilingPoint:
        return {.unit = "°C"};
    case K::FormationEnthalpy:
        return {.unit = "kJ/mol"};
    case K::SpecificHeat: // the table's J/(kg K) to the gram: three decimals
        return {.unit = "J/(gK)", .decimals = 3};
    case K::CrustalAbundance: // over eighteen decades: two significant digits
        return {.unit = "ppm", .decimals = 1, .powersOfTen = true};
    default:
        break;
    }
    return {.unit = Trim(property.unit)};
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
            axis.ticks.push_back({value, place(value), "10" + Superscript(exponent)});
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
    const ValueStyle style = StyleOf(property);
    std::string title = !spoken                  ? TrendQuantity(property)
                        : style.quantity.empty() ? table::SpokenText(TrendQuantity(property))
                                                 : std::string(style.spokenQuantity);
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
    case TrendSelection::Kind::Family:
        return FamilyName(selection.number).empty() ? title + nth("Gruppe")
                                                    : title + SelectionName(selection);
    }
    return title + "alle Elemente";
}

// `value` rounded half away from zero to `decimals` places. The double nearest a stored "53.5"
// may lie just below it: a trace of its size more rounds it as written.
double Rounded(double value, int decimals) {
    const double unit = std::pow(10.0, decimals);
    const double rounded = std::round(value * unit * (1 + 1e-12)) / unit;
    return rounded == 0 ? 0 : rounded; // no "-0"
}

// `value` rounded to `decimals` places, with the decimal point.
std::string Fixed(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, Rounded(value, decimals));
    return buffer;
}

// The number alone as the plot writes it, and as a speech engine reads it ("4.7e5", which
// SpokenText says "4,7 mal 10 hoch 5").
struct Number {
    std::string written, spoken;
};

Number NumberOf(double value, const ValueStyle& style) {
    if (!style.powersOfTen || value <= 0) {
        const std::string fixed = Fixed(value, style.decimals);
        return {fixed, fixed};
    }
    int exponent = int(std::floor(std::log10(value)));
    double mantissa = value / std::pow(10.0, exponent);
    if (Rounded(mantissa, style.decimals) >= 10) { // 9.96 to one place is 1.0 · 10 more
        mantissa /= 10;
        ++exponent;
    }
    const std::string fixed = Fixed(mantissa, style.decimals);
    return {fixed + " · 10" + Superscript(exponent), fixed + "e" + std::to_string(exponent)};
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

std::string_view FamilyName(int group) {
    switch (group) {
    case 1:
        return "Alkalimetalle";
    case 2:
        return "Erdalkalimetalle";
    case 13:
        return "Borgruppe";
    case 14:
        return "Kohlenstoffgruppe";
    case 15:
        return "Stickstoffgruppe";
    case 16:
        return "Chalkogene";
    case 17:
        return "Halogene";
    case 18:
        return "Edelgase";
    default:
        break;
    }
    return {};
}

std::vector<TrendSelection> Families() {
    std::vector<TrendSelection> families;
    for (int group = 1; group <= 18; ++group)
        if (!FamilyName(group).empty())
            families.push_back(TrendSelection::Family(group));
    return families;
}

std::optional<TrendSelection> FamilyNamed(std::string_view name) {
    const auto same = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    };
    for (const TrendSelection family : Families())
        if (std::ranges::equal(FamilyName(family.number), name, same))
            return family;
    return std::nullopt;
}

std::string SelectionName(TrendSelection selection) {
    switch (selection.kind) {
    case TrendSelection::Kind::Period:
        return std::to_string(selection.number) + ". Periode";
    case TrendSelection::Kind::Family:
        if (const std::string_view name = FamilyName(selection.number); !name.empty())
            return std::string(name);
        [[fallthrough]];
    case TrendSelection::Kind::Group:
        return std::to_string(selection.number) + ". Gruppe";
    case TrendSelection::Kind::All:
        break;
    }
    return "alle Elemente";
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

std::string TrendQuantity(const table::Property& property) {
    const std::string_view quantity = StyleOf(property).quantity;
    return quantity.empty() ? table::NamedCaption(property) : std::string(quantity);
}

std::string AxisTitle(const table::Property& property) {
    const std::string_view unit = StyleOf(property).unit;
    return TrendQuantity(property) + (unit.empty() ? "" : " in " + std::string(unit));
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

    const ValueStyle style = StyleOf(property);
    const table::Cells cells = CellsOf(property);
    for (int z = 1; z <= data::kElementCount; ++z)
        if (InSelection(z, selection)) {
            const std::string_view line = cells[std::size_t(z - 1)].line;
            TrendPoint point;
            point.z = z;
            point.nobleGas = data::IsNobleGas(z);
            point.period = PeriodOf(z);
            point.value = table::NumericValueOfLine(property, line);
            if (point.value)
                *point.value *= style.factor;
            point.written = point.spoken = std::string(table::kNoValueText);
            if (point.value) {
                // A gas's density in g/l, as the table and school books write it.
                const bool gas = property.writing == table::Writing::Density &&
                                 data::ReadDensity(line).value_or(data::Density{}).gas;
                const Number number = NumberOf(*point.value * (gas ? 1000 : 1), style);
                const std::string_view unit = gas ? "g/l" : style.unit;
                const std::string_view spokenUnit =
                    style.spokenUnit.empty() ? unit : style.spokenUnit;
                point.written = number.written + (unit.empty() ? "" : " " + std::string(unit));
                point.spoken =
                    number.spoken + (spokenUnit.empty() ? "" : " " + std::string(spokenUnit));
            }
            point.spoken = table::SpokenText(point.spoken);
            plot.points.push_back(point);
        }
    plot.zTitle = DownAGroup(selection) ? "Element" : "Ordnungszahl";
    if (plot.points.empty())
        return plot;

    // Along a period or all elements a step per atomic number; down a group one per period.
    const auto stepOf = [&](const TrendPoint& point) {
        return DownAGroup(selection) ? point.period : point.z;
    };
    const int first = stepOf(plot.points.front());
    const int last = stepOf(plot.points.back());
    const PlotArea& area = plot.area;
    const auto xOf = [&](int step) {
        if (last == first)
            return (area.left + area.right) / 2;
        const int span = area.right - area.left - 2 * kEndPad;
        return area.left + kEndPad + int(std::lround(double(step - first) * span / (last - first)));
    };
    for (TrendPoint& point : plot.points)
        point.x = xOf(stepOf(point));
    if (selection.kind == TrendSelection::Kind::All) {
        for (int z = 10; z <= last; z += 10)
            plot.zTicks.push_back({double(z), xOf(z), std::to_string(z)});
    } else {
        for (const TrendPoint& point : plot.points)
            plot.zTicks.push_back({double(point.z), point.x,
                                   DownAGroup(selection) ? std::string(data::ElementSymbol(point.z))
                                                         : std::to_string(point.z)});
    }

    plot.valueAxis = MakeValueAxis(plot.points, property, area);
    const ValueAxis& axis = plot.valueAxis;
    for (TrendPoint& point : plot.points) {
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
    return point.spoken;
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
