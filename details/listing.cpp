#include "listing.h"

#include "atomic_masses.h"
#include "element_tables.h"
#include "number_format.h"
#include "numbers.h"
#include "orbitals.h"
#include "readings.h"
#include "spoken.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <initializer_list>
#include <string>
#include <utility>

namespace pse::details {
namespace {

// Element z's line of the section; an empty text if the table lacked the section.
std::string_view SectionLine(std::string_view header, int z) {
    const auto section = data::SectionLookup(header);
    return section ? section->Line(z) : std::string_view{};
}

std::string Concat(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts)
        text += part;
    return text;
}

std::string GroupLine(int z) {
    const int n = data::GroupNumber(z);
    std::string text;
    if (data::IsMainGroup(z))
        text = std::to_string(n) + ".Hauptgruppe" + std::string(data::MainGroupFamily(n));
    if (data::IsSubgroup(z))
        text = std::to_string(n) + ".Nebengruppe";
    if (data::IsLanthanide(z))
        text += "; Lanthanid";
    if (data::IsActinide(z))
        text += "; Aktinid";
    // Halogens and noble gases have no class word.
    if (data::SubstanceOf(z) == data::Substance::LightMetal)
        text += " Leichtmetall";
    else if (data::IsMetal(z))
        text += " Metall";
    else if (data::SubstanceOf(z) == data::Substance::Nonmetal)
        text += " Nichtmetall";
    return text;
}

std::string DiscoveryLine(std::string_view text) {
    const std::optional<int> year = data::ReadDiscoveryYear(text);
    if (!year)
        return "Entdeckung\tunbekannt";
    if (*year == 0)
        return "Entdeckung\tbekannt seit dem Altertum";
    return Concat({"Entdeckung\t", text});
}

std::string DensityLine(std::string_view text) {
    const std::optional<data::Density> density = data::ReadDensity(text);
    return "Dichte\t" + (density ? data::DensityText(*density) : "unbekannt");
}

std::string TemperatureLine(std::string_view label, std::string_view text) {
    const std::optional<std::string_view> degrees = data::ReadTemperature(text);
    return Concat({label, degrees ? *degrees : "unbekannt", degrees ? "°C" : ""});
}

// The atomic mass the molar-mass calculator adds up, as stored with its decimal point; where
// there is no standard atomic weight, the mass number of the longest-lived isotope in square
// brackets, as school tables print it: "[98]".
std::string MassText(int z) {
    const data::AtomicMass& mass = data::kAtomicMasses[std::size_t(z - 1)];
    return mass.massNumber ? Concat({"[", mass.text, "]"}) : std::string(mass.text);
}

// "Elektronegativität (Pauling)\t3.16": the value on the scale named, or data::kNoValueText
// where the scale has none.
std::string ElectronegativityLine(const data::ElectronegativityScale& scale, int z) {
    return Concat({"Elektronegativität (", scale.name, ")\t"}) +
           data::ElectronegativityOf(scale, z).value_or(std::string(data::kNoValueText));
}

bool IsNameShown(std::string_view name) {
    return name != "-" && name != "+";
}

// The orbital occupation, a line per shell: "\t3s = 2    3p = 6    3d = 6".
std::vector<std::string> OrbitalLines(int z) {
    const data::Occupation occupation = data::OccupationOf(z);
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < occupation.size(); ++i) {
        const data::Orbital orbital = data::kOrbitals[i];
        const std::string term =
            std::to_string(orbital.shell) + orbital.kind + " = " + std::to_string(occupation[i]);
        if (i == 0)
            lines.push_back("Orbitalbelegung (Grundzustand)\t" + term);
        else if (orbital.shell != data::kOrbitals[i - 1].shell)
            lines.push_back("\t" + term);
        else
            lines.back() += "    " + term;
    }
    return lines;
}

// The electron configuration ("*Ar 3d6 4s2") with its core by name, "Argon-Rumpf, 3d6, 4s2":
// espeak reads "Ar" as a word and runs the orbitals together. The leading mark is not said.
std::string SpokenConfiguration(std::string_view configuration) {
    std::string spoken;
    while (!configuration.empty()) {
        const std::size_t blank = configuration.find(' ');
        std::string_view term = configuration.substr(0, blank);
        configuration =
            blank == std::string_view::npos ? std::string_view{} : configuration.substr(blank + 1);
        if (term.starts_with('*'))
            term.remove_prefix(1);
        if (term.empty())
            continue;
        if (!spoken.empty())
            spoken += ", ";
        std::string core;
        for (int z = 2; z <= data::kElementCount && core.empty(); ++z)
            if (data::IsNobleGas(z) && data::ElementSymbol(z) == term)
                core = std::string(data::GermanName(z)) + "-Rumpf";
        spoken += core.empty() ? std::string(term) : core;
    }
    return spoken;
}

} // namespace

