// Formulas as chemists write them: counts as subscripts, the charge as a superscript number and
// sign, a hydrate's parts after " · " (IUPAC Red Book 2005, IR-2.8.1, IR-4.2.4, IR-4.3), in the
// results the windows show, while the export tool's text keeps the formula as typed.
#include "element_tables.h"
#include "formula.h"
#include "ions.h"
#include "molar_mass.h"

#include <QTest>

#include <cstdlib>
#include <string>

using namespace pse;

namespace {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

class TestFormulaText : public QObject {
    Q_OBJECT

private slots:
    void written_data();
    void written();
    void spoken_data();
    void spoken();
    void chargeSuperscript_data();
    void chargeSuperscript();
    void molarMassLines_data();
    void molarMassLines();
    void ionsAreWrittenAsFormulas();
};

void TestFormulaText::written_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");

    QTest::newRow("acid") << "H2SO4"
                          << "H₂SO₄";
    QTest::newRow("charge after a blank") << "SO4 2-"
                                          << "SO₄²⁻";
    QTest::newRow("charge after a caret") << "SO4^2-"
                                          << "SO₄²⁻";
    QTest::newRow("count before a final sign") << "NH4+"
                                               << "NH₄⁺";
    QTest::newRow("charge 1 without its digit") << "Na+"
                                                << "Na⁺";
    QTest::newRow("charge 1 typed with its digit, minus sign") << "Cl 1\u2212"
                                                               << "Cl⁻";
    QTest::newRow("charge after a square bracket") << "[Fe(CN)6]4-"
                                                   << "[Fe(CN)₆]⁴⁻";
    QTest::newRow("complex cation") << "[Cu(H2O)6]2+"
                                    << "[Cu(H₂O)₆]²⁺";
    QTest::newRow("count after a square bracket") << "K4[Fe(CN)6]"
                                                  << "K₄[Fe(CN)₆]";
    QTest::newRow("hydrate with a star") << "CuSO4*5H2O"
                                         << "CuSO₄ · 5 H₂O";
    QTest::newRow("hydrate with a centre dot") << "Al2(SO4)3·18H2O"
                                               << "Al₂(SO₄)₃ · 18 H₂O";
    QTest::newRow("hydrate with a full stop and blanks") << "CuSO4 . 5 H2O"
                                                         << "CuSO₄ · 5 H₂O";
    QTest::newRow("count before the first part") << "2CaSO4·H2O"
                                                 << "2 CaSO₄ · H₂O";
    QTest::newRow("counts of 1 left out") << "C1H4·1H2O"
                                          << "CH₄ · H₂O";
    QTest::newRow("cobalt") << "Co"
                            << "Co";
    QTest::newRow("carbon monoxide") << "CO"
                                     << "CO";
    QTest::newRow("cobalt chloride") << "CoCl2"
                                     << "CoCl₂";
    QTest::newRow("phosgene") << "COCl2"
                              << "COCl₂";
    QTest::newRow("count after a bracket") << "Ca3(PO4)2"
                                           << "Ca₃(PO₄)₂";
    QTest::newRow("bracket first") << "(NH4)2SO4"
                                   << "(NH₄)₂SO₄";
    QTest::newRow("two-digit counts") << "C10H8"
                                      << "C₁₀H₈";
    QTest::newRow("state symbol") << "NaCl(aq)"
                                  << "NaCl(aq)";
    QTest::newRow("state symbol after a blank") << "CO2 (g)"
                                                << "CO₂(g)";
    QTest::newRow("state symbol after a charge") << "Na+(aq)"
                                                 << "Na⁺(aq)";
    QTest::newRow("typed as written") << "SO₄²⁻"
                                      << "SO₄²⁻";
    QTest::newRow("blanks around") << "\u00A0H2O\t"
                                   << "H₂O";
    QTest::newRow("refused: as shown") << " NaCL "
                                       << "NaCL";
    QTest::newRow("refused: ambiguous charge") << "Fe3+"
                                               << "Fe3+";
}

