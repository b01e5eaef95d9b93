// The formula reader on any bytes: it never crashes, answers with exactly one of a result and an
// error, points an error at a character boundary within the input, and a formula it reads weighs
// more than nothing, with counts within their bounds and shares that add up to the whole and to
// 100 %, whose hints and state symbol point into the input, and whose written form, where it
// reads, reads as the same formula. Any breach aborts.
#include "formula.h"
#include "molar_mass.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace pse::tools;

void Check(bool ok, const char* what, std::string_view input) {
    if (ok)
        return;
    std::fprintf(stderr, "%s for \"%.*s\"\n", what, int(input.size()), input.data());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const MolarMassCalculation result = CalculateMolarMass(text);
    Check(result.error.has_value() != result.mass.has_value(), "not one of result and error", text);
    Check(result.formula.has_value() == result.mass.has_value(), "mass without formula", text);
    if (result.error) {
        const FormulaPosition at = result.error->position;
        Check(!result.error->message.empty(), "empty message", text);
        Check(at.byteOffset <= size && at.charOffset <= at.byteOffset, "position outside", text);
        // Only the UTF-8 error may point at a stray continuation byte: the first one not read.
        Check(at.byteOffset == size || at.byteOffset >= kMaxFormulaBytes ||
                  result.error->message == "kein g\u00FCltiges UTF-8" ||
                  (static_cast<unsigned char>(text[at.byteOffset]) & 0xC0) != 0x80,
              "position inside a character", text);
        return 0;
    }
    const MolarMass& mass = *result.mass;
    Check(mass.mass > 0 && !mass.shares.empty(), "no mass", text);
    Check(std::abs(mass.charge) <= kMaxCharge, "charge out of bounds", text);
    std::int64_t sum = 0;
    double fractions = 0;
    for (const ElementShare& share : mass.shares) {
        Check(share.count >= 1 && share.count <= kMaxAtoms, "count out of bounds", text);
        Check(share.mass > 0 && share.fraction > 0 && share.fraction <= 1, "bad share", text);
        sum += share.mass;
        fractions += share.fraction;
    }
    Check(sum == mass.mass, "shares do not add up to the mass", text);
    Check(std::abs(fractions - 1.0) < 1e-9, "fractions do not add up to 100 %", text);
    // A hint points at a character of the input; a state symbol stands there as named.
    for (const FormulaHint& hint : result.formula->hints)
        Check(!hint.message.empty() && hint.position.byteOffset < size &&
                  (static_cast<unsigned char>(text[hint.position.byteOffset]) & 0xC0) != 0x80,
              "hint outside the input", text);
    if (const std::optional<StateSymbol>& state = result.formula->state)
        Check(text.substr(state->position.byteOffset).starts_with(state->symbol),
              "state symbol elsewhere", text);
    const std::vector<std::string> lines = MolarMassLines(text, result, 1.0);
    Check(!lines.empty() && lines.front().starts_with("M("), "no molar-mass line", text);
    // The formula as written reads as the same elements, counts and charge, where the reader
    // takes it: without the count of 1, "C1I" is written "CI", which it refuses as a mistyped Cl.
    const Formula& formula = *result.formula;
    if (const FormulaReading again = ReadFormula(formula.written); again.formula) {
        Check(again.formula->charge == formula.charge, "written form changes the charge", text);
        Check(again.formula->elements.size() == formula.elements.size(),
              "written form changes the elements", text);
        for (std::size_t k = 0; k < formula.elements.size(); ++k)
            Check(again.formula->elements[k].z == formula.elements[k].z &&
                      again.formula->elements[k].count == formula.elements[k].count,
                  "written form changes a count", text);
    }
    return 0;
}
