#include "bond_type.h"

#include "element_tables.h"
#include "german_number.h"
#include "numbers.h"
#include "string_tables.h"

#include <array>
#include <cmath>
#include <string_view>

namespace pse::tools {

namespace {

std::string Symbol(int z) {
    return std::string(data::ElementSymbol(z));
}

std::string Name(int z) {
    return std::string(data::GermanName(z));
}

std::string NoValue(int z) {
    return Name(z) + " hat keinen Elektronegativit\u00E4tswert";
}

} // namespace

std::optional<int> Electronegativity(int z) {
    // The "[EN2]" section: Pauling's values as revised by Allred (1961), in hundredths, "-" where
    // there is none. It ends before the last elements, so its lines are read up to the next
    // section's header only.
    static const std::array<std::optional<int>, data::kElementCount> values = [] {
        std::array<std::optional<int>, data::kElementCount> read{};
        const std::optional<data::PropertySection> section = data::SectionLookup("[EN2]");
        for (int element = 1; section && element <= data::kElementCount; ++element) {
            const std::string_view line = section->Line(element);
            if (line.starts_with('['))
                break;
            if (const std::optional<int> value = data::ParseInteger(line); value && *value > 0)
                read[std::size_t(element - 1)] = *value;
        }
        return read;
    }();
    if (z < 1 || z > data::kElementCount)
        return std::nullopt;
    return values[std::size_t(z - 1)];
}

bool IsMetal(int z) {
    const int substanceClass = data::SubstanceClass(z);
    return substanceClass == 0 || substanceClass == 1 || substanceClass == 5 || substanceClass == 6;
}

Bond ClassifyBond(int first, int second, BondThresholds thresholds) {
    Bond bond{first,
              second,
              Electronegativity(first),
              Electronegativity(second),
              std::nullopt,
              BondKind::Unknown,
              thresholds};
    if (bond.firstEn && bond.secondEn)
        bond.delta = std::abs(*bond.firstEn - *bond.secondEn);
    if (IsMetal(first) && IsMetal(second))
        bond.kind = BondKind::Metallic;
    else if (!bond.delta)
        bond.kind = BondKind::Unknown;
    else if (*bond.delta < thresholds.polarFrom)
        bond.kind = BondKind::NonPolar;
    else if (*bond.delta <= thresholds.ionicAbove)
        bond.kind = BondKind::Polar;
    else
        bond.kind = BondKind::Ionic;
    return bond;
}

std::string BondKindName(BondKind kind) {
    switch (kind) {
    case BondKind::NonPolar:
        return "unpolare Elektronenpaarbindung";
    case BondKind::Polar:
        return "polare Elektronenpaarbindung";
    case BondKind::Ionic:
        return "Ionenbindung";
    case BondKind::Metallic:
        return "Metallbindung";
    case BondKind::Unknown:
        break;
    }
    return "keine Angabe";
}

namespace {

// The lines of BondLines, shown with symbols or spoken with names.
std::vector<std::string> Lines(const Bond& bond, bool spoken) {
    const std::string delta = spoken ? "Elektronegativit\u00E4tsdifferenz" : "\u0394EN";
    const std::string pair =
        spoken ? delta + " von " + Name(bond.first) + " und " + Name(bond.second)
               : delta + "(" + Symbol(bond.first) + ", " + Symbol(bond.second) + ")";
    std::string first;
    if (bond.delta) {
        first = pair + " = " + FormatScaled(*bond.delta, 2, 2) + ": " + BondKindName(bond.kind);
    } else {
        const int without = bond.firstEn ? bond.second : bond.first;
        first = pair + ": keine Angabe, " + NoValue(without);
        if (bond.kind == BondKind::Metallic)
            first += "; " + BondKindName(bond.kind);
    }
    if (bond.kind == BondKind::Metallic)
        first += " (zwei Metalle)";
    std::vector<std::string> lines{first};
    for (const auto& [z, en] :
         {std::pair{bond.first, bond.firstEn}, {bond.second, bond.secondEn}}) {
        const std::string value = en ? FormatScaled(*en, 2, 2) : "kein Wert";
        const std::string metal = IsMetal(z) ? "ein Metall" : "";
        if (spoken)
            lines.push_back("Elektronegativit\u00E4t von " + Name(z) + " = " + value +
                            (metal.empty() ? "" : " (" + metal + ")"));
        else
            lines.push_back("EN(" + Symbol(z) + ") = " + value + " (" + Name(z) +
                            (metal.empty() ? "" : ", " + metal) + ")");
    }
    const std::string polar = FormatScaled(bond.thresholds.polarFrom, 2, 1);
    const std::string ionic = FormatScaled(bond.thresholds.ionicAbove, 2, 1);
    lines.push_back("Grenzen: " + delta + " unter " + polar + " unpolare Elektronenpaarbindung, " +
                    polar + " bis " + ionic + " polare Elektronenpaarbindung, \u00FCber " + ionic +
                    " Ionenbindung; zwei Metalle: Metallbindung");
    lines.push_back("Elektronegativit\u00E4ten nach Pauling (revidierte Werte)");
    return lines;
}

} // namespace

std::vector<std::string> BondLines(const Bond& bond) {
    return Lines(bond, false);
}

std::vector<std::string> SpokenBondLines(const Bond& bond) {
    return Lines(bond, true);
}

} // namespace pse::tools
