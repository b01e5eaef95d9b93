#include "ions.h"

#include "element_tables.h"
#include "orbitals.h"
#include "string_tables.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

namespace pse::tools {
namespace {

// From element 104 on no element has been made in amounts that show its chemistry.
constexpr int kFirstSuperheavy = 104;

// The charges of an element's common simple ions, in the order written, 0 for none. Metals form
// cations only. The charges are those of the element's monatomic ions in its salts and aqueous
// solutions as N. N. Greenwood and A. Earnshaw, Chemistry of the Elements (2nd ed., 1997), give
// them in the chapter on each group; states found only in oxo-anions or covalent compounds
// (MnO4-, CrO4 2-, UO2 2+, TiCl4) are left out, as school ion tables leave them out, and so are
// elements that form no simple ion at all (Nb, Mo, Tc, Ta, W, Re, Os; the semimetals but
// antimony). Ti4+, Zr4+ and Hf4+ are the ions of the ionic model of their oxides. Hydrogen's two
// ions are written apart.
struct CommonIons {
    int z;
    std::array<int, 2> charges;
};
constexpr std::array<CommonIons, 83> kCommonIons{{
    {3, {1, 0}},   {4, {2, 0}},   {7, {-3, 0}},  {8, {-2, 0}},  {9, {-1, 0}},  {11, {1, 0}},
    {12, {2, 0}},  {13, {3, 0}},  {15, {-3, 0}}, {16, {-2, 0}}, {17, {-1, 0}}, {19, {1, 0}},
    {20, {2, 0}},  {21, {3, 0}},  {22, {3, 4}},  {23, {2, 3}},  {24, {2, 3}},  {25, {2, 0}},
    {26, {2, 3}},  {27, {2, 3}},  {28, {2, 0}},  {29, {1, 2}},  {30, {2, 0}},  {31, {3, 0}},
    {34, {-2, 0}}, {35, {-1, 0}}, {37, {1, 0}},  {38, {2, 0}},  {39, {3, 0}},  {40, {4, 0}},
    {44, {3, 0}},  {45, {3, 0}},  {46, {2, 0}},  {47, {1, 0}},  {48, {2, 0}},  {49, {3, 0}},
    {50, {2, 4}},  {51, {3, 0}},  {53, {-1, 0}}, {55, {1, 0}},  {56, {2, 0}},  {57, {3, 0}},
    {58, {3, 4}},  {59, {3, 0}},  {60, {3, 0}},  {61, {3, 0}},  {62, {3, 0}},  {63, {2, 3}},
    {64, {3, 0}},  {65, {3, 0}},  {66, {3, 0}},  {67, {3, 0}},  {68, {3, 0}},  {69, {3, 0}},
    {70, {3, 0}},  {71, {3, 0}},  {72, {4, 0}},  {77, {3, 0}},  {78, {2, 4}},  {79, {1, 3}},
    {80, {2, 0}},  {81, {1, 3}},  {82, {2, 0}},  {83, {3, 0}},  {84, {2, 4}},  {85, {-1, 0}},
    {87, {1, 0}},  {88, {2, 0}},  {89, {3, 0}},  {90, {4, 0}},  {91, {4, 0}},  {92, {3, 4}},
    {93, {3, 4}},  {94, {3, 4}},  {95, {3, 0}},  {96, {3, 0}},  {97, {3, 4}},  {98, {3, 0}},
    {99, {3, 0}},  {100, {3, 0}}, {101, {2, 3}}, {102, {2, 3}}, {103, {3, 0}},
}};

// The orbitals (1s 2s 2p 3s 3p 3d 4s 4p 4d 4f 5s 5p 5d 5f 6s 6p 6d 7s 7p, data::kOrbitals) in
// the order a cation loses their electrons: the outermost shell's p and s electrons first, then
// the d electrons of the shell below and the f electrons of the one below that (Fe2+ 3d6,
// Eu3+ 4f6, Sn2+ keeps 5s2).
constexpr std::array<int, data::kOrbitalCount> kRemovalOrder{18, 17, 16, 13, 15, 14, 12, 9, 11, 10,
                                                             8,  7,  6,  5,  4,  3,  2,  1, 0};

// The shells of element z with `charge` electrons taken away (positive) or added to the
// outermost shell's p orbital, hydrogen's s (negative).
ShellCounts Charged(const ShellModel& atom, int charge) {
    data::Occupation orbitals = data::OccupationOf(atom.z);
    if (charge > 0) {
        int left = charge;
        for (const int orbital : kRemovalOrder) {
            const int taken = std::min(left, orbitals[std::size_t(orbital)]);
            orbitals[std::size_t(orbital)] -= taken;
            left -= taken;
        }
    } else if (charge < 0 && atom.occupied > 0) {
        std::size_t target = 0; // hydrogen's 1s
        for (std::size_t i = 0; i < orbitals.size(); ++i)
            if (data::kOrbitals[i].shell == atom.occupied && data::kOrbitals[i].kind == 'p')
                target = i;
        orbitals[target] -= charge;
    }
    return data::ShellsOfOccupation(orbitals);
}

// The monatomic anions, by the element's stem and "-id": IUPAC's Recommendations 2005 (Red Book,
// IR-5.3.3.2 and Table IX: "chloride", "oxide") in the German form schoolbooks use ("Chlorid",
// "Oxid").
constexpr std::array<std::pair<int, std::string_view>, 11> kAnionNames{{
    {1, "Hydrid"},
    {7, "Nitrid"},
    {8, "Oxid"},
    {9, "Fluorid"},
    {15, "Phosphid"},
    {16, "Sulfid"},
    {17, "Chlorid"},
    {34, "Selenid"},
    {35, "Bromid"},
    {53, "Iodid"},
    {85, "Astatid"},
}};

constexpr std::array<std::string_view, 5> kRoman{"", "I", "II", "III", "IV"};

std::string SpokenIon(int z, int charge) {
    static constexpr std::array<std::string_view, 5> kTimes{"", "einfach", "zweifach", "dreifach",
                                                            "vierfach"};
    std::string name = std::string(data::GermanName(z)) + "-Ion";
    if (z == 1 && charge > 0)
        name = "Proton";
    for (const auto& [anion, stem] : kAnionNames)
        if (charge < 0 && anion == z)
            name = std::string(stem) + "-Ion";
    return name + ", " + std::string(kTimes[std::size_t(std::min(std::abs(charge), 4))]) +
           (charge > 0 ? " positiv geladen" : " negativ geladen");
}

// Whether the shells hold 18 electrons in the outermost one (Zn2+, Ag+, Sn4+).
bool EighteenOutside(const ShellCounts& shells) {
    for (int n = kShellCount; n > 0; --n)
        if (shells[std::size_t(n - 1)] > 0)
            return n > 2 && shells[std::size_t(n - 1)] == 18;
    return false;
}

Ion MakeIon(const ShellModel& atom, int charge, bool stockName) {
    Ion ion;
    ion.charge = charge;
    ion.formula = std::string(data::ElementSymbol(atom.z)) + ChargeSuperscript(charge);
    if (stockName && charge > 0 && charge < int(kRoman.size()))
        ion.stockName = std::string(data::GermanName(atom.z)) + "(" +
                        std::string(kRoman[std::size_t(charge)]) + ")-Ion";
    ion.spoken = SpokenIon(atom.z, charge);
    ion.shells = Charged(atom, charge);
    const int electrons = atom.z - charge; // a noble gas's atomic number where it is like one
    if (electrons >= 1 && electrons <= data::kElementCount && data::IsNobleGas(electrons) &&
        ShellsOf(electrons).shells == ion.shells)
        ion.nobleGas = electrons;
    return ion;
}

// Why an element without a common ion has none.
std::string WhyNoIon(int z) {
    const std::string name(data::GermanName(z));
    if (z >= kFirstSuperheavy)
        return "Die Edelgasregel wird auf superschwere Elemente nicht angewandt: von ihnen "
               "entstanden nur einzelne Atome, ihre Ionen sind nicht bekannt.";
    if (data::IsNobleGas(z))
        return "Edelgase haben schon eine volle Außenschale und bilden keine Ionen.";
    if (z == 6)
        return "Kohlenstoff hat vier Außenelektronen: er bildet nach der Edelgasregel keine "
               "Ionen, sondern Elektronenpaarbindungen.";
    if (data::IsSemimetal(z))
        return name + " ist ein Halbmetall: es bildet keine einfachen Ionen, seine Verbindungen "
                      "haben Elektronenpaarbindungen.";
    return name + " bildet keine einfachen Ionen: in seinen Verbindungen ist es über "
                  "Elektronenpaarbindungen gebunden oder steckt in zusammengesetzten Ionen wie "
                  "Oxoanionen.";
}

// The note under an element's ions: where the noble-gas rule applies and where not.
std::string IonNote(int z, const std::vector<Ion>& ions) {
    if (data::IsLanthanide(z))
        return "Die Edelgasregel gilt nur für Hauptgruppenelemente: die Lanthanoide geben die "
               "zwei äußeren s-Elektronen und ein d- oder f-Elektron ab und bilden vor allem "
               "dreifach positiv geladene Ionen.";
    if (data::IsActinide(z))
        return "Die Edelgasregel gilt nur für Hauptgruppenelemente: die Actinoide bilden Ionen "
               "verschiedener Ladung.";
    bool noble = true;
    bool eighteen = false;
    bool other = false;
    for (const Ion& ion : ions) {
        noble = noble && ion.nobleGas;
        if (!ion.nobleGas)
            (EighteenOutside(ion.shells) ? eighteen : other) = true;
    }
    const std::string pseudo = " Ein Ion mit 18 Elektronen in der äußeren Schale ist ähnlich "
                               "stabil (Pseudoedelgaskonfiguration).";
    if (data::IsSubgroup(z)) {
        std::string note = "Die Edelgasregel gilt nur für Hauptgruppenelemente: Übergangsmetalle "
                           "geben erst die äußeren s-Elektronen ab, dann d-Elektronen, und bilden "
                           "oft Ionen verschiedener Ladung.";
        if (noble)
            note += " Gibt es alle s- und d-Elektronen ab, hat sein Ion die Schalen eines "
                    "Edelgases.";
        else if (eighteen)
            note += pseudo;
        return note;
    }
    if (!other)
        return eighteen ? "Das Ion hat keine Edelgaskonfiguration: seine äußere Schale behält 18 "
                          "Elektronen (Pseudoedelgaskonfiguration)."
                        : "";
    std::string note = "Über die Edelgasregel hinaus: schwere Hauptgruppenmetalle geben oft nur "
                       "ihre p-Elektronen ab, das s-Elektronenpaar der Außenschale bleibt "
                       "(inertes Elektronenpaar).";
    if (eighteen)
        note += " Das höher geladene Ion behält 18 Elektronen in der äußeren Schale "
                "(Pseudoedelgaskonfiguration).";
    return note;
}

IonResult ByTable(int z) {
    const ShellModel atom = ShellsOf(z);
    IonResult result;
    if (z == 1) {
        result.ions = {MakeIon(atom, 1, false), MakeIon(atom, -1, false)};
        result.reason = "Wasserstoff bildet beide Ionen: H⁺ ohne Elektron (das Proton) und H⁻ "
                        "wie Helium.";
        result.spokenReason = "Wasserstoff bildet beide Ionen: das Proton ohne Elektron und das "
                              "Hydrid-Ion wie Helium.";
        return result;
    }
    const auto row = std::ranges::find(kCommonIons, z, &CommonIons::z);
    if (row == kCommonIons.end()) {
        result.reason = WhyNoIon(z);
        return result;
    }
    const bool several = row->charges[1] != 0;
    for (const int charge : row->charges)
        if (charge != 0)
            result.ions.push_back(MakeIon(atom, charge, several));
    result.reason = IonNote(z, result.ions);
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
        std::string line = spoken ? ion.spoken : ion.formula;
        if (!spoken && !ion.stockName.empty())
            line += " (" + ion.stockName + ")";
        line += ": " + (shells.empty() ? std::string("keine Elektronen") : shells);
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
    IonResult result = ByTable(z);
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
