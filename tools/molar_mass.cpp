#include "molar_mass.h"

#include "atomic_masses.h"
#include "element_tables.h"
#include "german_number.h"
#include "numbers.h"
#include "string_tables.h"

#include <array>
#include <charconv>

namespace pse::tools {

namespace {

const data::AtomicMass& MassOf(int z) {
    return data::kAtomicMasses[std::size_t(z - 1)];
}

// Decimal places of an atomic mass as printed: 3 for "1.008", 0 for "97".
int PlacesOf(std::string_view text) {
    const std::size_t point = text.find('.');
    return point == std::string_view::npos ? 0 : int(text.size() - point - 1);
}

// The user's mass as typed back, in German decimal notation without an exponent: the shortest
// digits that read back as the same number ("999999999999", "0,000001").
std::string Grams(double grams) {
    std::array<char, 400> buffer{}; // every double fits: the longest, the smallest, takes 326
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), grams,
                                            std::chars_format::fixed);
    return data::DecimalComma(
        std::string_view(buffer.data(), error == std::errc() ? end : buffer.data()));
}

// A mass number is known to the whole g/mol and no finer: M is shown so.
int PlacesOfM(const MolarMass& mass) {
    return mass.massNumber ? 0 : 2;
}

// The formula typed without its state symbol, which the result names on a line of its own.
std::string_view WithoutState(std::string_view utf8, const std::optional<Formula>& formula) {
    if (formula && formula->state)
        return utf8.substr(0, formula->state->position.byteOffset);
    return utf8;
}

// "Tc", "Tc und Pm", "Tc, Pm und Po".
std::string MassNumberSymbols(const MolarMass& mass) {
    std::vector<std::string_view> symbols;
    for (const ElementShare& share : mass.shares)
        if (share.massNumber)
            symbols.push_back(data::ElementSymbol(share.z));
    std::string text;
    for (std::size_t k = 0; k < symbols.size(); ++k) {
        if (k > 0)
            text += k + 1 == symbols.size() ? " und " : ", ";
        text += symbols[k];
    }
    return text;
}

// "M(H2O) = 18,02 g/mol" with the formula named as given.
std::string NamedMolarMassLine(std::string_view name, const MolarMass& mass) {
    return "M(" + std::string(name) + ") = " + FormatScaled(mass.mass, 5, PlacesOfM(mass)) +
           " g/mol";
}

} // namespace

MolarMass MolarMassOf(const Formula& formula) {
    MolarMass result;
    result.charge = formula.charge;
    for (const ElementCount& element : formula.elements) {
        const data::AtomicMass& atomic = MassOf(element.z);
        // count <= kMaxAtoms (1e9) and a mass below 3e7 units: the product and the sum over 118
        // elements stay below 4e18, within 64 bits.
        const std::int64_t mass = std::int64_t(element.count) * atomic.hundredThousandths;
        result.shares.push_back({element.z, element.count, mass, 0.0, atomic.massNumber});
        result.mass += mass;
        result.massNumber = result.massNumber || atomic.massNumber;
    }
    for (ElementShare& share : result.shares)
        share.fraction = result.mass > 0 ? double(share.mass) / double(result.mass) : 0.0;
    return result;
}

MolarMassCalculation CalculateMolarMass(std::string_view utf8) {
    FormulaReading reading = ReadFormula(utf8);
    if (!reading.formula) {
        // "2 ist ein Koeffizient: M(H2O) = 18,02 g/mol", the molar mass meant.
        if (reading.error && reading.error->withoutCoefficient) {
            const std::string& rest = *reading.error->withoutCoefficient;
            const FormulaReading meant = ReadFormula(rest);
            const std::size_t colon = reading.error->message.find(": ");
            if (meant.formula && colon != std::string::npos)
                reading.error->message =
                    reading.error->message.substr(0, colon + 2) +
                    MolarMassLine(WithoutState(rest, meant.formula), MolarMassOf(*meant.formula));
        }
        return {std::nullopt, std::nullopt, std::move(reading.error)};
    }
    MolarMass mass = MolarMassOf(*reading.formula);
    return {std::move(reading.formula), std::move(mass), std::nullopt};
}

std::string MolarMassLine(std::string_view utf8, const MolarMass& mass) {
    return NamedMolarMassLine(ShownFormula(utf8), mass);
}

std::string AmountLine(const MolarMass& mass, double grams) {
    // With a mass number M is known to about 1 g/mol in a hundred: three figures.
    return "n = m / M = " + Grams(grams) + " g / " + FormatScaled(mass.mass, 5, PlacesOfM(mass)) +
           " g/mol = " + FormatSignificant(grams / mass.GramsPerMole(), mass.massNumber ? 3 : 4) +
           " mol";
}

std::vector<std::string> MolarMassLines(std::string_view utf8, const MolarMassCalculation& result,
                                        std::optional<double> grams, Notation notation) {
    if (!result.mass)
        return {result.error ? ErrorLine(utf8, *result.error) : std::string()};
    const MolarMass& mass = *result.mass;
    std::vector<std::string> lines{notation == Notation::Written && result.formula
                                       ? NamedMolarMassLine(result.formula->written, mass)
                                       : MolarMassLine(WithoutState(utf8, result.formula), mass)};
    for (const ElementShare& share : mass.shares) {
        const data::AtomicMass& atomic = MassOf(share.z);
        const int places = PlacesOf(atomic.text);
        const std::string star = share.massNumber ? "*" : "";
        lines.push_back(std::string(data::GermanName(share.z)) + " (" +
                        std::string(data::ElementSymbol(share.z)) + ")\t" +
                        std::to_string(share.count) + " \u00D7 " +
                        FormatScaled(atomic.hundredThousandths, 5, places) + star +
                        " g/mol = " + FormatScaled(share.mass, 5, places) + star + " g/mol\t" +
                        FormatDecimal(share.fraction * 100.0, 2) + " %");
    }
    if (mass.massNumber)
        lines.push_back("* enth\u00E4lt " + MassNumberSymbols(mass) +
                        ": Massenzahl des langlebigsten Isotops statt Atommasse, M daher auf "
                        "ganze g/mol");
    if (mass.charge != 0)
        lines.push_back("Ladung " + std::to_string(mass.charge < 0 ? -mass.charge : mass.charge) +
                        (mass.charge < 0 ? "-" : "+") +
                        ": die Masse der Elektronen (0,00055 g/mol je Ladung) ist nicht "
                        "ber\u00FCcksichtigt");
    if (result.formula && result.formula->state)
        lines.push_back(result.formula->state->symbol + ": " + result.formula->state->meaning);
    if (result.formula)
        for (const FormulaHint& hint : result.formula->hints)
            lines.push_back("Hinweis: " + hint.message);
    if (grams)
        lines.push_back(AmountLine(mass, *grams));
    lines.push_back("Atommassen: Standardatomgewichte der IUPAC (CIAAW 2021), gek\u00FCrzt wie in "
                    "Schultabellen");
    return lines;
}

} // namespace pse::tools
