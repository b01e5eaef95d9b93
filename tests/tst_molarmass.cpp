// The molar-mass calculator: the built-in atomic masses, the formula reader's sums, counts,
// charges and hints, its German messages with the place they point at, and the result's text.
#include "atomic_masses.h"
#include "element_tables.h"
#include "formula.h"
#include "german_number.h"
#include "molar_mass.h"

#include <QTest>

#include <cmath>
#include <string>

using namespace pse;

namespace {

// "18.015" in units of 0.00001, read digit by digit so that no double rounds it.
std::int64_t Units(const QString& decimal) {
    // Splits at the point, so "18.015" gives "18" and "015", while a text with no point, such as
    // "97", gets an empty fraction.
    const QStringList parts = decimal.split(u'.');
    // Pads the fraction on the right to five digits, so "015" becomes "01500" and an empty
    // fraction becomes "00000". This keeps 0.015 as 1500 units, not 15.
    const QString fraction = (parts.size() > 1 ? parts[1] : QString()).leftJustified(5, u'0');
    // Whole part times 100000 plus the padded fraction: "18.015" gives 18 × 100000 + 1500 =
    // 1801500, and "97" gives 9700000.
    return parts[0].toLongLong() * 100000 + fraction.toLongLong();
}

// Reads the library's std::string results as UTF-8, so that subscripts, the joint dot and German
// quotes compare equal to the expected QStrings.
QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

// QTest runs each private slot as a test function. A slot named X_data fills a table of rows, and
// the slot X then runs once per row, fetching the row's columns by name with QFETCH.
class TestMolarMass : public QObject {
    Q_OBJECT

private slots:
    void atomicMasses_data();
    void atomicMasses();
    void massNumbersAreTheElementsWithoutAStandardWeight();
    void molarMass_data();
    void molarMass();
    void counts_data();
    void counts();
    void errors_data();
    void errors();
    void errorLineIsOneLine_data();
    void errorLineIsOneLine();
    void blanksInTheResult_data();
    void blanksInTheResult();
    void hints_data();
    void hints();
    void stateSymbols_data();
    void stateSymbols();
    void resultText();
    void amount_data();
    void amount();
    void germanNumbers_data();
    void germanNumbers();
    void grams_data();
    void grams();
};

// One row per element checked: its atomic number, the mass text the tables print, and whether that
// text is a mass number instead of a standard atomic weight.
void TestMolarMass::atomicMasses_data() {
    QTest::addColumn<int>("z");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("massNumber");

    // CIAAW 2021 abridged as school tables print them; Se and Mo changed since bodr 10, Ar's
    // interval has the conventional value 39.95.
    QTest::newRow("H") << 1 << "1.008" << false;
    QTest::newRow("He") << 2 << "4.0026" << false;
    QTest::newRow("C") << 6 << "12.011" << false;
    QTest::newRow("O") << 8 << "15.999" << false;
    QTest::newRow("Na") << 11 << "22.990" << false;
    QTest::newRow("S") << 16 << "32.06" << false;
    QTest::newRow("Cl") << 17 << "35.45" << false;
    QTest::newRow("Ar") << 18 << "39.95" << false;
    QTest::newRow("Fe") << 26 << "55.845" << false;
    QTest::newRow("Zn") << 30 << "65.38" << false;
    QTest::newRow("Se") << 34 << "78.971" << false;
    QTest::newRow("Mo") << 42 << "95.95" << false;
    // Rows marked true carry a whole mass number with no decimal point, so Units gives 97 × 100000
    // = 9700000 for Tc.
    QTest::newRow("Tc") << 43 << "97" << true;
    QTest::newRow("Pm") << 61 << "145" << true;
    // The row expects the stored text "173.05", so the integer field must then hold 17305000, not
    // the unrounded value.
    QTest::newRow("Yb, 173.045 rounded up") << 70 << "173.05" << false;
    QTest::newRow("Pb") << 82 << "207.2" << false;
    QTest::newRow("Po") << 84 << "209" << true;
    QTest::newRow("U") << 92 << "238.03" << false;
    QTest::newRow("Lr") << 103 << "266" << true;
    QTest::newRow("Hs, not the single-event isomer 277") << 108 << "269" << true;
    QTest::newRow("Og") << 118 << "294" << true;
}

// Each row checks that the text, the integer in hundred-thousandths and the mass-number flag of
// one table entry agree with each other and with the row.
void TestMolarMass::atomicMasses() {
    QFETCH(int, z);
    QFETCH(QString, text);
    QFETCH(bool, massNumber);
    // The table is indexed from zero, so element z sits at z - 1, with z starting at 1 in the
    // rows.
    const data::AtomicMass& mass = data::kAtomicMasses[std::size_t(z - 1)];
    QCOMPARE(Text(std::string(mass.text)), text);
    // The integer is compared with the text read digit by digit, not with a parsed double. This
    // catches any entry whose two forms differ by even one unit.
    QCOMPARE(mass.hundredThousandths, Units(text));
    QCOMPARE(mass.massNumber, massNumber);
}

// Walks every element from 1 to kElementCount rather than sampled rows, so no entry escapes the
// mass-number rule.
void TestMolarMass::massNumbersAreTheElementsWithoutAStandardWeight() {
    // Tc, Pm, Po to Ac, and from Np on: no element of these has a standard atomic weight.
    for (int z = 1; z <= data::kElementCount; ++z) {
        // The expected flag is true for 43 and 61, for 84 to 89, and for everything from 93 on.
        // For example, z = 92 gives false and z = 93 gives true.
        const bool expected = z == 43 || z == 61 || (z >= 84 && z <= 89) || z >= 93;
        // The element symbol is the failure message, so a failing run names the element instead of
        // only a number.
        QVERIFY2(data::kAtomicMasses[std::size_t(z - 1)].massNumber == expected,
                 data::ElementSymbol(z).data());
        // Every entry, mass number or not, must hold a positive mass.
        QVERIFY(data::kAtomicMasses[std::size_t(z - 1)].hundredThousandths > 0);
    }
}

// Each row gives a formula, its exact mass in g/mol as a decimal text with the table's digits, and
// the text shown with a decimal comma after rounding.
void TestMolarMass::molarMass_data() {
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("exact"); // g/mol
    QTest::addColumn<QString>("shown");

    // Computed once with Python's decimal module from the masses scripts/atomic_masses/build.py
    // builds, by a reader of its own (regular expressions for the tokens, a stack for the
    // brackets, the hydrate parts split at their joints, the charge cut off), and rounded half
    // up to 0.01 for the shown value.
    const auto Row = [](const char* formula, const char* exact, const char* shown) {
        // The formula is its own row name, and fromUtf8 keeps the raised dot, subscripts and
        // superscripts intact in the column.
        QTest::newRow(formula) << QString::fromUtf8(formula) << QString(exact) << QString(shown);
    };
    // H2O: 2 × 1.008 + 15.999 = 18.015, which Units turns into 1801500. Rounded half up to
    // hundredths and written with a comma, it is 18,02.
    Row("H2O", "18.015", "18,02");
    Row("CO2", "44.009", "44,01");
    Row("NaCl", "58.440", "58,44");
    Row("H2SO4", "98.072", "98,07");
    Row("HNO3", "63.012", "63,01");
    Row("H3PO4", "97.994", "97,99");
    Row("NH3", "17.031", "17,03");
    Row("CH4", "16.043", "16,04");
    Row("C2H5OH", "46.069", "46,07");
    Row("C6H12O6", "180.156", "180,16");
    Row("CaCO3", "100.086", "100,09");
    Row("Ca(OH)2", "74.092", "74,09");
    Row("Al2(SO4)3", "342.132", "342,13");
    Row("Mg3(PO4)2", "262.855", "262,86");
    Row("(NH4)2SO4", "132.134", "132,13");
    Row("(NH4)3PO4", "149.087", "149,09");
    Row("Fe2O3", "159.687", "159,69");
    Row("Fe3O4", "231.531", "231,53");
    Row("KMnO4", "158.032", "158,03");
    Row("K2Cr2O7", "294.181", "294,18");
    Row("CuSO4·5H2O", "249.677", "249,68");
    // The joint may be a raised dot, an asterisk or a full stop, with or without blanks around it
    // and after the part's count. All these forms give the same sum.
    Row("CuSO4*5H2O", "249.677", "249,68");
    Row("CuSO4.5H2O", "249.677", "249,68");
    Row("CuSO4 · 5 H2O", "249.677", "249,68");
    Row("CaSO4·2H2O", "172.164", "172,16");
    // The leading count multiplies only the part it stands before. CaSO4 is 172.164 - 2 × 18.015 =
    // 136.134, so 2 × 136.134 + 18.015 = 290.283.
    Row("2CaSO4·H2O", "290.283", "290,28");
    Row("Na2CO3·10H2O", "286.138", "286,14");
    Row("MgSO4·7H2O", "246.466", "246,47");
    Row("Na2B4O7·10H2O", "381.363", "381,36");
    Row("KAl(SO4)2·12H2O", "474.372", "474,37");
    Row("Co(NO3)2·6H2O", "291.031", "291,03");
    Row("K4[Fe(CN)6]", "368.345", "368,35");
    Row("K3[Fe(CN)6]", "329.247", "329,25");
    Row("[Cu(NH3)4]SO4", "227.726", "227,73");
    // A charge changes nothing in the sum, so the 4- and 3- complexes below share one mass.
    Row("[Cu(H2O)6]2+", "171.636", "171,64");
    Row("[Fe(CN)6]4-", "211.953", "211,95");
    Row("[Fe(CN)6]3-", "211.953", "211,95");
    Row("NH4+", "18.039", "18,04");
    Row("H3O+", "19.023", "19,02");
    Row("OH-", "17.007", "17,01");
    // A caret, a blank, or superscript digits and sign all mark the charge, and each form gives
    // the same mass as the plain ion.
    Row("SO4^2-", "96.056", "96,06");
    Row("SO4 2-", "96.056", "96,06");
    Row("SO₄²⁻", "96.056", "96,06");
    Row("PO4^3-", "94.970", "94,97");
    Row("NO3-", "62.004", "62,00");
    Row("HCO3-", "61.016", "61,02");
    Row("MnO4-", "118.934", "118,93");
    Row("Cr2O7^2-", "215.985", "215,99");
    Row("H₂O", "18.015", "18,02");
    Row("C₆H₁₂O₆", "180.156", "180,16");
    Row("Ca3(PO4)2", "310.174", "310,17");
    Row("Ba(NO3)2", "261.338", "261,34");
    Row("Pb(CH3COO)2", "325.288", "325,29");
    Row("AgNO3", "169.874", "169,87");
    Row("AuCl3", "303.32", "303,32");
    Row("UF6", "352.018", "352,02");
    // A mass number is known to the whole g/mol.
    Row("TcO4-", "160.996", "161");
    // A bracket count multiplies the whole group: C2H4 is 2 × 12.011 + 4 × 1.008 = 28.054, and
    // times 100 that gives 2805.400.
    Row("(C2H4)100", "2805.400", "2805,40");
    Row("Ca(H2PO4)2", "234.050", "234,05");
    Row("CH3(CH2)16COOH", "284.484", "284,48");
    Row("C60", "720.660", "720,66");
    Row("Hg2Cl2", "472.08", "472,08");
    Row("Al(OH)3", "78.003", "78,00");
    Row("Mo(CO)6", "264.010", "264,01");
    Row("H2Se", "80.987", "80,99");
    Row("Ar", "39.95", "39,95");
    // He keeps its four decimals in the exact column but is shown rounded to 4,00 like any other
    // result.
    Row("He", "4.0026", "4,00");
    Row("Og", "294", "294");
    Row("Ca[Al(OH)4]2", "230.098", "230,10");
    Row("K2[Pt(Cl)6]", "485.976", "485,98");
    // Doubled brackets around a group read as one group.
    Row("Ca((OH))2", "74.092", "74,09");
}

// Checks the total in units, the shown line, and that the per-element shares add up to the total.
void TestMolarMass::molarMass() {
    QFETCH(QString, formula);
    QFETCH(QString, exact);
    QFETCH(QString, shown);
    // toStdString gives UTF-8, the encoding the reader takes.
    const std::string utf8 = formula.toStdString();
    const tools::MolarMassCalculation result = tools::CalculateMolarMass(utf8);
    // On failure the reader's own message is printed, so a refused row tells why it was refused.
    QVERIFY2(result.mass, result.error ? result.error->message.c_str() : "");
    // The total is compared as an integer in hundred-thousandths, so no double rounding can hide
    // an error in the last digit.
    QCOMPARE(result.mass->mass, Units(exact));
    // The shown line repeats the formula trimmed only at its ends, so "CuSO4 · 5 H2O" keeps its
    // inner blanks.
    QCOMPARE(Text(tools::MolarMassLine(utf8, *result.mass)),
             "M(" + formula.trimmed() + ") = " + shown + " g/mol");
    double fractions = 0;
    std::int64_t sum = 0;
    for (const tools::ElementShare& share : result.mass->shares) {
        // Each share's mass is its atom count times the table entry. The count is widened to 64
        // bits first, so 1000000000 H times 100800 units does not overflow int.
        QCOMPARE(share.mass, std::int64_t(share.count) *
                                 data::kAtomicMasses[std::size_t(share.z - 1)].hundredThousandths);
        sum += share.mass;
        fractions += share.fraction;
    }
    // The shares must add up exactly to the total, so no atom is counted twice or lost between the
    // share list and the sum.
    QCOMPARE(sum, result.mass->mass);
    // The fractions are doubles, so their sum may differ from 1 only by rounding, here by less
    // than 1e-12.
    QVERIFY(std::abs(fractions - 1.0) < 1e-12);
}

// Each row lists the elements as symbol and count joined by blanks, in the order each symbol first
// appears, together with the charge the reader must find.
void TestMolarMass::counts_data() {
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("counts"); // in the order of the formula
    QTest::addColumn<int>("charge");

    QTest::newRow("aluminium sulfate") << "Al2(SO4)3"
                                       << "Al2 S3 O12" << 0;
    QTest::newRow("nested brackets") << "K4[Fe(CN)6]"
                                     << "K4 Fe1 C6 N6" << 0;
    // O appears in both parts, 4 + 5 = 9. H first appears in the second part, 5 × 2 = 10, so it
    // comes last.
    QTest::newRow("hydrate, order of first symbol") << "CuSO4·5H2O"
                                                    << "Cu1 S1 O9 H10" << 0;
    // The leading 2 multiplies CaSO4 only, so O is 2 × 4 + 1 = 9 and H stays 2.
    QTest::newRow("leading count") << "2CaSO4·H2O"
                                   << "Ca2 S2 O9 H2" << 0;
    QTest::newRow("ammonium") << "NH4+"
                              << "N1 H4" << 1;
    QTest::newRow("charge after a blank") << "SO4 2-"
                                          << "S1 O4" << -2;
    QTest::newRow("charge after a caret") << "SO4^2-"
                                          << "S1 O4" << -2;
    QTest::newRow("superscript charge") << "SO₄²⁻"
                                        << "S1 O4" << -2;
    QTest::newRow("unicode minus") << "OH\u2212"
                                   << "O1 H1" << -1;
    QTest::newRow("en dash") << "OH\u2013"
                             << "O1 H1" << -1;
    QTest::newRow("en dash after a blank") << "SO4 2\u2013"
                                           << "S1 O4" << -2;
    QTest::newRow("en dash after a caret") << "PO4^3\u2013"
                                           << "P1 O4" << -3;
    QTest::newRow("en dash after a square bracket") << "[Fe(CN)6]4\u2013"
                                                    << "Fe1 C6 N6" << -4;
    // In SO40- the 40 is O's count, so the lone minus is a charge of -1, not a charge of 0.
    QTest::newRow("a last 0 is no charge") << "SO40-"
                                           << "S1 O40" << -1;
    QTest::newRow("state symbol") << "Na+(aq)"
                                  << "Na1" << 1;
    QTest::newRow("hydrate with a state") << "2CaSO4·H2O(s)"
                                          << "Ca2 S2 O9 H2" << 0;
    QTest::newRow("complex charge") << "[Fe(CN)6]4-"
                                    << "Fe1 C6 N6" << -4;
    QTest::newRow("complex cation") << "[Cu(H2O)6]2+"
                                    << "Cu1 H12 O6" << 2;
    QTest::newRow("round bracket count before a sign") << "Ca(OH)2+"
                                                       << "Ca1 O2 H2" << 1;
    // Fe^3+ is one Fe with a charge of 3+, while Fe3^+ is three Fe with a charge of 1+: the caret
    // decides where the count ends.
    QTest::newRow("caret makes Fe3+ an ion") << "Fe^3+"
                                             << "Fe1" << 3;
    QTest::newRow("caret after a count") << "Fe3^+"
                                         << "Fe3" << 1;
    QTest::newRow("superscript ion") << "Fe³⁺"
                                     << "Fe1" << 3;
    // 99 is the largest charge accepted; in errors, 100 is refused.
    QTest::newRow("largest charge") << "C^99-"
                                    << "C1" << -99;
    QTest::newRow("subscript counts") << "C₂H₅OH"
                                      << "C2 H6 O1" << 0;
    QTest::newRow("blanks around") << "  H2O\t"
                                   << "H2 O1" << 0;
    QTest::newRow("largest count") << "H100000"
                                   << "H100000" << 0;
    // Counts multiply through each bracket: 100000 × 100 × 100 = 1000000000, the largest total
    // accepted.
    QTest::newRow("most atoms") << "((H100000)100)100"
                                << "H1000000000" << 0;
    // A repeated symbol is summed into the place where it first appears: C is 1 + 1, H is 3 + 1, O
    // is 1 + 1.
    QTest::newRow("element repeated") << "CH3COOH"
                                      << "C2 H4 O2" << 0;
}

// Runs only ReadFormula, without the mass, to compare the element list and the charge.
void TestMolarMass::counts() {
    QFETCH(QString, formula);
    QFETCH(QString, counts);
    QFETCH(int, charge);
    const tools::FormulaReading reading = tools::ReadFormula(formula.toStdString());
    QVERIFY2(reading.formula, reading.error ? reading.error->message.c_str() : "");
    QStringList shown;
    // The symbol is looked up in the element table by z, so each row also checks that the reader
    // picked the right element.
    for (const tools::ElementCount& element : reading.formula->elements)
        shown << Text(std::string(data::ElementSymbol(element.z))) + QString::number(element.count);
    QCOMPARE(shown.join(u' '), counts);
    QCOMPARE(reading.formula->charge, charge);
}

// The formula column is a QByteArray so rows can hold bytes that are not UTF-8. charOffset counts
// characters and byteOffset counts bytes, both from zero, at the place the message points to.
void TestMolarMass::errors_data() {
    QTest::addColumn<QByteArray>("formula");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("charOffset");
    QTest::addColumn<int>("byteOffset");

    QTest::newRow("empty") << QByteArray("") << "die Formel ist leer" << 0 << 0;
    QTest::newRow("blanks only") << QByteArray("  ") << "die Formel ist leer" << 0 << 0;
    // NaCL points at the L, character 3, where the symbols stop reading as a known element.
    QTest::newRow("NaCL") << QByteArray("NaCL") << "meinten Sie NaCl?" << 3 << 3;
    QTest::newRow("nacl") << QByteArray("nacl") << "meinten Sie NaCl?" << 0 << 0;
    QTest::newRow("h2o") << QByteArray("h2o") << "meinten Sie H2O?" << 0 << 0;
    // co2 can be recased two ways that both read, so both are offered.
    QTest::newRow("co2 reads two ways")
        << QByteArray("co2") << "meinten Sie Co2 oder CO2?" << 0 << 0;
    // The offsets differ after multibyte characters. H, ₂, O and · put h at character 4, but ₂
    // takes three bytes and · two, so h is at byte 1 + 3 + 1 + 2 = 7.
    QTest::newRow("second part, after multibyte characters")
        << QByteArray("H₂O·h₂o") << "meinten Sie H₂O·H₂O?" << 4 << 7;
    QTest::newRow("every run recased")
        << QByteArray("nacL·h2o") << "meinten Sie NaCl·H2O?" << 0 << 0;
    QTest::newRow("capital after a symbol") << QByteArray("HG") << "meinten Sie Hg?" << 1 << 1;
    QTest::newRow("one word") << QByteArray("Nacl") << "meinten Sie NaCl?" << 2 << 2;
    QTest::newRow("unknown symbol")
        << QByteArray("Xy") << "unbekanntes Elementsymbol „Xy“" << 0 << 0;
    QTest::newRow("unknown capital")
        << QByteArray("H2Q") << "unbekanntes Elementsymbol „Q“" << 2 << 2;
    QTest::newRow("systematic symbol")
        << QByteArray("Uus") << "unbekanntes Elementsymbol „Uus“" << 0 << 0;
    QTest::newRow("unclosed bracket")
        << QByteArray("Ca(OH2") << "Klammer „(“ wird nicht geschlossen" << 2 << 2;
    QTest::newRow("unclosed square bracket")
        << QByteArray("K4[Fe(CN)6") << "Klammer „[“ wird nicht geschlossen" << 2 << 2;
    QTest::newRow("unopened bracket")
        << QByteArray("Ca(OH)2)") << "Klammer „)“ wurde nicht geöffnet" << 7 << 7;
    // The message names the opening bracket as character 3, counted from one, while charOffset is
    // 10, the ) counted from zero.
    QTest::newRow("mismatched bracket")
        << QByteArray("K4[Fe(CN)6)") << "„)“ schließt die Klammer „[“ von Zeichen 3 nicht" << 10
        << 10;
    QTest::newRow("empty bracket") << QByteArray("H2()") << "leere Klammer" << 2 << 2;
    QTest::newRow("count 0, no O would read")
        << QByteArray("H0 2") << "Anzahl 0 ist nicht möglich" << 1 << 1;
    QTest::newRow("subscript 0") << QByteArray("OH₀") << "Anzahl 0 ist nicht möglich" << 2 << 2;
    QTest::newRow("bracket count 0")
        << QByteArray("Ca(OH)0") << "Anzahl 0 ist nicht möglich" << 6 << 6;
    QTest::newRow("leading count 0")
        << QByteArray("0 H2O") << "Anzahl 0 ist nicht möglich" << 0 << 0;
    // A count beginning with 0 is refused even after a bracket, and the message quotes it as
    // typed.
    QTest::newRow("leading zero after a bracket")
        << QByteArray("(H)02") << "Anzahl „02“ beginnt mit einer Null" << 3 << 3;
    QTest::newRow("count too large")
        << QByteArray("H100001") << "Anzahl „100001“ ist zu groß (höchstens 100000)" << 1 << 1;
    // A count too long for 64 bits is still reported with all its digits, not as a wrapped number.
    QTest::newRow("count past 64 bits")
        << QByteArray("C99999999999999999999999999")
        << "Anzahl „99999999999999999999999999“ ist zu groß (höchstens 100000)" << 1 << 1;
    // 100000 × 100000 = 10000000000 H passes the limit of 1000000000, and the error points at the
    // first H, character 1.
    QTest::newRow("too many atoms")
        << QByteArray("((H100000)100000)") << "zu viele Atome H (höchstens 1000000000)" << 1 << 1;
    // 10000 + 99999 × 10001 = 1000099999 H passes the limit. The place is the second part's count:
    // character 7, but byte 8, because · takes two bytes.
    QTest::newRow("too many atoms in a sum")
        << QByteArray("H10000·99999H10001") << "zu viele Atome H (höchstens 1000000000)" << 7 << 8;
    // With 33 opening brackets, the 33rd, at offset 32, passes the depth limit of 32.
    QTest::newRow("33 brackets deep") << QByteArray(33, '(') + "H" + QByteArray(33, ')')
                                      << "zu viele Klammern ineinander (höchstens 32)" << 32 << 32;
    // With 1001 bytes, the error points at byte 1000, the first one past the limit.
    QTest::newRow("too long") << QByteArray(1001, 'H')
                              << "die Formel ist zu lang (höchstens 1000 Byte)" << 1000 << 1000;
    // A digit before a sign could be a count or a charge, so the reader refuses. It shows both the
    // superscript reading and how to write the charge, and the place is the digit.
    QTest::newRow("Fe3+ reads two ways")
        << QByteArray("Fe3+")
        << "mehrdeutig: meinten Sie Fe³⁺, das Eisen(III)-Ion? Eine Ladung steht nach „^“, "
           "einem Leerzeichen oder hochgestellt: Fe^3+"
        << 2 << 2;
    QTest::newRow("Cu2+ with an en dash for the sign reads two ways")
        << QByteArray("Cu2\u2013")
        << "mehrdeutig: meinten Sie Cu²⁻? Eine Ladung steht nach „^“, einem Leerzeichen oder "
           "hochgestellt: Cu^2\u2013"
        << 2 << 2;
    QTest::newRow("Na1+ is the sodium ion")
        << QByteArray("Na1+")
        << "mehrdeutig: meinten Sie Na⁺, das Natrium(I)-Ion? Eine Ladung steht nach „^“, einem "
           "Leerzeichen oder hochgestellt: Na^1+"
        << 2 << 2;
    QTest::newRow("ion after a leading count")
        << QByteArray("2(NH4)2+")
        << "mehrdeutig: meinten Sie 2(NH₄)²⁺? Eine Ladung steht nach „^“, einem Leerzeichen oder "
           "hochgestellt: 2(NH4)^2+"
        << 6 << 6;
    QTest::newRow("SO42- reads two ways")
        << QByteArray("SO42-")
        << "mehrdeutig: meinten Sie SO₄²⁻? Eine Ladung steht nach „^“, einem Leerzeichen oder "
           "hochgestellt: SO4^2-"
        << 2 << 2;
    // NH4+ and Cl- as ions side by side are two substances as well.
    QTest::newRow("charge inside")
        << QByteArray("NH4+Cl")
        << "eine Formel, keine Reaktionsgleichung: jeden Stoff für sich eingeben" << 3 << 3;
    QTest::newRow("something after the charge")
        << QByteArray("NH4+)") << "nach der Ladung darf nichts mehr folgen" << 4 << 4;
    // A number after a blank with no sign reads neither as a count nor as a charge.
    QTest::newRow("charge without sign")
        << QByteArray("SO4 2")
        << "eine Ladung endet mit + oder -, eine Anzahl steht direkt hinter dem Symbol" << 4 << 4;
    QTest::newRow("charge 0") << QByteArray("SO4^0-") << "Ladung 0 ist nicht möglich" << 4 << 4;
    QTest::newRow("charge too large")
        << QByteArray("SO4^100-") << "Ladung „100“ ist zu groß (höchstens 99)" << 4 << 4;
    QTest::newRow("caret without charge")
        << QByteArray("SO4^") << "nach „^“ fehlt die Ladung, etwa 2-" << 3 << 3;
    QTest::newRow("charge alone") << QByteArray("+") << "eine Ladung steht am Ende der Formel" << 0
                                  << 0;
    QTest::newRow("charge in a bracket")
        << QByteArray("(NH4+)Cl") << "eine Ladung steht am Ende der Formel" << 4 << 4;
    QTest::newRow("blank inside") << QByteArray("Ca (OH)2") << "Leerzeichen mitten in der Formel"
                                  << 2 << 2;
    QTest::newRow("joint at the end")
        << QByteArray("CuSO4·") << "nach „·“ fehlt ein Teil der Formel" << 5 << 5;
    QTest::newRow("joint at the start")
        << QByteArray("·5H2O") << "„·“ steht zwischen zwei Teilen eines Hydrats" << 0 << 0;
    QTest::newRow("joint in a bracket")
        << QByteArray("(CuSO4*H2O)") << "„*“ steht zwischen zwei Teilen eines Hydrats" << 6 << 6;
    QTest::newRow("count alone") << QByteArray("5") << "nach „5“ fehlt die Formel" << 0 << 0;
    QTest::newRow("count first in a bracket")
        << QByteArray("(2H)")
        << "eine Anzahl steht hinter dem Symbol oder der Klammer, die sie zählt, und vor einem "
           "Teil nur nach „·“"
        << 1 << 1;
    QTest::newRow("subscript first")
        << QByteArray("₂H")
        << "eine tiefgestellte Anzahl steht hinter dem Symbol oder der Klammer, die sie zählt" << 0
        << 0;
    QTest::newRow("other character") << QByteArray("H2O!") << "unerwartetes Zeichen „!“" << 3 << 3;
    QTest::newRow("invalid byte") << QByteArray("H2\xFF") << "kein gültiges UTF-8" << 2 << 2;
    // The cut byte follows H, ₂ and O, so it is at character 3 but at byte 1 + 3 + 1 = 5.
    QTest::newRow("cut sequence") << QByteArray("H₂O\xC3") << "kein gültiges UTF-8" << 3 << 5;
    QTest::newRow("overlong slash") << QByteArray("H\xC0\xAF") << "kein gültiges UTF-8" << 1 << 1;
    QTest::newRow("surrogate") << QByteArray("H\xED\xA0\x80") << "kein gültiges UTF-8" << 1 << 1;

    // What pupils type for what they mean, refused where no substance reads that way.
    QTest::newRow("C02: a count never begins with 0")
        << QByteArray("C02") << "0 (Null) statt O? meinten Sie CO2?" << 1 << 1;
    // Like C02 above, a 0 in a place where O would read is refused when no formula reads as typed,
    // and the suggestion mends it.
    QTest::newRow("Mg0: nor is it 0")
        << QByteArray("Mg0") << "0 (Null) statt O? meinten Sie MgO?" << 2 << 2;
    // Every 0 that stands for O is mended in the suggestion, across the joint too, but the place
    // points at the first one.
    QTest::newRow("H2S04, every such 0 read as O")
        << QByteArray("H2S04·N0") << "0 (Null) statt O? meinten Sie H2SO4·NO?" << 3 << 3;
    QTest::newRow("0 after an opening bracket")
        << QByteArray("Ca(0H)2") << "0 (Null) statt O? meinten Sie Ca(OH)2?" << 3 << 3;
    QTest::newRow("0 first") << QByteArray("02") << "0 (Null) statt O? meinten Sie O2?" << 0 << 0;
    QTest::newRow("0 first, before a charge and a state")
        << QByteArray("0H- (aq)") << "0 (Null) statt O? meinten Sie OH- (aq)?" << 0 << 0;
    QTest::newRow("HCI: one carbon and two atoms to bind")
        << QByteArray("HCI") << "I (großes i) statt l? meinten Sie HCl?" << 2 << 2;
    QTest::newRow("NaCI") << QByteArray("NaCI") << "I (großes i) statt l? meinten Sie NaCl?" << 3
                          << 3;
    QTest::newRow("AgCI with a state")
        << QByteArray("AgCI(s)") << "I (großes i) statt l? meinten Sie AgCl(s)?" << 3 << 3;
    QTest::newRow("CI2") << QByteArray("CI2") << "I (großes i) statt l? meinten Sie Cl2?" << 1 << 1;
    QTest::newRow("AICl3: A is no symbol, Al is")
        << QByteArray("AICl3") << "I (großes i) statt l? meinten Sie AlCl3?" << 1 << 1;
    QTest::newRow("AICI3, both mended")
        << QByteArray("AICI3") << "I (großes i) statt l? meinten Sie AlCl3?" << 1 << 1;
    QTest::newRow("TICl4: Ti or Tl, left to the case")
        << QByteArray("TICl4") << "meinten Sie TiCl4?" << 1 << 1;
    // A leading count before a single part is refused, but the message still gives the mass of the
    // rest, computed as for a valid formula.
    QTest::newRow("2H2O: a coefficient")
        << QByteArray("2H2O") << "2 ist ein Koeffizient: M(H2O) = 18,02 g/mol" << 0 << 0;
    QTest::newRow("coefficient, blank and state")
        << QByteArray(" 3 O2(g)") << "3 ist ein Koeffizient: M(O2) = 32,00 g/mol" << 1 << 1;
    // A coefficient followed by a mistake gets the mistake's hint, with the coefficient kept in
    // the suggestion; the place is the I, at 3.
    QTest::newRow("coefficient before a formula with a hint")
        << QByteArray("2HCI") << "I (großes i) statt l? meinten Sie 2HCl?" << 3 << 3;
    QTest::newRow("NaCl+H2O: an equation")
        << QByteArray("NaCl+H2O")
        << "eine Formel, keine Reaktionsgleichung: jeden Stoff für sich eingeben" << 4 << 4;
    QTest::newRow("plus between blanks and a count")
        << QByteArray("2H2 + O2")
        << "eine Formel, keine Reaktionsgleichung: jeden Stoff für sich eingeben" << 4 << 4;
    QTest::newRow("arrow") << QByteArray("2H2O → 2H2 + O2")
                           << "eine Formel, keine Reaktionsgleichung: jeden Stoff für sich eingeben"
                           << 5 << 5;
    QTest::newRow("arrow of two characters")
        << QByteArray("CaCO3->CaO")
        << "eine Formel, keine Reaktionsgleichung: jeden Stoff für sich eingeben" << 5 << 5;
    QTest::newRow("equals sign")
        << QByteArray("H2O=H2O")
        << "eine Formel, keine Reaktionsgleichung: jeden Stoff für sich eingeben" << 3 << 3;
    // A state with nothing before it is refused, and offset 1 skips the leading blank.
    QTest::newRow("state alone") << QByteArray(" (aq)") << "vor „(aq)“ fehlt die Formel" << 1 << 1;
    // (AQ) is not taken as a state but read as a bracket of symbols, where A fails.
    QTest::newRow("state in capitals")
        << QByteArray("NaCl(AQ)") << "unbekanntes Elementsymbol „A“" << 5 << 5;
    // A state before the charge is not taken as a state, so aq is read as a symbol.
    QTest::newRow("state before the charge")
        << QByteArray("Na(aq)+") << "unbekanntes Elementsymbol „aq“" << 3 << 3;
}

// Every row must fail with exactly this message and place, and with no mass.
void TestMolarMass::errors() {
    QFETCH(QByteArray, formula);
    QFETCH(QString, message);
    QFETCH(int, charOffset);
    QFETCH(int, byteOffset);
    // The view is built with the array's size, so the formula is passed byte for byte rather than
    // cut at a NUL.
    const std::string_view text(formula.constData(), std::size_t(formula.size()));
    const tools::MolarMassCalculation result = tools::CalculateMolarMass(text);
    QVERIFY(!result.mass);
    QVERIFY(result.error);
    QCOMPARE(Text(result.error->message), message);
    QCOMPARE(int(result.error->position.charOffset), charOffset);
    // byteOffset is checked alongside charOffset. Below, the one-line text is compared only for
    // valid UTF-8, since invalid bytes come back escaped, and its shown place is charOffset + 1,
    // counted from one.
    QCOMPARE(int(result.error->position.byteOffset), byteOffset);
    // The line the window and the export tool show; errorLineIsOneLine has the inputs it shows
    // escaped.
    if (formula.isValidUtf8())
        QCOMPARE(Text(tools::ErrorLine(text, *result.error)),
                 QString::fromUtf8(formula) + ": " + message + " (Zeichen " +
                     QString::number(charOffset + 1) + ")");
}

// Each row gives bytes with control, bidi or invalid characters and the one line expected, with
// every such character written as an escape; the place is counted in the formula as typed.
void TestMolarMass::errorLineIsOneLine_data() {
    QTest::addColumn<QByteArray>("formula");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("charOffset"); // in the formula as typed

    // The suggestion repeats the rest of the input, escapes included. "Zeichen 4" is charOffset 3
    // plus one.
    QTest::newRow("escape sequence and line end after a misspelling")
        << QByteArray("NaCL\x1B[31mROT\x1B[0m\nfake: ok")
        << "NaCL\\x1b[31mROT\\x1b[0m\\nfake: ok: meinten Sie NaCl\\x1b[31mROT\\x1b[0m\\nfake: "
           "OK? (Zeichen 4)"
        << 3;
    QTest::newRow("carriage return")
        << QByteArray("H2O\r") << "H2O\\r: unerwartetes Zeichen „\\r“ (Zeichen 4)" << 3;
    QTest::newRow("tab inside") << QByteArray("H2\tO")
                                << "H2\\tO: Leerzeichen mitten in der Formel (Zeichen 3)" << 2;
    // The length 3 must be given, or the array would stop at the NUL and hold only H.
    QTest::newRow("NUL") << QByteArray("H\0O", 3)
                         << "H\\x00O: unerwartetes Zeichen „\\x00“ (Zeichen 2)" << 1;
    QTest::newRow("DEL") << QByteArray("Na\x7F")
                         << "Na\\x7f: unerwartetes Zeichen „\\x7f“ (Zeichen 3)" << 2;
    QTest::newRow("next line, a C1 control")
        << QByteArray("H2O\xC2\x85") << "H2O\\u0085: unerwartetes Zeichen „\\u0085“ (Zeichen 4)"
        << 3;
    // The place counts ₂ as one character, so the override after it is at offset 2.
    QTest::newRow("right-to-left override after a subscript")
        << QByteArray("H₂\xE2\x80\xAEO") << "H₂\\u202eO: unerwartetes Zeichen „\\u202e“ (Zeichen 3)"
        << 2;
    QTest::newRow("left-to-right mark")
        << QByteArray("\xE2\x80\x8EH2O") << "\\u200eH2O: unerwartetes Zeichen „\\u200e“ (Zeichen 1)"
        << 0;
    QTest::newRow("first strong isolate")
        << QByteArray("NaCl\xE2\x81\xA8")
        << "NaCl\\u2068: unerwartetes Zeichen „\\u2068“ (Zeichen 5)" << 4;
    QTest::newRow("Arabic letter mark")
        << QByteArray("Na\xD8\x9C"
                      "Cl")
        << "Na\\u061cCl: unerwartetes Zeichen „\\u061c“ (Zeichen 3)" << 2;
    QTest::newRow("line separator") << QByteArray("Na\xE2\x80\xA8")
                                    << "Na\\u2028: unerwartetes Zeichen „\\u2028“ (Zeichen 3)" << 2;
    // A byte that is not UTF-8 is escaped as \x with two hex digits, like an ASCII control.
    QTest::newRow("byte that is not UTF-8")
        << QByteArray("H2\xFF") << "H2\\xff: kein gültiges UTF-8 (Zeichen 3)" << 2;
}

// A wrong formula is one line whatever was typed: every control character and every bidi
// control in it is an escape, in the formula as in the message, and the place still counts the
// characters as typed, for the mark under the formula.
void TestMolarMass::errorLineIsOneLine() {
    QFETCH(QByteArray, formula);
    QFETCH(QString, line);
    QFETCH(int, charOffset);
    const std::string_view text(formula.constData(), std::size_t(formula.size()));
    // An error result must give exactly one line from MolarMassLines, and that line must equal
    // ErrorLine's.
    const tools::MolarMassCalculation result = tools::CalculateMolarMass(text);
    QVERIFY(result.error);
    QCOMPARE(int(result.error->position.charOffset), charOffset);
    const std::vector<std::string> lines = tools::MolarMassLines(text, result);
    QCOMPARE(lines.size(), std::size_t(1));
    QCOMPARE(Text(lines.front()), line);
    QCOMPARE(Text(tools::ErrorLine(text, *result.error)), line);
}

// Each row types a blank the reader accepts other than a plain space, together with the first
// result line it must give.
void TestMolarMass::blanksInTheResult_data() {
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("line");

    QTest::newRow("tabs around a joint") << "CuSO4\t·\t5H2O"
                                         << "M(CuSO4 · 5H2O) = 249,68 g/mol";
    // A tab inside a formula becomes one plain space. Tabs at the ends are dropped, as are the
    // no-break and ideographic spaces in the rows below.
    QTest::newRow("tab after a leading count") << "CuSO4·5\tH2O"
                                               << "M(CuSO4·5 H2O) = 249,68 g/mol";
    QTest::newRow("no-break space before a charge") << "SO4\u00A02-"
                                                    << "M(SO4 2-) = 96,06 g/mol";
    QTest::newRow("thin space before a charge") << "SO4\u20092-"
                                                << "M(SO4 2-) = 96,06 g/mol";
    QTest::newRow("narrow no-break spaces around") << "\u202FH2O\u202F"
                                                   << "M(H2O) = 18,02 g/mol";
    QTest::newRow("ideographic space and tab around") << "\u3000NaCl\t"
                                                      << "M(NaCl) = 58,44 g/mol";
}

// The result's lines are tab-separated columns: a blank the reader takes as a space (a tab, a
// no-break or thin space) is a plain space in the formula they name, and gone around it.
void TestMolarMass::blanksInTheResult() {
    QFETCH(QString, formula);
    QFETCH(QString, line);
    const std::string utf8 = formula.toStdString();
    const tools::MolarMassCalculation result = tools::CalculateMolarMass(utf8);
    QVERIFY2(result.mass, result.error ? result.error->message.c_str() : "");
    const std::vector<std::string> lines = tools::MolarMassLines(utf8, result);
    QCOMPARE(Text(lines.front()), line);
    for (std::size_t k = 1; k <= result.mass->shares.size(); ++k)
        QCOMPARE(Text(lines[k]).count(u'\t'), 2);
}

// Each row gives a formula that reads and the one hint it must carry, or an empty text for none.
void TestMolarMass::hints_data() {
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("hint"); // empty: none

    // Where a recased formula is also valid, the hint names both readings, the typed one first.
    QTest::newRow("Co") << "Co"
                        << "Co ist Cobalt, CO ist Kohlenstoffmonoxid";
    QTest::newRow("CO") << "CO"
                        << "CO ist Kohlenstoffmonoxid, Co ist Cobalt";
    QTest::newRow("HF") << "HF"
                        << "HF ist Fluorwasserstoff, Hf ist Hafnium";
    QTest::newRow("NO") << "NO"
                        << "NO ist Stickstoffmonoxid, No ist Nobelium";
    QTest::newRow("Cs") << "Cs"
                        << "Cs ist Caesium, CS ist Kohlenstoff und Schwefel";
    // NA would not read as a formula, so Na gets no hint.
    QTest::newRow("Na: A is no element") << "Na"
                                         << "";
    QTest::newRow("CO2") << "CO2"
                         << "";
    QTest::newRow("NaCl") << "NaCl"
                          << "";

    // Look-alikes that a valid formula reads the same: a result with the hint.
    QTest::newRow("H20: 0 for O") << "H20"
                                  << "0 (Null) statt O? meinten Sie H2O?";
    // These formulas read as valid, yet the hint names the formula likely meant; the result is
    // still given for the formula as typed.
    QTest::newRow("H202") << "H202"
                          << "0 (Null) statt O? meinten Sie H2O2?";
    QTest::newRow("Fe203") << "Fe203"
                           << "0 (Null) statt O? meinten Sie Fe2O3?";
    QTest::newRow("Na20 in water") << "Na20(aq)"
                                   << "0 (Null) statt O? meinten Sie Na2O(aq)?";
    QTest::newRow("CH30H: more hydrogen than methane holds")
        << "CH30H"
        << "0 (Null) statt O? meinten Sie CH3OH?";
    QTest::newRow("C6H1206, one 0 per count") << "C6H1206"
                                              << "0 (Null) statt O? meinten Sie C6H12O6?";
    QTest::newRow("CCI4: C2I4 is a substance") << "CCI4"
                                               << "I (großes i) statt l? meinten Sie CCl4?";
    QTest::newRow("CaCI2: calcium binds twice") << "CaCI2"
                                                << "I (großes i) statt l? meinten Sie CaCl2?";
    // Valid formulas that look like the mistakes: no hint.
    QTest::newRow("HI") << "HI"
                        << "";
    QTest::newRow("NaI") << "NaI"
                         << "";
    QTest::newRow("CuI") << "CuI"
                         << "";
    QTest::newRow("KI") << "KI"
                        << "";
    QTest::newRow("ICl") << "ICl"
                         << "";
    QTest::newRow("IF5") << "IF5"
                         << "";
    QTest::newRow("AlI3") << "AlI3"
                          << "";
    QTest::newRow("CHI3, iodoform") << "CHI3"
                                    << "";
    QTest::newRow("CI4, tetraiodomethane") << "CI4"
                                           << "";
    QTest::newRow("CIr: I before a lower-case letter") << "CIr"
                                                       << "";
    QTest::newRow("H2O2") << "H2O2"
                          << "";
    QTest::newRow("C10H8: a count 1 is never written") << "C10H8"
                                                       << "";
    QTest::newRow("C10H20, an alkene") << "C10H20"
                                       << "";
    QTest::newRow("C20H42, an alkane") << "C20H42"
                                       << "";
    QTest::newRow("C60") << "C60"
                         << "";
    QTest::newRow("C70") << "C70"
                         << "";
    QTest::newRow("B10H14") << "B10H14"
                            << "";
    QTest::newRow("H100: nor is a count beginning with 0") << "H100"
                                                           << "";
    QTest::newRow("Na2CO3·10H2O") << "Na2CO3·10H2O"
                                  << "";
    QTest::newRow("(C2H4)100") << "(C2H4)100"
                               << "";
    QTest::newRow("SO40-: with oxygen") << "SO40-"
                                        << "";
}

void TestMolarMass::hints() {
    QFETCH(QString, formula);
    QFETCH(QString, hint);
    // Only the reader is run, and every row here must read.
    const tools::FormulaReading reading = tools::ReadFormula(formula.toStdString());
    QVERIFY(reading.formula);
    QStringList hints;
    for (const tools::FormulaHint& given : reading.formula->hints)
        hints << Text(given.message);
    // A row expects either no hint or exactly that one, so a second hint fails the row too.
    QCOMPARE(hints, hint.isEmpty() ? QStringList() : QStringList{hint});
}

// Each row gives a formula with a state, the first result line without it, the line naming the
// state, and where the state begins, counted in characters from zero.
void TestMolarMass::stateSymbols_data() {
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("molarMass"); // the first line, without the state
    QTest::addColumn<QString>("state");     // the line that names it
    QTest::addColumn<int>("charOffset");    // where the state symbol begins

    QTest::newRow("dissolved") << "NaCl(aq)"
                               << "M(NaCl) = 58,44 g/mol"
                               << "(aq): gelöst in Wasser" << 4;
    // ₂ counts as one character, so (l) begins at 3.
    QTest::newRow("liquid") << "H₂O(l)"
                            << "M(H₂O) = 18,02 g/mol"
                            << "(l): flüssig" << 3;
    // The blank before the state and the one after it are gone from the first line, and the state
    // begins at 4.
    QTest::newRow("gas, after a blank") << "CO2 (g) "
                                        << "M(CO2) = 44,01 g/mol"
                                        << "(g): gasförmig" << 4;
    QTest::newRow("solid, after a bracket") << "Ca(OH)2(s)"
                                            << "M(Ca(OH)2) = 74,09 g/mol"
                                            << "(s): fest" << 7;
    QTest::newRow("after a charge") << "SO4^2-(aq)"
                                    << "M(SO4^2-) = 96,06 g/mol"
                                    << "(aq): gelöst in Wasser" << 6;
    // A state after a charge still begins where it stands: at 12, after ]2+.
    QTest::newRow("after a complex's charge") << "[Cu(H2O)6]2+(aq)"
                                              << "M([Cu(H2O)6]2+) = 171,64 g/mol"
                                              << "(aq): gelöst in Wasser" << 12;
}

void TestMolarMass::stateSymbols() {
    QFETCH(QString, formula);
    QFETCH(QString, molarMass);
    QFETCH(QString, state);
    QFETCH(int, charOffset);
    const std::string utf8 = formula.toStdString();
    const tools::MolarMassCalculation result = tools::CalculateMolarMass(utf8);
    QVERIFY2(result.mass, result.error ? result.error->message.c_str() : "");
    // The reading must hold a state together with its place.
    QVERIFY(result.formula->state);
    QCOMPARE(int(result.formula->state->position.charOffset), charOffset);
    QStringList lines;
    for (const std::string& line : tools::MolarMassLines(utf8, result))
        lines << Text(line);
    QCOMPARE(lines.first(), molarMass);
    // The line naming the state appears exactly once among the result lines.
    QCOMPARE(lines.count(state), 1);
    // The state symbol changes nothing in the mass.
    const std::string without = formula.left(charOffset).toStdString();
    QCOMPARE(result.mass->mass, tools::CalculateMolarMass(without).mass->mass);
}

void TestMolarMass::resultText() {
    // The blanks at both ends are dropped in the first line.
    const std::string formula = " [Fe(CN)6]4- ";
    const tools::MolarMassCalculation result = tools::CalculateMolarMass(formula);
    // The grams argument adds the amount line after the charge note.
    const std::vector<std::string> lines = tools::MolarMassLines(formula, result, 10.0);
    QStringList shown;
    for (const std::string& line : lines)
        shown << Text(line);
    // Element lines have three tab-separated columns: name and symbol, count × mass = share, and
    // percent. For example, 55.845 / 211.953 gives 26,35 %.
    QCOMPARE(shown, (QStringList{
                        "M([Fe(CN)6]4-) = 211,95 g/mol",
                        "Eisen (Fe)\t1 × 55,845 g/mol = 55,845 g/mol\t26,35 %",
                        "Kohlenstoff (C)\t6 × 12,011 g/mol = 72,066 g/mol\t34,00 %",
                        "Stickstoff (N)\t6 × 14,007 g/mol = 84,042 g/mol\t39,65 %",
                        "Ladung 4-: die Masse der Elektronen (0,00055 g/mol je Ladung) ist nicht "
                        "berücksichtigt",
                        "n = m / M = 10 g / 211,95 g/mol = 0,04718 mol",
                        "Atommassen: Standardatomgewichte der IUPAC (CIAAW 2021), gekürzt wie in "
                        "Schultabellen",
                    }));

    // 2 × 97 = 194 plus 7 × 15.999 = 111.993 gives 305.993, shown as 306 because Tc is a mass
    // number; 194 / 305.993 is 63,40 %.
    const tools::MolarMassCalculation technetium = tools::CalculateMolarMass("Tc2O7");
    const std::vector<std::string> marked = tools::MolarMassLines("Tc2O7", technetium);
    // Each mass-number value carries a star, both in the element's mass and in its share.
    QCOMPARE(Text(marked[1]), "Technetium (Tc)\t2 × 97* g/mol = 194* g/mol\t63,40 %");
    QCOMPARE(Text(marked[0]), "M(Tc2O7) = 306 g/mol");
    QCOMPARE(Text(marked[3]), "* enthält Tc: Massenzahl des langlebigsten Isotops statt Atommasse, "
                              "M daher auf ganze g/mol");
    const std::string several = "PmTcPo";
    const std::vector<std::string> three =
        tools::MolarMassLines(several, tools::CalculateMolarMass(several));
    QCOMPARE(Text(three[4]), "* enthält Pm, Tc und Po: Massenzahl des langlebigsten Isotops statt "
                             "Atommasse, M daher auf ganze g/mol");

    const tools::MolarMassCalculation bad = tools::CalculateMolarMass("NaCL");
    // An error result gives only the error line.
    QCOMPARE(tools::MolarMassLines("NaCL", bad),
             std::vector<std::string>{"NaCL: meinten Sie NaCl? (Zeichen 4)"});
}

// Each row gives a formula, a mass in grams and the amount line expected.
void TestMolarMass::amount_data() {
    QTest::addColumn<QString>("formula");
    QTest::addColumn<double>("grams");
    QTest::addColumn<QString>("line");

    // The division uses the exact mass, not the shown one. 10 / 18.015 = 0.55509, shown with four
    // significant figures as 0,5551, whereas 10 / 18.02 would give 0,5549.
    QTest::newRow("water") << "H2O" << 10.0 << "n = m / M = 10 g / 18,02 g/mol = 0,5551 mol";
    QTest::newRow("a mole of salt")
        << "NaCl" << 58.44 << "n = m / M = 58,44 g / 58,44 g/mol = 1,000 mol";
    // 1000000 / 100.086 = 9991.4, which four figures give as 9991; the grams are written without
    // an exponent.
    QTest::newRow("a tonne of chalk")
        << "CaCO3" << 1e6 << "n = m / M = 1000000 g / 100,09 g/mol = 9991 mol";
    QTest::newRow("a milligram of glucose")
        << "C6H12O6" << 0.001 << "n = m / M = 0,001 g / 180,16 g/mol = 0,000005551 mol";
    // 1000000000 H at 1.008 is 1008000000 g/mol, and 999999999999 / 1008000000 = 992.06, shown as
    // 992,1.
    QTest::newRow("a mass of twelve digits")
        << "((H100000)100)100" << 999999999999.0
        << "n = m / M = 999999999999 g / 1008000000,00 g/mol = 992,1 mol";
    QTest::newRow("a microgram of hydrogen")
        << "H" << 0.000001 << "n = m / M = 0,000001 g / 1,01 g/mol = 0,0000009921 mol";
    // A mass number limits the amount to three figures: 10 / 160.996 = 0.0621.
    QTest::newRow("pertechnetate, three figures with a mass number")
        << "TcO4-" << 10.0 << "n = m / M = 10 g / 161 g/mol = 0,0621 mol";
    // The grams keep their half: 12345678901.5 / 1008000000 = 12.248, shown as 12,25.
    QTest::newRow("eleven digits and a half")
        << "((H100000)100)100" << 12345678901.5
        << "n = m / M = 12345678901,5 g / 1008000000,00 g/mol = 12,25 mol";
}

// The amount line is built only from the mass of a valid result and the grams.
void TestMolarMass::amount() {
    QFETCH(QString, formula);
    QFETCH(double, grams);
    QFETCH(QString, line);
    const tools::MolarMassCalculation result = tools::CalculateMolarMass(formula.toStdString());
    QVERIFY(result.mass);
    QCOMPARE(Text(tools::AmountLine(*result.mass, grams)), line);
}

// The formatting calls run while the table is built, and each row holds the call's text beside the
// text expected.
void TestMolarMass::germanNumbers_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("expected");

