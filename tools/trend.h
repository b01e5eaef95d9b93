#pragma once

// A numeric property of the table plotted against the atomic number: the model of the plot,
// separate from its drawing, so that the window can walk its points with the keyboard, list them
// as a table of values and draw them alike. Values are the table's own numbers
// (table::NumericValue) in the units German school books print: radii in pm, ionisation energies
// in kJ/mol, a gas's density in g/cm³ like the others' (written in g/l as the table does).

#include "properties.h"

#include <optional>
#include <string>
#include <vector>

namespace pse::tools {

// Which elements a plot holds: all, one period (1..7), one group (1..18, IUPAC numbering; the
// lanthanides and actinides other than La and Ac belong to no group) or one main group by its
// family name, the group 1 family being the alkali metals without hydrogen.
struct TrendSelection {
    enum class Kind { All, Period, Group, Family };
    Kind kind = Kind::All;
    int number = 0; // the period or group

    static TrendSelection Period(int n) { return {Kind::Period, n}; }
    static TrendSelection Group(int g) { return {Kind::Group, g}; }
    // Group 1, 2 or 13..18 (FamilyName); another group is the group by its number.
    static TrendSelection Family(int g) { return {Kind::Family, g}; }
    static TrendSelection AlkaliMetals() { return Family(1); }

    friend bool operator==(const TrendSelection&, const TrendSelection&) = default;
};

// Whether the selection is the elements of one group, down the table one period a step.
inline bool DownAGroup(TrendSelection selection) {
    return selection.kind == TrendSelection::Kind::Group ||
           selection.kind == TrendSelection::Kind::Family;
}

// The German family name of a main group, the collective names of IUPAC's Red Book (2005,
// IR-3.5) and German school books: "Alkalimetalle" (1, Li..Fr without H), "Erdalkalimetalle" (2),
// "Borgruppe" (13), "Kohlenstoffgruppe" (14), "Stickstoffgruppe" (15), "Chalkogene" (16),
// "Halogene" (17), "Edelgase" (18); empty for the groups 3..12 and any other number.
std::string_view FamilyName(int group);
// The families in the order of their groups, for a selection list beside the numbered groups.
std::vector<TrendSelection> Families();
// The family `name` names, compared without regard to case: "Halogene", "alkalimetalle".
std::optional<TrendSelection> FamilyNamed(std::string_view name);
// How a list or title names the selection: "alle Elemente", "3. Periode", "17. Gruppe",
// "Halogene".
std::string SelectionName(TrendSelection selection);

// The period (1..7) of element z.
int PeriodOf(int z);
// The IUPAC group (1..18) of element z; no value for Ce..Lu and Th..Lr.
std::optional<int> GroupOf(int z);

// The properties a plot can show: the table's properties whose values are numbers with a unit,
// in the order of the selection list, and before the table's electronegativity (Allred and
// Rochow's) Pauling's, which German school books print.
bool IsTrendProperty(table::PropertyKind kind);
std::vector<const table::Property*> TrendProperties();

// The quantity a plot of `property` shows, its name in German school books: the table's caption
// with its scale, or for the ionisation potentials the energy, "1. Ionisierungsenergie".
std::string TrendQuantity(const table::Property& property);
// The quantity in the unit school books print it in: "Atomradius in pm", "1. Ionisierungsenergie
// in kJ/mol", "Elektronegativität (Pauling)", "Dichte in g/cm³".
std::string AxisTitle(const table::Property& property);

struct Tick {
    double value = 0;
    int position = 0;  // x for the atomic number axis, y for the value axis; logical pixels
    std::string label; // with the decimal comma, "0,5", "1000"; on a logarithmic axis "10⁻³"
};

struct ValueAxis {
    double low = 0, high = 1; // the axis's ends, tick values
    bool logarithmic = false; // where the values span three decades or more, all positive
    std::vector<Tick> ticks;
    std::string title;
};

struct TrendPoint {
    int z = 0;
    std::optional<double> value; // in the axis's unit; no value: a gap, no point drawn
    // The value with its unit and the decimal point, all of a plot's values with the same
    // decimals: "128 pm", "1312 kJ/mol", "3.16", "0.09 g/l", "4.7 · 10⁵ ppm", "keine Angabe".
    std::string written;
    std::string spoken; // the value as a screen reader says it, "128 Pikometer"
    bool nobleGas = false;
    int period = 0;
    int x = 0; // the point's screen position in logical pixels; y only where there is a value
    int y = 0;
};

struct PlotArea {
    int left, top, right, bottom; // the axes' box, logical pixels
};

struct TrendPlot {
    const table::Property* property = nullptr; // one of TrendProperties()
    TrendSelection selection;
    std::string title; // "Atomradius – 3. Periode", "Elektronegativität (Pauling) – 2. Periode"
    int width = 0, height = 0;
    PlotArea area{};
    std::vector<TrendPoint> points; // by atomic number
    std::vector<Tick> zTicks;       // the atomic number axis; down a group the symbols
    std::string zTitle;             // "Ordnungszahl", down a group "Element"
    ValueAxis valueAxis;
};

inline constexpr int kTrendWidth = 900;
inline constexpr int kTrendHeight = 520;

// The plot of `property` (one of TrendProperties()) for `selection`, laid out on `width` x
// `height` logical pixels. The x position is linear in the atomic number, down a group one even
// step per period; the y position linear or logarithmic in the value, larger values higher.
TrendPlot BuildTrend(const table::Property& property, TrendSelection selection,
                     int width = kTrendWidth, int height = kTrendHeight);
// The plot of the table's property `kind` (a trend property).
TrendPlot BuildTrend(table::PropertyKind kind, TrendSelection selection, int width = kTrendWidth,
                     int height = kTrendHeight);

// The point as the value list writes it: "26 Eisen: 128 pm", "43 Technetium: keine Angabe".
std::string PointText(const TrendPoint& point);
// What a screen reader says of a point, its unit in words: "26 Eisen: 128 Pikometer".
std::string SpokenPointText(const TrendPoint& point);
// The point's value alone as a screen reader says it, for the table of values: "128 Pikometer",
// "4,7 mal 10 hoch 5 ppm".
std::string SpokenPointValue(const TrendPoint& point);
// The plot's title as a screen reader says it: "Ionenradius, dritte Periode", "Erste
// Ionisierungsenergie, Alkalimetalle".
std::string SpokenTitle(const TrendPlot& plot);

// The index of the point `step` points on from `index` (negative: back), held at the ends; the
// keyboard's walk, over points with and without a value alike.
std::size_t StepPoint(const TrendPlot& plot, std::size_t index, int step);

// The tick values of a linear axis over low..high: multiples of 1, 2 or 5 times a power of ten,
// about `wanted` of them, the first at or below low and the last at or above high.
std::vector<double> NiceTicks(double low, double high, int wanted);

// `value` with the decimal comma and the decimals `step` needs: 0.5 by 0.1 "0,5", 1000 by 500
// "1000".
std::string TickLabel(double value, double step);

} // namespace pse::tools
