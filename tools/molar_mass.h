#pragma once

// The molar mass of a formula from the built-in atomic masses (data/atomic_masses.h), its
// elements' shares, the amount of substance for a mass, and the result as text.
//
// Charges change nothing: the mass of the electrons an ion has lost or gained (0,00055 g/mol per
// charge) is neither subtracted nor added, as tables of molar masses do; the text says so.

#include "formula.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pse::tools {

struct ElementShare {
    int z = 0;
    std::uint64_t count = 0;
    std::int64_t mass = 0;   // count x atomic mass, in 0.00001 g/mol, exact
    double fraction = 0;     // of the molar mass, 0..1
    bool massNumber = false; // the atomic mass is the mass number of the longest-lived isotope
};

struct MolarMass {
    std::int64_t mass = 0;            // in 0.00001 g/mol, the exact sum of the shares
    std::vector<ElementShare> shares; // in the order of the formula's elements
    int charge = 0;
    bool massNumber = false; // some share's atomic mass is a mass number
    double GramsPerMole() const { return double(mass) / 100000.0; }
};

MolarMass MolarMassOf(const Formula& formula);

// A formula read and weighed: `mass` and `formula` set together, or `error` alone.
struct MolarMassCalculation {
    std::optional<Formula> formula;
    std::optional<MolarMass> mass;
    std::optional<FormulaError> error;
};
MolarMassCalculation CalculateMolarMass(std::string_view utf8);

// "M(H2O) = 18,02 g/mol": the formula as ShownFormula names it (blanks as plain spaces, none
// around it), and M rounded to 0,01 g/mol with a decimal comma; to the whole g/mol where an
// element's mass is a mass number ("M(TcO4-) = 161 g/mol").
std::string MolarMassLine(std::string_view utf8, const MolarMass& mass);

// "n = m / M = 10 g / 18,02 g/mol = 0,5551 mol": the mass as typed (the shortest decimal that
// reads back as `grams`, never with an exponent), n to four significant figures (three with a mass
// number), computed from the unrounded M.
std::string AmountLine(const MolarMass& mass, double grams);

// The whole result, one text per line: the molar-mass line, a line per element ("Wasserstoff
// (H)\t2 × 1,008 g/mol = 2,016 g/mol\t11,19 %"), a note on mass numbers, the charge, the state
// symbol ("(aq): gelöst in Wasser") and the hints, the amount when `grams` is given, and the
// source of the masses. A refused formula ("2H2O") is one line, the error. The molar-mass line
// names the formula in `notation`: Plain as MolarMassLine does ("M(CuSO4*5H2O) = 249,68 g/mol"),
// Written as WrittenFormula writes it ("M(CuSO₄ · 5 H₂O) = 249,68 g/mol"); the other lines are
// the same in both. Errors and hints quote the input as typed, since they say what to type.
std::vector<std::string> MolarMassLines(std::string_view utf8, const MolarMassCalculation& result,
                                        std::optional<double> grams = std::nullopt,
                                        Notation notation = Notation::Plain);

} // namespace pse::tools