    // FormatScaled reads the integer as having 5 decimal places, so 1801500 is 18.015, and
    // rounding to 2 places half up gives 18,02.
    QTest::newRow("hundredths") << Text(tools::FormatScaled(1801500, 5, 2)) << "18,02";
    QTest::newRow("half rounds up") << Text(tools::FormatScaled(1234500, 5, 2)) << "12,35";
    QTest::newRow("just below half") << Text(tools::FormatScaled(1234499, 5, 2)) << "12,34";
    // 999999 is 9.99999, and rounding to hundredths carries into the units, giving 10,00.
    QTest::newRow("carry into the units") << Text(tools::FormatScaled(999999, 5, 2)) << "10,00";
    QTest::newRow("no decimals") << Text(tools::FormatScaled(9700000, 5, 0)) << "97";
    // -150 with 2 places is -1.5, written with one decimal.
    QTest::newRow("negative") << Text(tools::FormatScaled(-150, 2, 1)) << "-1,5";
    QTest::newRow("decimal") << Text(tools::FormatDecimal(11.189, 2)) << "11,19";
    // A value that rounds to zero is written without a minus sign.
    QTest::newRow("no minus zero") << Text(tools::FormatDecimal(-0.001, 2)) << "0,00";
    QTest::newRow("not a number") << Text(tools::FormatDecimal(std::nan(""), 2)) << "-";
    QTest::newRow("significant") << Text(tools::FormatSignificant(0.555062, 4)) << "0,5551";
    QTest::newRow("significant large") << Text(tools::FormatSignificant(9991.3, 4)) << "9991";
    // Four significant figures of a large value fill the rest with zeros rather than using an
    // exponent, up to the huge row, where an exponent appears.
    QTest::newRow("significant, zeros past them")
        << Text(tools::FormatSignificant(55509297807.4, 4)) << "55510000000";
    QTest::newRow("significant huge") << Text(tools::FormatSignificant(1.5e20, 2)) << "1,5e+20";
}

