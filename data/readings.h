#pragma once

// How the property table's lines of density, discovery, temperature, crystal structure and
// electronegativity read, for the cells, the detail listing, the trend plot and speech alike.

#include <optional>
#include <string>
#include <string_view>

namespace pse::data {

// How every view writes a value the tables do not hold, whether it is unknown or does not exist
// (a noble gas's electronegativity).
inline constexpr std::string_view kNoValueText = "keine Angabe";

// A density as the table stores it: a gas's negative, in g/l, any other substance's positive, in
// g/cm³. `number` is the stored digits without blanks and sign.
struct Density {
    std::string_view number;
    bool gas = false;
};
// No value where the line is no number or 0 ("-" marks a missing density).
std::optional<Density> ReadDensity(std::string_view line);
// "7.86 g/cm³", "0.089 g/l".
std::string DensityText(const Density& density);

// The year of discovery in the line's first four characters ("1766, Cavendish"), 0 for elements
// known since antiquity ("0000, Altertum"); no value where those are no whole number.
std::optional<int> ReadDiscoveryYear(std::string_view line);

// A temperature in degrees Celsius as stored ("1535", "-38.83"), without leading blanks; no value
// where the line is no number ("-"). A stored 0 cannot be told from a missing value and counts as
// missing; no element has one.
std::optional<std::string_view> ReadTemperature(std::string_view line);

// The crystal structure of `code` as German names it ("kubisch flächenzentriert"); empty for the
// unknown structure 0 and any code outside 1..8.
std::string_view StructureName(int code);

// A scale of electronegativity the property table holds. Both scales are named wherever one of
// their values is shown, since they differ by up to half a unit (Cl 2.83 and 3.16).
struct ElectronegativityScale {
    std::string_view name;    // "Allred-Rochow", "Pauling"
    std::string_view section; // the property table's section of the values
    int lastElement = 118;    // elements after this one have no line in the section
    int decimals = 0;         // the stored number is the value times 10^decimals
};

// Allred and Rochow (J. Inorg. Nucl. Chem. 5 (1958) 264), two decimals as stored ("2.83"), "0"
// where the scale has none; the table is coloured by it.
inline constexpr ElectronegativityScale kAllredRochow{"Allred-Rochow", "[Neg]", 118, 0};
// Pauling's, as revised by Allred (J. Inorg. Nucl. Chem. 17 (1961) 215), in hundredths ("316"),
// "-" where there is none; the section ends after element 116. German school books print it.
inline constexpr ElectronegativityScale kPauling{"Pauling", "[EN2]", 116, 2};

// A line of the scale's section as the value is written, with a decimal point: "2.83" as stored,
// "316" as "3.16"; no value where the line is no number or 0, the table's marks of an element
// that has no value on the scale (the noble gases among them).
std::optional<std::string> ReadElectronegativity(const ElectronegativityScale& scale,
                                                 std::string_view line);
// Element z's value on the scale (ReadElectronegativity of its line), or no value.
std::optional<std::string> ElectronegativityOf(const ElectronegativityScale& scale, int z);

} // namespace pse::data
