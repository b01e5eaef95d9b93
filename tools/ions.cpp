#include "ions.h"

#include "element_tables.h"
#include "string_tables.h"

#include <cstdlib>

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

Ion MakeIon(const ShellModel& atom, int charge) {
    Ion ion;
    ion.charge = charge;
    ion.formula = std::string(data::ElementSymbol(atom.z)) + ChargeSuperscript(charge);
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

IonResult IonOf(int z) {
    const ShellModel atom = ShellsOf(z);
    const int group = data::GroupCode(z);
    IonResult result;
    if (z == 1) {
        result.ions = {MakeIon(atom, 1), MakeIon(atom, -1)};
        result.reason = "Wasserstoff bildet beide Ionen: H⁺ ohne Elektron (das Proton) und H⁻ "
                        "wie Helium.";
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

std::string IonText(int z) {
    const IonResult result = IonOf(z);
    if (result.ions.empty())
        return std::string(data::ElementSymbol(z)) + ": " + result.reason + "\n";
    std::string text;
    for (const Ion& ion : result.ions) {
        const std::string shells = ShellList(ion.shells);
        text += ion.formula + ": " + (shells.empty() ? "keine Elektronen" : shells);
        if (ion.nobleGas)
            text += " (wie " + std::string(data::GermanName(*ion.nobleGas)) + ")";
        text += "\n";
    }
    if (!result.reason.empty())
        text += result.reason + "\n";
    return text;
}

} // namespace pse::tools