std::string SpokenDetailLine(std::string_view line) {
    line.remove_prefix(std::min(line.find_first_not_of('\t'), line.size()));
    constexpr std::string_view kConfiguration = "Elektronenkonfiguration\t";
    if (line.starts_with(kConfiguration))
        return "Elektronenkonfiguration: " +
               SpokenConfiguration(line.substr(kConfiguration.size()));
    // A mass number's brackets are not heard; say what the number is.
    constexpr std::string_view kMassNumber = "relative Atommasse\t[";
    if (line.starts_with(kMassNumber) && line.ends_with(']'))
        return Concat({"relative Atommasse: Massenzahl ",
                       line.substr(kMassNumber.size(), line.size() - kMassNumber.size() - 1),
                       " des langlebigsten Isotops"});
    std::string spoken(line);
    if (spoken.starts_with("; ")) // a lanthanide's or actinide's group line
        spoken.erase(0, 2);
    // "8.Nebengruppe": espeak says "acht Punkt".
    const std::string_view group = spoken.size() > 2 ? std::string_view(spoken).substr(2) : "";
    if (std::isdigit(static_cast<unsigned char>(spoken[0])) && spoken[1] == '.' &&
        (group.starts_with("Hauptgruppe") || group.starts_with("Nebengruppe"))) {
        std::string ordinal = data::Ordinal(spoken[0] - '0', data::Gender::Feminine);
        ordinal[0] = char(std::toupper(static_cast<unsigned char>(ordinal[0])));
        spoken.replace(0, 2, ordinal + " ");
    }
    for (std::size_t tab = spoken.find('\t'); tab != std::string::npos; tab = spoken.find('\t'))
        spoken.replace(tab, 1, ": ");
    // The orbital occupation's columns, four blanks apart, would be heard as one run of numbers.
    for (std::size_t gap = spoken.find("    "); gap != std::string::npos;
         gap = spoken.find("    ", gap))
        spoken.replace(gap, 4, ", ");
    return data::SpokenNumbers(spoken);
}

std::string DetailHeading(int z) {
    return Concat(
        {"  ", std::to_string(z), "  ", data::GermanName(z), " : ", data::ElementSymbol(z)});
}

std::vector<std::string> DetailLines(int z) {
    assert(z >= 1 && z <= data::kElementCount);
    const std::string_view configuration = SectionLine("[EKonfig]", z);
    const std::string_view discovery = SectionLine("[Zeit]", z);
    const std::string_view density = SectionLine("[Dichte]", z);
    const std::string_view melting = SectionLine("[STEmp]", z);
    const std::string_view boiling = SectionLine("[SiTemp]", z);
    const std::string_view english = SectionLine("[engl]", z);
    const std::string_view french = SectionLine("[franz]", z);

    std::vector<std::string> lines{
        Concat({"lateinischer Name\t", data::LatinName(z)}),
        GroupLine(z),
        "relative Atommasse\t" + MassText(z),
        Concat({"Elektronenkonfiguration\t", configuration}),
        ElectronegativityLine(data::kAllredRochow, z),
        ElectronegativityLine(data::kPauling, z),
        DiscoveryLine(discovery),
        DensityLine(density),
        TemperatureLine("Schmelztemperatur\t", melting),
        TemperatureLine("Siedetemperatur\t", boiling),
    };
    if (IsNameShown(english))
        lines.push_back(Concat({"englischer Name\t", english}));
    if (IsNameShown(french))
        lines.push_back(Concat({"französischer Name\t", french}));
    for (std::string& line : OrbitalLines(z))
        lines.push_back(std::move(line));
    return lines;
}

std::vector<std::string> IsotopeLines(const std::vector<data::IsotopeEntry>& isotopes,
                                      std::string_view decimalSeparator) {
    const auto kept = KeptIsotopes(isotopes);
    if (kept.empty())
        return {"Keine stabilen oder extrem langlebigen Isotope"};

    const bool mixture = kept.size() > 1;
    std::vector<std::string> lines{mixture ? "Mischelement" : "Reinelement"};
    for (const data::IsotopeEntry& isotope : kept) {
        std::string line =
            "\tIsotop " + std::to_string(isotope.massNumber) + " : " +
            (isotope.abundance
                 ? platform::FormatGeneral(*isotope.abundance, 15, decimalSeparator) + " %"
                 : std::string(data::kNoValueText));
        if (mixture && isotope.radioactive)
            line += " , aktiv";
        lines.push_back(std::move(line));
    }
    return lines;
}

ElementDetails DescribeElement(int z, std::string_view decimalSeparator) {
    ElementDetails details{DetailHeading(z), DetailLines(z), {}};
    const std::vector<data::IsotopeEntry> isotopes = data::IsotopesOf(data::ElementSymbol(z));
    for (std::string& line : IsotopeLines(isotopes, decimalSeparator))
        details.lines.push_back(std::move(line));
    for (const data::IsotopeEntry& isotope : KeptIsotopes(isotopes))
        details.abundances.push_back(AbundanceOf(isotope));
    return details;
}

} // namespace pse::details