// The values were already formatted in germanNumbers_data; this slot only compares them.
void TestMolarMass::germanNumbers() {
    QFETCH(QString, shown);
    QFETCH(QString, expected);
    QCOMPARE(shown, expected);
}

// Each row gives typed text and the grams it must read as, where 0 means the text is refused.
void TestMolarMass::grams_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("grams"); // 0: refused

    QTest::newRow("whole") << "7" << 7.0;
    QTest::newRow("comma") << "12,5" << 12.5;
    QTest::newRow("point") << "0.3" << 0.3;
    QTest::newRow("blanks") << " 2 " << 2.0;
    QTest::newRow("zero") << "0" << 0.0;
    QTest::newRow("negative") << "-1" << 0.0;
    QTest::newRow("exponent") << "1e3" << 0.0;
    QTest::newRow("two separators") << "1,2,3" << 0.0;
    QTest::newRow("trailing separator") << "5," << 0.0;
    QTest::newRow("leading separator") << ",5" << 0.0;
    QTest::newRow("unit") << "5 g" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    // The largest accepted value is 1000000000000 g, and twice that is refused.
    QTest::newRow("too large") << "2000000000000" << 0.0;
    QTest::newRow("largest") << "1000000000000" << 1e12;
}

void TestMolarMass::grams() {
    QFETCH(QString, text);
    QFETCH(double, grams);
    const std::optional<double> parsed = tools::ParseGrams(text.toStdString());
    // Zero in the table means refused, so the parse must give no value; typing 0 itself is refused
    // too.
    if (grams == 0)
        QVERIFY(!parsed);
    else
        QCOMPARE(parsed, std::optional<double>(grams));
}

// Builds a main without a GUI. The moc file is included because the Q_OBJECT test class is
// declared in this .cpp.
QTEST_GUILESS_MAIN(TestMolarMass)
#include "tst_molarmass.moc"
