#pragma once

// Chemical formulas as pupils type them, read into the elements they count.
//
// Accepted: element symbols in strict case ("Co" is cobalt, "CO" carbon and oxygen); counts after
// a symbol or bracket in ASCII or subscript digits ("H2O", "H₂O"); round and square brackets,
// nested ("Ca(OH)2", "K4[Fe(CN)6]"); parts joined by "·", "*" or "." with a leading count
// ("CuSO4·5H2O", "2CaSO4·H2O"); and a charge at the end ("NH4+", "SO4^2-", "SO4 2-",
// "[Fe(CN)6]4-", "SO₄²⁻"). Digits before a final sign after a symbol or round bracket are a count
// ("NH4+" is NH4 with charge 1+); after a square bracket they are the charge. Where that reads
// two ways ("Fe3+", "SO42-") the formula is refused with a message saying how to write it.
// A state symbol may close the formula: "(s)", "(l)", "(g)" or "(aq)", after the charge and
// blanks ("Na+(aq)", "CO2 (g)"); it changes nothing in the counts.
//
// Typed as pupils often mistype, and refused with what was meant, where no valid formula reads
// that way: a digit 0 where a count cannot begin ("C02", "Mg0", "Ca(0H)2"), a capital i after a
// letter that is no symbol alone ("AICl3"), a lone carbon with too few partners to bond with
// ("HCI", "NaCI": I for l), a coefficient before the only part ("2H2O"), an equation
// ("NaCl+H2O", "=", "→"). Read but with a hint, because a valid formula reads the same: a 0
// inside a count when the formula then has no oxygen and, with carbon, more hydrogen than a
// hydrocarbon holds ("H20", "Fe203", "CH30H"), and a "CI" that may mean "Cl" ("CCI4", "CaCI2").
// Blanks (a space, a tab, a no-break or thin space: any of Unicode's space characters) may stand
// around the whole, around a part's joint, after a leading count and before the charge. Input is
// UTF-8 of at most kMaxFormulaBytes bytes.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pse::tools {

inline constexpr std::size_t kMaxFormulaBytes = 1000;
inline constexpr std::uint64_t kMaxCount = 100000;     // the largest count written
inline constexpr std::uint64_t kMaxAtoms = 1000000000; // the most atoms of one element
inline constexpr int kMaxDepth = 32;                   // brackets inside brackets
inline constexpr int kMaxCharge = 99;

// A place in the input: both offsets count from 0 at its first byte.
struct FormulaPosition {
    std::size_t byteOffset = 0;
    std::size_t charOffset = 0; // in Unicode code points
};

// Why a formula is refused: a German message ("meinten Sie NaCl?", "Klammer „(“ wird nicht
// geschlossen") and the place it points at. The message is one line: what it repeats of the input
// is shown as Escaped (quoted.h) shows it, while the place counts the input as it is.
struct FormulaError {
    std::string message;
    FormulaPosition position;
    // The formula after a coefficient typed before it ("H2O" in "2H2O"), set when that is the
    // fault, so that the molar mass meant can be named.
    std::optional<std::string> withoutCoefficient;
};

// A note on a formula that reads, but perhaps not as meant ("Co ist Cobalt, CO ist
// Kohlenstoffmonoxid").
struct FormulaHint {
    std::string message;
    FormulaPosition position;
};

struct ElementCount {
    int z = 0;
    std::uint64_t count = 0; // 1..kMaxAtoms
};

// "(aq)" after a formula, and what it says.
struct StateSymbol {
    std::string symbol;  // "(s)", "(l)", "(g)" or "(aq)"
    std::string meaning; // "fest", "flüssig", "gasförmig", "gelöst in Wasser"
    FormulaPosition position;
};

struct Formula {
    std::vector<ElementCount> elements; // in the order of their first symbol in the text
    int charge = 0;                     // -kMaxCharge..kMaxCharge
    std::optional<StateSymbol> state;
    std::vector<FormulaHint> hints;
    // As chemists write it (WrittenFormula), without the state symbol: "CuSO₄ · 5 H₂O", "SO₄²⁻".
    std::string written;
    // As a screen reader says it (SpokenFormula), without the state symbol: "H 2 S O 4".
    std::string spoken;
};

// Exactly one of the two is set.
struct FormulaReading {
    std::optional<Formula> formula;
    std::optional<FormulaError> error;
};

FormulaReading ReadFormula(std::string_view utf8);

// The element with this symbol in exact case, 1..118; no value for anything else.
std::optional<int> ElementBySymbol(std::string_view symbol);

// "NaCL: meinten Sie NaCl? (Zeichen 4)": the input (escaped, as the message), the message and the
// 1-based character.
std::string ErrorLine(std::string_view utf8, const FormulaError& error);

// The formula as a result names it: each blank a plain space, as the reader takes it, and none
// around it; anything else as typed, or escaped where it would break the line.
std::string ShownFormula(std::string_view utf8);

// How a result names a formula: as typed and shown by ShownFormula ("H2SO4", "SO4 2-"), which
// scripts reading the export tool's text rely on, or as chemists write it ("H₂SO₄", "SO₄²⁻").
enum class Notation { Plain, Written };

// A charge as written after a formula (IUPAC Red Book 2005, IR-2.8.1 b and IR-4.3): the number,
// left out for 1, then the sign, both superscript: "⁺", "²⁻", "¹²⁺"; empty for 0.
std::string ChargeSuperscript(int charge);

// The formula typed, read as ReadFormula reads it, written as chemists write it (IUPAC Red Book
// 2005, IR-2.8.1, IR-4.2.4, IR-4.3): counts as subscripts and a count of 1 left out ("H₂SO₄",
// "K₄[Fe(CN)₆]"); the charge after the whole as ChargeSuperscript writes it ("SO₄²⁻",
// "[Fe(CN)₆]⁴⁻", "Na⁺"); the parts of a hydrate joined by a centre dot, each after its count on
// the line, with blanks around the dot and after the count as German schoolbooks set it
// ("CuSO₄ · 5 H₂O"); a state symbol right after ("NaCl(aq)"). Symbols and brackets stay as typed.
// A formula the reader refuses comes back as ShownFormula shows it.
std::string WrittenFormula(std::string_view typed);

// The formula typed, read as ReadFormula reads it, in words a speech engine says right rather
// than in sub- and superscripts it stumbles on: each symbol's letters apart, as formulas are
// spelled aloud in German classrooms, each count as a number ("H 2 S O 4", "C u S O 4 mal 5 H 2
// O"), brackets as "Klammer auf" and "eckige Klammer zu", the charge as the ions are said
// ("S O 4, zweifach negativ geladen") and the state symbol's meaning ("N a C l, gelöst in
// Wasser"). A letter keeps its case, which a screen reader can tell ("C o" is cobalt, "C O"
// carbon and oxygen). A formula the reader refuses comes back as ShownFormula shows it.
std::string SpokenFormula(std::string_view typed);

} // namespace pse::tools
