#pragma once

// The bond type of two elements, by one of two rules. The schoolbook rule decides by the kind of
// the elements first and grades only the bond of two non-metals by the difference of their
// Pauling electronegativities (ΔEN); the ΔEN rule decides by ΔEN alone, with thresholds either
// schoolbook convention draws. Pauling's values as schoolbooks print them (H 2,20, C 2,55,
// Cl 3,16).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pse::tools {

// Where schoolbooks draw the lines, in hundredths: ΔEN below `polarFrom` is a non-polar covalent
// bond, from `polarFrom` up to `ionicAbove` a polar one, above `ionicAbove` an ionic bond (by the
// ΔEN rule) or a strongly polar covalent bond (by the schoolbook rule).
struct BondThresholds {
    int polarFrom = 40;
    int ionicAbove = 170;
};
inline constexpr BondThresholds kThresholds04{40, 170}; // the default
inline constexpr BondThresholds kThresholds05{50, 180};

enum class BondRule {
    Schoolbook, // the kind of the elements first, ΔEN for the polarity; the default
    DeltaEn,    // ΔEN alone, two metals excepted
};

enum class BondKind {
    NonPolar,      // "unpolare Elektronenpaarbindung"
    Polar,         // "polare Elektronenpaarbindung"
    StronglyPolar, // "stark polare Elektronenpaarbindung", two non-metals above `ionicAbove`
    Covalent,      // "Elektronenpaarbindung" of two non-metals, one without an electronegativity
    Ionic,         // "Ionenbindung"
    Metallic,      // "Metallbindung", both elements metals
    None,          // "keine Bindung": a noble gas
    Unknown,       // ΔEN has to decide and an element has no electronegativity
};

// How the schoolbook rule counts an element.
enum class ElementKind { Metal, Semimetal, NonMetal, NobleGas };

// Element z's Pauling electronegativity in hundredths; no value where the table has none.
std::optional<int> Electronegativity(int z);

// Element z's kind for the schoolbook rule: metals, noble gases and semimetals as data/
// element_tables.h counts them (IsMetal, IsNobleGas, IsSemimetal: B, Si, Ge, As, Sb and Te), every
// other element (hydrogen and the halogens with it) a non-metal.
ElementKind KindOf(int z);

struct Bond {
    int first = 0;
    int second = 0;
    std::optional<int> firstEn; // hundredths
    std::optional<int> secondEn;
    std::optional<int> delta; // |difference| in hundredths, where both have a value
    BondKind kind = BondKind::Unknown;
    // What the other rule says, to tell where the two disagree.
    BondKind otherKind = BondKind::Unknown;
    BondRule rule = BondRule::Schoolbook;
    BondThresholds thresholds;
};

// The bond between elements `first` and `second` (1..118; the same twice is a bond too).
Bond ClassifyBond(int first, int second, BondRule rule = BondRule::Schoolbook,
                  BondThresholds thresholds = kThresholds04);

// "Ionenbindung" and the like.
std::string BondKindName(BondKind kind);

// The result as the window shows it, one text per line: the pair and its type, ΔEN "nach
// Pauling", each element's value and kind, why the rule decides so, a sentence where the other
// rule says otherwise, the rule with its thresholds and the limits of ΔEN, and the scale.
std::vector<std::string> BondLines(const Bond& bond);

// BondLines as a screen reader says them, which reads "ΔEN" as Greek and English and two-letter
// symbols as words: "Natrium und Chlor: Ionenbindung (Metall und Nichtmetall)".
std::vector<std::string> SpokenBondLines(const Bond& bond);

// The element whose symbol `typed` is when case is ignored ("fe", "FE" for Fe), for a hint where
// the exact symbol is not found; no value where none matches.
std::optional<int> ElementIgnoringCase(std::string_view typed);

} // namespace pse::tools
