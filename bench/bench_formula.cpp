// The molar-mass calculator runs on every keystroke: reading and weighing a formula, and its
// text, over formulas up to the reader's length limit.
#include "formula.h"
#include "molar_mass.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

using namespace pse::tools;

std::string Repeated(const std::string& piece, std::size_t bytes) {
    std::string text;
    while (text.size() + piece.size() <= bytes)
        text += piece;
    return text;
}

struct Case {
    const char* name;
    std::string formula;
};

const std::vector<Case>& Formulas() {
    static const std::vector<Case> formulas{
        {"short", "CuSO4\u00B75H2O"},
        {"stearic acid", "CH3(CH2)16COOH"},
        {"alkane chain", "CH3" + Repeated("CH2", 990) + "CH3"},
        {"hydrate parts", Repeated("CuSO\u2084\u00B75H\u2082O\u00B7", 980) + "H\u2082O"},
        {"complex salts", Repeated("K4[Fe(CN)6]", 990)},
        {"32 brackets deep", std::string(32, '(') + "H" + Repeated(")2", 64)},
        {"misspelt at the end", Repeated("NaCl", 990) + "NaCL"},
        {"unclosed at the end", Repeated("Ca(OH)2", 990) + "("},
        // The slips are read again mended: the whole formula twice.
        {"I for l throughout", Repeated("NaCI", 990)},
        {"0 for O throughout", Repeated("H20", 990)},
    };
    return formulas;
}

void BM_MolarMass(benchmark::State& state) {
    const Case& formula = Formulas()[std::size_t(state.range(0))];
    state.SetLabel(formula.name);
    for (auto _ : state)
        benchmark::DoNotOptimize(CalculateMolarMass(formula.formula));
    state.SetBytesProcessed(state.iterations() * std::int64_t(formula.formula.size()));
}
BENCHMARK(BM_MolarMass)->DenseRange(0, 9);

// What the window shows after a keystroke: the reading, the weighing and the lines.
void BM_MolarMassText(benchmark::State& state) {
    const Case& formula = Formulas()[std::size_t(state.range(0))];
    state.SetLabel(formula.name);
    for (auto _ : state) {
        const MolarMassCalculation result = CalculateMolarMass(formula.formula);
        benchmark::DoNotOptimize(MolarMassLines(formula.formula, result, 10.0));
    }
}
BENCHMARK(BM_MolarMassText)->DenseRange(0, 9);

} // namespace
