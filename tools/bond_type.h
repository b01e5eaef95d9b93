#pragma once

// The bond type of two elements from the difference of their Pauling electronegativities (ΔEN),
// as schoolbooks print them (H 2,20, C 2,55, Cl 3,16).

#include <optional>
#include <string>
#include <vector>

namespace pse::tools {

// Where schoolbooks draw the lines, in hundredths: ΔEN below `polarFrom` is a non-polar covalent
// bond, from `polarFrom` up to `ionicAbove` a polar one, above `ionicAbove` an ionic bond.
struct BondThresholds {
    int polarFrom = 40;
    int ionicAbove = 170;
};
inline constexpr BondThresholds kThresholds04{40, 170}; // the default
inline constexpr BondThresholds kThresholds05{50, 180};

enum class BondKind {
    NonPolar, // "unpolare Elektronenpaarbindung"
    Polar,    // "polare Elektronenpaarbindung"
    Ionic,    // "Ionenbindung"
    Metallic, // both elements are metals, whatever ΔEN is
    Unknown,  // an element without an electronegativity, not both metals
};

// Element z's Pauling electronegativity in hundredths; no value where the table has none.
std::optional<int> Electronegativity(int z);

// Whether element z is a metal by its "Metalle, Nichtmetalle" class (light and heavy metals,
// lanthanides, actinides).
bool IsMetal(int z);

struct Bond {
    int first = 0;
    int second = 0;
    std::optional<int> firstEn; // hundredths
    std::optional<int> secondEn;
    std::optional<int> delta; // |difference| in hundredths, where both have a value
    BondKind kind = BondKind::Unknown;
    BondThresholds thresholds;
};

// The bond between elements `first` and `second` (1..118; the same twice is a bond too).
Bond ClassifyBond(int first, int second, BondThresholds thresholds = kThresholds04);

// "Ionenbindung" and the like.
std::string BondKindName(BondKind kind);

// The result as the window shows it, one text per line. The first names ΔEN and the type:
// "ΔEN(Na, Cl) = 2,23: Ionenbindung", or "ΔEN(Na, Ne): keine Angabe, Neon hat keinen
// Elektronegativitätswert"; then each element's value, and the thresholds used.
std::vector<std::string> BondLines(const Bond& bond);

// BondLines as a screen reader says them, which reads "ΔEN" as Greek and English and two-letter
// symbols as words: "Elektronegativitätsdifferenz von Natrium und Chlor = 2,23: Ionenbindung",
// "Elektronegativität von Natrium = 0,93 (ein Metall)".
std::vector<std::string> SpokenBondLines(const Bond& bond);

} // namespace pse::tools