// The written form follows the reading: a formula that reads comes back as the same elements,
// counts and charge when the written form is read.
void TestFormulaText::written() {
    QFETCH(QString, typed);
    QFETCH(QString, written);
    const std::string utf8 = typed.toStdString();
    QCOMPARE(Text(tools::WrittenFormula(utf8)), written);
    const tools::FormulaReading reading = tools::ReadFormula(utf8);
    if (!reading.formula)
        return;
    const tools::FormulaReading again = tools::ReadFormula(written.toStdString());
    QVERIFY2(again.formula, again.error ? again.error->message.c_str() : "");
    QCOMPARE(again.formula->charge, reading.formula->charge);
    QCOMPARE(again.formula->elements.size(), reading.formula->elements.size());
    for (std::size_t k = 0; k < reading.formula->elements.size(); ++k) {
        QCOMPARE(again.formula->elements[k].z, reading.formula->elements[k].z);
        QCOMPARE(again.formula->elements[k].count, reading.formula->elements[k].count);
    }
    QCOMPARE(again.formula->state.has_value(), reading.formula->state.has_value());
    QCOMPARE(Text(again.formula->written), Text(reading.formula->written));
}

void TestFormulaText::spoken_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("spoken");

    QTest::newRow("acid") << "H2SO4"
                          << "H 2 S O 4";
    QTest::newRow("typed as written") << "H₂SO₄"
                                      << "H 2 S O 4";
    QTest::newRow("hydrate") << "CuSO4*5H2O"
                             << "C u S O 4 mal 5 H 2 O";
    QTest::newRow("two-digit counts in brackets")
        << "Al2(SO4)3·18H2O"
        << "A l 2 Klammer auf S O 4 Klammer zu 3 mal 18 H 2 O";
    QTest::newRow("complex ion")
        << "[Fe(CN)6]4-"
        << "eckige Klammer auf F e Klammer auf C N Klammer zu 6 eckige Klammer zu, vierfach "
           "negativ geladen";
    QTest::newRow("ion with a superscript charge") << "SO₄²⁻"
                                                   << "S O 4, zweifach negativ geladen";
    QTest::newRow("charge 1") << "Na+"
                              << "N a, einfach positiv geladen";
    QTest::newRow("cobalt") << "Co"
                            << "C o";
    QTest::newRow("carbon monoxide") << "CO"
                                     << "C O";
    QTest::newRow("state symbol") << "NaCl(aq)"
                                  << "N a C l, gelöst in Wasser";
    QTest::newRow("refused: as shown") << "NaCL"
                                       << "NaCL";
}

// What a screen reader is given for a formula: words, digits and German letters only.
void TestFormulaText::spoken() {
    QFETCH(QString, typed);
    QFETCH(QString, spoken);
    const QString said = Text(tools::SpokenFormula(typed.toStdString()));
    QCOMPARE(said, spoken);
    for (const QChar c : said)
        QVERIFY2(c.unicode() < 0x80 || QStringLiteral("äöüß").contains(c), qPrintable(said));
}

void TestFormulaText::chargeSuperscript_data() {
    QTest::addColumn<int>("charge");
    QTest::addColumn<QString>("written");

    QTest::newRow("none") << 0 << "";
    QTest::newRow("1+") << 1 << "⁺";
    QTest::newRow("1-") << -1 << "⁻";
    QTest::newRow("2+") << 2 << "²⁺";
    QTest::newRow("3-") << -3 << "³⁻";
    QTest::newRow("10-") << -10 << "¹⁰⁻";
    QTest::newRow("the largest read") << tools::kMaxCharge << "⁹⁹⁺";
}

void TestFormulaText::chargeSuperscript() {
    QFETCH(int, charge);
    QFETCH(QString, written);
    QCOMPARE(Text(tools::ChargeSuperscript(charge)), written);
}

