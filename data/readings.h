#pragma once

// How the property table's lines of density, discovery, temperature and crystal structure read,
// for the cells, the detail listing and speech alike.

#include <optional>
#include <string>
#include <string_view>

namespace pse::data {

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

} // namespace pse::data
