#include "ions.h"

#include "element_tables.h"
#include "string_tables.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace pse::tools {
namespace {

constexpr std::array<int, 7> kNobleGases{2, 10, 18, 36, 54, 86, 118};
// From element 104 on no element has been made in amounts that show its chemistry.
constexpr int kFirstSuperheavy = 104;

// The shells with `charge` electrons taken from the outermost shells (positive) or added to the
// outermost one (negative).
ShellCounts Charged(const ShellModel& atom, int charge) {
    ShellCounts shells = atom.shells;
    if (atom.occupied == 0)
        return shells;
    if (charge < 0) {
        shells[std::size_t(atom.occupied - 1)] -= charge;
        return shells;
    }
    int left = charge;
    for (int n = atom.occupied; n > 0 && left > 0; --n) {
        int& count = shells[std::size_t(n - 1)];
        const int taken = count < left ? count : left;
        count -= taken;
        left -= taken;
    }
    return shells;
}

// The monatomic anions the rule gives, by the element's stem and "-id": IUPAC's Recommendations
// 2005 (Red Book, IR-5.3.3.2 and Table IX: "chloride", "oxide") in the German form schoolbooks
// use ("Chlorid", "Oxid").
constexpr std::array<std::pair<int, std::string_view>, 16> kAnionNames{{
    {1, "Hydrid"},
    {7, "Nitrid"},
    {8, "Oxid"},
    {9, "Fluorid"},
    {15, "Phosphid"},
    {16, "Sulfid"},
    {17, "Chlorid"},
    {33, "Arsenid"},
    {34, "Selenid"},
    {35, "Bromid"},
    {51, "Antimonid"},
    {52, "Tellurid"},
    {53, "Iodid"},
    {83, "Bismutid"},
    {84, "Polonid"},
    {85, "Astatid"},
}};

std::string SpokenIon(int z, int charge) {
    static constexpr std::array<std::string_view, 4> kTimes{"", "einfach", "zweifach", "dreifach"};
    std::string name = std::string(data::GermanName(z)) + "-Ion";
    if (z == 1 && charge > 0)
        name = "Proton";
    for (const auto& [anion, stem] : kAnionNames)
        if (charge < 0 && anion == z)
            name = std::string(stem) + "-Ion";
    return name + ", " + std::string(kTimes[std::size_t(std::min(std::abs(charge), 3))]) +
           (charge > 0 ? " positiv geladen" : " negativ geladen");
}

Ion MakeIon(const ShellModel& atom, int charge) {
    Ion ion;
    ion.charge = charge;
    ion.formula = std::string(data::ElementSymbol(atom.z)) + ChargeSuperscript(charge);
    ion.spoken = SpokenIon(atom.z, charge);
    ion.shells = Charged(atom, charge);
    const int electrons = atom.z - charge;
    for (const int gas : kNobleGases)
        if (gas == electrons && ShellsOf(gas).shells == ion.shells)
            ion.nobleGas = gas;
    return ion;
}

} // namespace

std::string ChargeSuperscript(int charge) {
    static constexpr std::array<std::string_view, 4> kDigits{"", "", "²", "³"};
    const int size = std::abs(charge);
    if (size == 0 || size > 3)
        return {};
    return std::string(kDigits[std::size_t(size)]) + (charge > 0 ? "⁺" : "⁻");
}

namespace {

IonResult ByRule(int z) {
    const ShellModel atom = ShellsOf(z);
    const int group = data::GroupCode(z);
    IonResult result;
    if (z == 1) {
        result.ions = {MakeIon(atom, 1), MakeIon(atom, -1)};
        result.reason = "Wasserstoff bildet beide Ionen: H⁺ ohne Elektron (das Proton) und H⁻ "
                        "wie Helium.";
        result.spokenReason = "Wasserstoff bildet beide Ionen: das Proton ohne Elektron und das "
                              "Hydrid-Ion wie Helium.";
        return result;
    }
    if (group == 20 || group == 30) {
        result.reason = group == 20 ? "Die Edelgasregel gilt nur für Hauptgruppenelemente, nicht "
                                      "für die Lanthanoide."
                                    : "Die Edelgasregel gilt nur für Hauptgruppenelemente, nicht "
                                      "für die Actinoide.";
        return result;
    }
    if (group > 10) {
        result.reason = "Die Edelgasregel gilt nur für Hauptgruppenelemente, nicht für die "
                        "Nebengruppen: Übergangsmetalle bilden Ionen verschiedener Ladung.";
        return result;
    }
    if (z >= kFirstSuperheavy) {
        result.reason = "Die Edelgasregel wird auf superschwere Elemente nicht angewandt: von "
                        "ihnen entstanden nur einzelne Atome, ihre Ionen sind nicht bekannt.";
        return result;
    }
    if (group == 8) {
        result.reason = "Edelgase haben schon eine volle Außenschale und bilden keine Ionen.";
        return result;
    }
    if (group == 4) {
        result.reason = "Die Kohlenstoffgruppe hat vier Außenelektronen: sie bildet nach der "
                        "Edelgasregel keine Ionen, sondern Elektronenpaarbindungen.";
        return result;
    }
    result.ions = {MakeIon(atom, group <= 3 ? group : group - 8)};
    if (!result.ions.front().nobleGas)
        result.reason = "Das Ion hat keine Edelgaskonfiguration: seine äußere Schale behält 18 "
                        "Elektronen (Pseudoedelgaskonfiguration).";
    return result;
}

// The lines of IonText, shown or spoken.
std::vector<std::string> IonLines(int z, bool spoken) {
    const IonResult result = IonOf(z);
    const std::string& reason = spoken ? result.spokenReason : result.reason;
    if (result.ions.empty())
        return {(spoken ? std::string(data::GermanName(z)) : std::string(data::ElementSymbol(z))) +
                ": " + reason};
    std::vector<std::string> lines;
    for (const Ion& ion : result.ions) {
        const std::string shells = ShellList(ion.shells);
        std::string line = (spoken ? ion.spoken : ion.formula) + ": " +
                           (shells.empty() ? "keine Elektronen" : shells);
        if (ion.nobleGas)
            line += " (wie " + std::string(data::GermanName(*ion.nobleGas)) + ")";
        lines.push_back(line);
    }
    if (!reason.empty())
        lines.push_back(reason);
    return lines;
}

} // namespace

IonResult IonOf(int z) {
    IonResult result = ByRule(z);
    if (result.spokenReason.empty()) // only hydrogen's note writes formulas
        result.spokenReason = result.reason;
    return result;
}

std::string IonText(int z) {
    std::string text;
    for (const std::string& line : IonLines(z, false))
        text += line + "\n";
    return text;
}

std::string SpokenIonText(int z) {
    std::string text;
    for (const std::string& line : IonLines(z, true))
        text += (text.empty() ? "" : "; ") + line;
    return text;
}

} // namespace pse::tools