void TestFormulaText::molarMassLines_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("plain");   // the first line as the export tool prints it
    QTest::addColumn<QString>("written"); // the first line as the windows show it

    QTest::newRow("hydrate") << "CuSO4*5H2O"
                             << "M(CuSO4*5H2O) = 249,68 g/mol"
                             << "M(CuSO₄ · 5 H₂O) = 249,68 g/mol";
    QTest::newRow("complex ion") << " [Fe(CN)6]4- "
                                 << "M([Fe(CN)6]4-) = 211,95 g/mol"
                                 << "M([Fe(CN)₆]⁴⁻) = 211,95 g/mol";
    QTest::newRow("ion after a blank") << "SO4 2-"
                                       << "M(SO4 2-) = 96,06 g/mol"
                                       << "M(SO₄²⁻) = 96,06 g/mol";
    QTest::newRow("state symbol on a line of its own") << "NaCl(aq)"
                                                       << "M(NaCl) = 58,44 g/mol"
                                                       << "M(NaCl) = 58,44 g/mol";
    QTest::newRow("mass number") << "Tc2O7"
                                 << "M(Tc2O7) = 306 g/mol"
                                 << "M(Tc₂O₇) = 306 g/mol";
    QTest::newRow("refused") << "NaCL"
                             << "NaCL: meinten Sie NaCl? (Zeichen 4)"
                             << "NaCL: meinten Sie NaCl? (Zeichen 4)";
}

// Only the formula in the first line differs between the notations; Plain is the default.
void TestFormulaText::molarMassLines() {
    QFETCH(QString, typed);
    QFETCH(QString, plain);
    QFETCH(QString, written);
    const std::string utf8 = typed.toStdString();
    const tools::MolarMassCalculation result = tools::CalculateMolarMass(utf8);
    const std::vector<std::string> byDefault = tools::MolarMassLines(utf8, result, 10.0);
    const std::vector<std::string> asTyped =
        tools::MolarMassLines(utf8, result, 10.0, tools::Notation::Plain);
    const std::vector<std::string> asWritten =
        tools::MolarMassLines(utf8, result, 10.0, tools::Notation::Written);
    QCOMPARE(Text(byDefault.front()), plain);
    QCOMPARE(asTyped, byDefault);
    QCOMPARE(Text(asWritten.front()), written);
    QCOMPARE(asWritten.size(), byDefault.size());
    for (std::size_t k = 1; k < byDefault.size(); ++k)
        QCOMPARE(Text(asWritten[k]), Text(byDefault[k]));
}

// An ion's formula in the atom window and the export tool is the one WrittenFormula gives for
// the ion typed plainly, "Mg 2+", and its charge is said as SpokenFormula says it. (What a
// screen reader hears of the ions, in words, is held by tst_spoken.)
void TestFormulaText::ionsAreWrittenAsFormulas() {
    for (int z = 1; z <= data::kElementCount; ++z) {
        for (const tools::Ion& ion : tools::IonOf(z).ions) {
            const std::string typed = std::string(data::ElementSymbol(z)) + " " +
                                      std::to_string(std::abs(ion.charge)) +
                                      (ion.charge > 0 ? "+" : "-");
            QCOMPARE(Text(ion.formula), Text(tools::WrittenFormula(typed)));
            const QString charge = Text(tools::SpokenFormula(typed)).section(", ", 1);
            QVERIFY2(Text(ion.spoken).endsWith(", " + charge), ion.spoken.c_str());
        }
    }
    QCOMPARE(Text(tools::IonText(12)), "Mg²⁺: K 2, L 8 (wie Neon)\n");
    QCOMPARE(Text(tools::IonText(17)), "Cl⁻: K 2, L 8, M 8 (wie Argon)\n");
    QCOMPARE(Text(tools::IonText(11)), "Na⁺: K 2, L 8 (wie Neon)\n");
}

QTEST_GUILESS_MAIN(TestFormulaText)
#include "tst_formula_text.moc"
