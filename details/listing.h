#pragma once

// The texts of the detail area for a selected element: the heading, the fact lines and the
// isotope lines that follow them. Lines are UTF-8; a tab separates label and value, and the
// list box expands it to its tab stop.

#include "string_tables.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pse::details {

// "  26  Eisen : Fe": number, German name and symbol of element z (1..118).
std::string DetailHeading(int z);

// The fact lines of element z (1..118) in list order: Latin name, group line, atomic mass,
// electron configuration, electronegativity after Allred and Rochow and after Pauling, each
// naming its scale, discovery, density, melting and boiling point, English and French names, and
// the seven lines of the orbital occupation. The English and French lines are left out when the
// stored name is "-" or "+", so there are 17 to 19 lines. Values are shown as stored, with a
// decimal point; the atomic mass is the one of data/atomic_masses.h, a mass number in square
// brackets ("[98]"). An electronegativity the scale does not give shows data::kNoValueText, a
// missing density or temperature "unbekannt", a discovery year 0 the antiquity line, and an
// orbital past the end of the stored occupation 0.
std::vector<std::string> DetailLines(int z);

// The isotope list holds at most this many isotopes of one element; entries past it are ignored,
// by the lines here and by the chart alike.
inline constexpr std::size_t kMaxIsotopes = 15;

// The first kMaxIsotopes entries of `isotopes`, or all of them when there are fewer.
inline std::span<const data::IsotopeEntry>
KeptIsotopes(std::span<const data::IsotopeEntry> isotopes) {
    return isotopes.first(std::min(isotopes.size(), kMaxIsotopes));
}

// Percent, for the chart; an entry whose abundance line is no number counts as 0.
inline double AbundanceOf(const data::IsotopeEntry& isotope) {
    return isotope.abundance.value_or(0.0);
}

// The summary line and one line per kept isotope in the given order: "Keine stabilen oder extrem
// langlebigen Isotope" for none, "Reinelement" for one, "Mischelement" for more, each isotope as
// "\tIsotop 12 : 98,9 %" with the abundance in the general format with 15 significant digits and
// `decimalSeparator`, or data::kNoValueText where the abundance line is no number. Only a mixture
// marks its radioactive isotopes, with " , aktiv" at the end of their lines; the line of a single
// isotope carries no mark even when it is radioactive.
std::vector<std::string> IsotopeLines(const std::vector<data::IsotopeEntry>& isotopes,
                                      std::string_view decimalSeparator);

// A line of DetailLines or IsotopeLines as a screen reader says it: the tabs, which only line the
// values up, as a pause after the label ("Dichte: 7,86 Gramm pro Kubikzentimeter"), numbers and
// units in words (data::SpokenNumbers), the group's number as an ordinal ("achte Nebengruppe
// Metall"), the electron configuration's noble-gas core by its name and its orbitals apart
// ("Argon-Rumpf, 3d6, 4s2"), the orbital occupation's columns apart ("2s = 2, 2p = 6"), and a
// mass number as one ("Massenzahl 98 des langlebigsten Isotops").
std::string SpokenDetailLine(std::string_view line);

// Everything a click on element z shows: the heading, the detail and isotope lines in order, and
// the abundances of the kept isotopes for the chart.
struct ElementDetails {
    std::string heading;
    std::vector<std::string> lines;
    std::vector<double> abundances;
};
ElementDetails DescribeElement(int z, std::string_view decimalSeparator);

} // namespace pse::details
